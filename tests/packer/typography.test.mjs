import assert from 'node:assert/strict';
import test from 'node:test';

import {russianLines, typographyWarnings} from '../../tools/pack/generate/story/RussianTypography.mjs';

const warningsOf = (files, options) =>
  typographyWarnings(russianLines(files), options).map(({file, line, message}) => `${file}:${line}: ${message}`);

test('the faults of Russian typography are warned of at their line, and what is right passes', () => {
  const cases = [
    ['«Лёгкие деньги», — сказала она. «Целую, О.» Так и т. д.» Вот… «Правда?»', []],
    ['"Отвела глаза".', []],
    ['«Отвела глаза.»', ['a full stop stands inside the closing quote']],
    ['Он сказал: „Да.“', ['a full stop stands inside the closing quote']],
    ['"Отвела глаза."', ['a full stop stands inside the closing quote']],
    ['* "Отвела глаза."', ['a full stop stands inside the closing quote']],
    ['~ notice("Она запомнит.")', []],
    ['Ты только... сиди.', ['three dots stand where an ellipsis "…" belongs']],
    ['// Старое... «Так.»', []],
    // A cut word keeps its stop inside, in straight quotes as in «»; a one-letter word is no initial.
    ['«Книги, журналы и др.» «Сто руб.» «Пять тыс.» «В 1990-х гг.» «Назначен и. о.»', []],
    ['"Мне сообщили о комете. Заранее ваш, Э."', []],
    ['* "Книги и т. п."', []],
    ['«Это я.»', ['a full stop stands inside the closing quote']],
    ['"Это я."', ['a full stop stands inside the closing quote']],
    ['«Скажи им.»', ['a full stop stands inside the closing quote']],
    ['Она написала: “Отвела глаза.”', ['a full stop stands inside the closing quote']],
  ];
  for (const [line, expected] of cases) {
    const found = warningsOf([{file: 'a.ink', text: `Раз.\n${line}`}]);
    assert.equal(found.length, expected.length, `${line}: ${found}`);
    expected.forEach((message, index) => assert.match(found[index], new RegExp(`^a\\.ink:2: ${message}`), line));
  }
});

test('a word spelled with ё and without it in one story is warned of where ё is missing', () => {
  const files = [
    {file: 'ink/ru/a.ink', text: 'Остриё вверх.\nВсё готово, и все здесь.'},
    {file: 'story.yaml', text: 'name: {en: Point, ru: Острие}\nlist:\n  - ["Edge", "Заточенное острие"]\n'},
  ];
  assert.deepEqual(warningsOf(files), [
    'story.yaml:1: "острие" is spelled "остриё" at content/ink/ru/a.ink:1',
    'story.yaml:3: "острие" is spelled "остриё" at content/ink/ru/a.ink:1',
  ]);
  assert.deepEqual(warningsOf(files, {withYo: false}), []);
});

test('ё is compared in the parts of a hyphenated word, and not between two words or two forms', () => {
  const pairs = [
    ['поём', 'поем'], ['слёзы', 'слезы'], ['звёзды', 'звезды'], ['жёны', 'жены'], ['колёса', 'колеса'],
    ['стёкла', 'стекла'], ['вёдра', 'ведра'], ['нёба', 'неба'], ['узнаёте', 'узнаете'], ['берёте', 'берете'],
    ['совершённый', 'совершенный'], ['совершённая', 'совершенная'], ['падёж', 'падеж'],
  ];
  for (const [withYo, plain] of pairs) {
    assert.deepEqual(warningsOf([{file: 'a.ink', text: `Вот ${withYo}.\nИ ${plain}.`}]), [], plain);
  }
  for (const text of ['Чёрный плащ.\nИссиня-черный дым.', 'Иссиня-чёрный плащ.\nЧерный дым.']) {
    assert.deepEqual(warningsOf([{file: 'a.ink', text}]), ['a.ink:2: "черный" is spelled "чёрный" at content/a.ink:1'], text);
  }
});
