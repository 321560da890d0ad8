// The daily-reward panel and the fortune wheel, made from the server's rows so that they show what it pays.
import {ContentError} from '../frame/ContentError.mjs';
import {SECTOR_ANGLES, wheelArt} from './fortune/WheelArt.mjs';
import {addressesOf} from './story/Tables.mjs';
import {wheelCastOf} from './story/WardrobeCatalogue.mjs';
import {hairOf, outfitsByWardrobe} from './story/WardrobeItems.mjs';

const WHEEL_ROWS = '_server/fortune.yaml';
const REWARD_ROWS = '_server/rewards.yaml';

const SLOT_SECTORS = [8, 9];
const [CLOTHES, HAIR, LOOK, FACE, ACCESSORY] = [1, 2, 3, 4, 5];

/** Three to a row; the last day has a row to itself. */
function dayCell({day, keys}, index, days) {
  const isLast = index === days.length - 1;
  const rect = {top: Math.floor(index / 3) * 186, height: 170, x: isLast ? 0 : ((index % 3) - 1) * 202, width: isLast ? 590 : 186};
  return {name: `Day${day}`, hasKeys: keys > 0, rect};
}

/** Entry 0 of each list is not shown. */
const rewardTable = (days) => ({
  listWhatDay: [{}, ...days.map(({day}) => ({whatDay: [`Day ${day}`, `День ${day}`]}))],
  NagradaEmeralds: ['', ...days.map(({emeralds = 0}) => String(emeralds))],
  NagradaKeys: ['', ...days.map(({keys = 0}) => String(keys))],
});

function dailyReward(rows) {
  const daysOf = (table) => rows.filter((row) => row.table_index === table);
  const lastTable = Math.max(...rows.map((row) => row.table_index));
  // Table 0 is what a player sees who has had no reward on this device.
  const tables = Array.from({length: lastTable + 1}, (_, table) => rewardTable(daysOf(table || 1)));
  return {address: 'CanvasEveryDayNagrada', use: 'economy/_daily-reward', with: {days: daysOf(1).map(dayCell), tables}};
}

const numbersOf = (text, separator = ';') => text.split(separator).map(Number);

function pictureOf(prize, stories) {
  const [kind, storyId, wardrobe, index] = numbersOf(prize.items);
  const story = stories.find(({id}) => id === storyId);
  const lookOf = (character) => character && `${character.id}_${character.looks.find((look) => look.fromWheel).id}`;
  const [folder, name] = {
    [CLOTHES]: () => ['outfits', outfitsByWardrobe(story)[wardrobe]?.[index]?.id],
    [HAIR]: () => ['hair', hairOf(story)[index]?.address.split('/').at(-1)],
    [LOOK]: () => ['cast', lookOf(wheelCastOf(story)[index])],
  }[story && kind]?.() ?? [];
  if (!name) throw new ContentError(`"${prize.items}" is no outfit, hairstyle or look of a story`, WHEEL_ROWS);
  return `${addressesOf(story).root}/menu/previews/${folder}/${name}`;
}

function restoreSlot({items, more_items: more = '0', makeup, accessories}) {
  const [kind, numHistory, numGarderob, item] = numbersOf(items);
  const indexes = {[kind]: [item, ...numbersOf(more).slice(1)]};
  if (makeup) indexes[FACE] = numbersOf(makeup.split(';')[3], '.');
  if (accessories) indexes[ACCESSORY] = numbersOf(accessories.split(';')[3], '.');
  const of = (wanted) => indexes[wanted] ?? [];
  return {
    numHistory, numGarderob,
    needAddedDress: of(CLOTHES), needAddedHair: of(HAIR), needAddedNpc: of(LOOK), needAddedMakeup: of(FACE), needAddedAccessories: of(ACCESSORY),
  };
}

const sectorOf = ({sector, emeralds, keys}) => ({
  name: `Sector${sector}`,
  currency: keys ? 'key' : 'emerald',
  amount: keys ?? emeralds,
  rotation: -SECTOR_ANGLES[sector],
  isShown: !SLOT_SECTORS.includes(sector),
});

/** The pointer is flicked ever more slowly over the three seconds of a turn. */
function pointerAnimation() {
  const TICKS = 20;
  const flicks = {0: 0};
  const clicks = {0: false};
  for (let tick = 1; tick < TICKS; ++tick) {
    const time = 3 * (1 - Math.sqrt(1 - tick / TICKS)) * 1.12;
    const at = (delay) => (time + delay).toFixed(3);
    Object.assign(flicks, {[at(-0.02)]: 0, [at(0)]: -20, [at(0.055)]: 0});
    Object.assign(clicks, {[at(0)]: true, [at(0.04)]: false});
  }
  const tracks = [{field: 'rotation.z', keys: flicks}, {field: 'UkazatelSound.isUkazatelSound', keys: clicks}];
  return {type: 'Animation', tracks};
}

export default function generate({stories, source, emit}) {
  emit.yaml('economy/DailyReward.yaml', dailyReward(source.yaml(REWARD_ROWS).daily_rewards));

  const {wheel_sectors: sectors, wheel_prizes: rows} = source.yaml(WHEEL_ROWS);
  const prizes = rows.filter((row) => row.sector).map((row) => ({...row, picture: pictureOf(row, stories)}));
  for (const {address, picture, position} of prizes) {
    emit.yaml(`${address}.yaml`, {use: 'fortune/_thing', with: {picture, position}});
  }
  const previewsOf = (sector) => prizes.filter((prize) => prize.sector === sector).map(({position, picture}) => ({position, picture}));
  emit.yaml('fortune/Wheel.yaml', {
    address: 'CanvasRuletka',
    use: 'fortune/_screen',
    with: {sectors: sectors.map(sectorOf), slot8: previewsOf(8), slot9: previewsOf(9), restore: rows.map(restoreSlot)},
  });
  emit.yaml('fortune/anim/pointer.yaml', pointerAnimation());
  for (const [name, svg] of Object.entries(wheelArt())) emit.text(`fortune/art/${name}.svg`, svg);
}
