import assert from 'node:assert/strict';
import test from 'node:test';

import {ContentError} from '../../tools/pack/frame/ContentError.mjs';
import {Source} from '../../tools/pack/frame/Source.mjs';
import {loadStories} from '../../tools/pack/frame/Stories.mjs';
import {wardrobeCatalogue} from '../../tools/pack/generate/story/WardrobeCatalogue.mjs';

const noStamp = {watch() {}, watchAll() {}};
const content = new Source('content', noStamp);

/** The real content, with one text of a story.yaml replaced. */
class ChangedSource extends Source {
  constructor(file, from, to) {
    super('content', noStamp);
    Object.assign(this, {file, from, to});
  }

  text(file) {
    const text = super.text(file);
    if (file !== this.file) return text;
    assert.ok(text.includes(this.from), `${file} holds "${this.from}"`);
    return text.replace(this.from, this.to);
  }
}

const catalogueOf = (source, number) => wardrobeCatalogue(loadStories(source, {only: number})[0]);

// Names worn in saves of the last release, of items renamed since; a colour's old name lives on in every pair.
const RELEASED = [
  {story: 16, record: 'allHair', saved: 'Распущенные за письмом', now: 'Распущенные — для письма'},
  {story: 17, record: 'allHair', saved: 'Храмовая коса, ночь', now: 'Храмовая коса, иссиня-чёрный'},
  {story: 17, record: 'allHair', saved: 'Сценические локоны, ночь', now: 'Сценические локоны, иссиня-чёрный'},
  {story: 19, record: 'allFaces', saved: 'Пепел, зелёные глаза', now: 'Пепел, бутылочно-зелёные глаза'},
  {story: 19, record: 'allUkrasheniya', saved: 'Общий ключ', now: 'Универсальный ключ'},
  {story: 22, record: 'allFaces', saved: 'Загар, серые глаза', now: 'Загар, штормово-серые глаза'},
  {story: 23, record: 'allHair', saved: 'Коротко, медный', now: 'Короткая стрижка, медный'},
];

test("a name that a save of the last release wears leads to the item's name of today, in every wardrobe", () => {
  for (const {story, record, saved, now} of RELEASED) {
    for (const [wardrobe, {formerNames}] of catalogueOf(content, story)[record].entries()) {
      assert.equal(formerNames[saved], now, `story ${story}, wardrobe ${wardrobe}: ${saved}`);
    }
  }
});

test("a former name that is another item's, now or before, is refused at its line", () => {
  const FILE = 'stories/23-second-sword/story.yaml';
  const BOB = 'ru: Короткая стрижка}, formerNames: [Коротко]';
  const cases = [
    {to: 'ru: Короткая стрижка}, formerNames: [Коса фехтовальщицы]', says: /"Коса фехтовальщицы" .*an item is named so today/},
    {to: 'ru: Короткая стрижка}, formerNames: [Коротко, Коротко]', says: /formerNames\[1\]: "Коротко" is used twice/},
    {to: 'ru: Короткая стрижка}, formerNames: Коротко', says: /formerNames: expected a list, not the text "Коротко"/},
  ];
  const line = content.text(FILE).split('\n').findIndex((text) => text.includes(BOB)) + 1;
  for (const {to, says} of cases) {
    assert.throws(
      () => catalogueOf(new ChangedSource(FILE, BOB, to), 23),
      (failure) => failure instanceof ContentError && failure.message.startsWith(`content/${FILE}:${line}: error:`) && says.test(failure.message),
      to,
    );
  }
  const braid = 'ru: Коса фехтовальщицы}';
  const claimedTwice = new ChangedSource(FILE, braid, 'ru: Коса фехтовальщицы}, formerNames: [Коротко]');
  assert.throws(() => catalogueOf(claimedTwice, 23), /:\d+: error: the former name "Коротко" cannot be this item's: another item had it before/);
});
