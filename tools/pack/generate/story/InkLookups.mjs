// The Ink that ties the prelude's helpers to one story: its names, numbers and stats.
import {
  addressesOf, calledVariable, cutsceneIdsOf, gainVariable, hairIdsOf, idsOf, lookVariable, melodyIdsOf, outfitIdsOf,
  speakerVariable, speakersOf, statNumber,
} from './Tables.mjs';
import {
  SHOP_KINDS, accessoriesOf, hairLocks, jewelleryOf, lockTable, outfitLocks, outfitStrings, outfitsOf, shopNumber,
} from './WardrobeItems.mjs';

const quoted = (text) => `"${text.replace(/[\\{}|#]/g, '\\$&').replaceAll('"', '”')}"`;

/** An Ink function that runs the statements listed for its first argument. */
function switchFunction(name, parameters, cases) {
  const branches = cases.map(([id, ...statements]) => [`- ${JSON.stringify(id)}:`, ...statements.map((line) => `    ~ ${line}`)]);
  const body = cases.length > 0 ? [`{ ${parameters[0]}:`, ...branches.flat(), '}'] : [];
  return [`=== function ${name}(${parameters.join(', ')}) ===`, ...body, '~ return 0'];
}

function lookup(name, ids, valueOf = (id, index) => index) {
  return switchFunction(name, ['id'], ids.map((id, index) => [id, `return ${valueOf(id, index)}`]));
}

function statVariables(stat, language) {
  return [
    `VAR ${stat.variable} = 0`,
    `VAR ${stat.variable}_before = 0`,
    `VAR ${gainVariable(stat)} = "0"`,
    `VAR ${stat.variable}_name = ${quoted(stat.name[language])}`,
    `VAR ${stat.variable}_description = ${quoted(stat.description?.[language] ?? '')}`,
  ];
}

function statFunctions(stats) {
  const raise = ({id, variable}, gain) => [id, `${variable} += amount`, `${gain} = signed(${variable} - ${variable}_before)`];
  return [
    ...lookup('statNumber', idsOf(stats), (id, index) => statNumber(stats[index], index)),
    ...switchFunction('raise', ['id', 'amount'], stats.map((stat) => raise(stat, gainVariable(stat)))),
    '=== function forgetGains() ===',
    ...stats.flatMap((stat) => [`~ ${stat.variable}_before = ${stat.variable}`, `~ ${gainVariable(stat)} = "0"`]),
    '~ return',
  ];
}

const achievementVariable = (index) => `achievement${index + 1}`;

function castVariables(story, language) {
  const ownName = (character) => quoted(character.name[language]);
  return [
    ...story.cast.flatMap((each) => [speakerVariable(each), calledVariable(each)].map((name) => `VAR ${name} = ${ownName(each)}`)),
    ...speakersOf(story).map(({character, look, name}) => `VAR ${lookVariable(character, look)} = ${quoted(name(language))}`),
  ];
}

/** What turns the number that a shop hands back into a name. */
function shopResultFunctions({cast, rooms = [], gifts = []}) {
  const byNumber = (name, values) => lookup(name, [...values.keys()], (number) => values[number]);
  const changeLook = (each) => [each.id, `${speakerVariable(each)} = lookOf_${each.id}(number)`];
  return [
    ...byNumber('roomId', rooms.map((room) => quoted(room.place))),
    ...byNumber('giftId', idsOf(gifts).map(quoted)),
    ...cast.flatMap((each) => byNumber(`lookOf_${each.id}`, each.looks.map((look) => lookVariable(each, look)))),
    ...switchFunction('change_look', ['who', 'number'], cast.map(changeLook)),
  ];
}

function castFunctions(cast) {
  return [
    ...lookup('speakerName', idsOf(cast), (id, index) => speakerVariable(cast[index])),
    ...switchFunction('moodNumber', ['who', 'mood'], cast.map(({id}) => [id, `return moodOf_${id}(mood)`])),
    ...cast.flatMap(({id, emotions}) => lookup(`moodOf_${id}`, emotions)),
  ];
}

function wardrobeFunctions(story) {
  const shops = story.shops ?? [];
  const grants = outfitStrings(story);
  const lock = (name, ids, table) => lookup(name, ids, (id, index) => table.valueOf(index));
  return [
    ...lookup('shopKind', idsOf(shops), (id, index) => SHOP_KINDS[shops[index].kind]),
    ...lookup('shopNumber', idsOf(shops), (id, index) => shopNumber(story, shops[index])),
    ...lookup('outfitNumber', outfitIdsOf(story), (id, index) => outfitsOf(story)[index].number),
    ...lookup('outfitString', Object.keys(grants), (id) => quoted(grants[id])),
    ...lock('outfitLock', outfitIdsOf(story), outfitLocks(story)),
    ...lock('hairLock', hairIdsOf(story), hairLocks(story)),
    ...lock('jewelleryLock', idsOf(story.hero.jewellery), lockTable(story, jewelleryOf(story))),
    ...lock('accessoryLock', idsOf(story.hero.accessories), lockTable(story, accessoriesOf(story))),
  ];
}

/** `opening` holds the ids of the place and the track that are up before the first line is read. */
export function inkLookups(story, language, opening) {
  const addresses = addressesOf(story);
  const achievements = idsOf(story.achievements);
  return [
    `CONST HERO_NAME = ${quoted(story.hero.name[language])}`,
    `CONST FIRST_PLACE = ${Math.max(idsOf(story.places).indexOf(opening.place), 0)}`,
    `CONST FIRST_TRACK = ${Math.max(story.music.indexOf(opening.track), 0)}`,
    ...castVariables(story, language),
    ...story.stats.flatMap((stat) => statVariables(stat, language)),
    `VAR AchievementsCount = ${achievements.length}`,
    ...achievements.map((_, index) => `VAR ${achievementVariable(index)} = 0`),
    ...switchFunction('achieve', ['id'], achievements.map((id, index) => [id, `${achievementVariable(index)} = 1`])),
    ...lookup('placeNumber', idsOf(story.places)),
    ...lookup('trackNumber', story.music),
    ...lookup('melodyNumber', melodyIdsOf(story)),
    ...lookup('cutsceneNumber', cutsceneIdsOf(story)),
    ...lookup('heroMoodNumber', story.hero.emotions),
    ...lookup('outfitAddress', outfitIdsOf(story), (id) => quoted(addresses.outfit(id))),
    ...lookup('hairAddress', hairIdsOf(story), (id) => quoted(addresses.hair(id))),
    ...wardrobeFunctions(story),
    ...castFunctions(story.cast),
    ...shopResultFunctions(story),
    ...statFunctions(story.stats),
  ].join('\n');
}
