// What the authored YAML that generate reads may hold: a story's story.yaml and its `_extras/pictures.yaml`, the
// announced stories, and the server's first rows. Every generator reads them only after they have passed these rules,
// so none of them needs to guard against a missing key, a wrong kind of value or a name that refers to nothing.
// docs/authoring.md lists the checks.
import {MOTION_TRACKS, WEATHER} from '../generate/story/Locations.mjs';
import {SHOP_KINDS} from '../generate/story/WardrobeItems.mjs';
import {also, boolean, colour, id, integer, list, map, nearTo, number, oneOf, optional, pair, string, text} from './Schema.mjs';

/** A price in emeralds: nothing is sold for less than nothing. */
const price = () => integer({min: 0});
const positive = () => number({above: 0});
const count = () => integer({min: 1});

const asList = (value) => (Array.isArray(value) ? value : []);
const idsOf = (entries) => asList(entries).map((entry) => entry?.id);
const valueAt = (root, path) => path.reduce((value, key) => value?.[key], root);

const outfitsOf = (root) => asList(root.hero?.wardrobes).flatMap((wardrobe) => asList(wardrobe?.outfits));
const hairVariantsOf = ({hero}) =>
  idsOf(hero?.hairstyles).flatMap((style) => idsOf(hero?.hairColours).map((hairColour) => `${style}_${hairColour}`));
const castOf = (root) => asList(root.cast);
const lookIdsOf = (root, character) => idsOf(castOf(root).find((entry) => entry?.id === character)?.looks);

/** The ids of the story's entries under `key`, which another entry names. */
const entryOf = (what, key) => oneOf(what, (root) => idsOf(root[key]));
const place = () => entryOf('place', 'places');
const castMember = () => entryOf('character in the cast', 'cast');

/** A place's switchable layer, for a picture (the map at `up` levels above the layer) that names its place. */
const layerOf = (up) =>
  oneOf('layer of this place', (root, at) => {
    const placeId = valueAt(root, at.path.slice(0, -up))?.place;
    return asList(idsOf(root.places).includes(placeId) && root.places.find((entry) => entry.id === placeId)?.layers);
  });

/** A picture of a place with figures in it: a book's cover, a cut-scene. The hero needs an outfit and hair. */
function staged(names, extra = {}) {
  const figures = oneOf('figure (one of the cast, or hero)', (root) => ['hero', ...idsOf(root.cast)]);
  const rule = map({
    place: place(),
    figures: optional(list(figures, {max: 3})),
    emotion: optional(oneOf('emotion', names.emotions)),
    outfit: optional(oneOf("hero's outfit", (root) => idsOf(outfitsOf(root)))),
    hair: optional(oneOf("hero's hair, as style_colour", hairVariantsOf)),
    layers: optional(list(layerOf(2))),
    focus: optional(number({min: 0})),
    ...extra,
  });
  return also(rule, (art, at) => {
    const figured = asList(art.figures);
    if (figured.length && !('emotion' in art)) at.fault('"emotion" is missing; the figures need one');
    if (!figured.includes('hero')) return;
    for (const key of ['outfit', 'hair']) if (!(key in art)) at.fault(`"${key}" is missing; the hero stands in the picture`);
  });
}

/** The parameters that every template takes as a colour. */
const ART_COLOURS = ['main', 'second', 'trim', 'shirt', 'fur', 'stone', 'metal', 'wall', 'fabric', 'light'];

/** And those that it takes as a switch. */
const ART_SWITCHES = ['sparkles', 'sheer', 'epaulettes', 'highCollar', 'dots', 'small'];

/**
 * A key beside the fields of `art` must be a parameter that its template reads; `readsOf(art)` gives those, or
 * nothing where the template is unknown, which is told as such.
 */
const readBy = (readsOf) => (value, at) => {
  const reads = readsOf(valueAt(at.root, at.path.slice(0, -1)));
  const key = at.path.at(-1);
  if (ART_COLOURS.includes(key)) colour()(value, at);
  if (ART_SWITCHES.includes(key)) boolean()(value, at);
  if (!reads || reads.includes(key)) return;
  const near = nearTo(key, reads);
  at.fault(`its template reads no such key${near.length ? `; did you mean ${near.join(' or ')}?` : ''}`);
};

/** An item of the hero's or of a look, drawn from a template of the figures' parts of that `kind`. */
const drawn = (names, kind) =>
  map(
    {template: oneOf('template', names[kind])},
    {rest: readBy((art) => names[kind].includes(art.template) && names.readsOf(`${kind}/${art.template}`))},
  );

/** Parameters that are handed on as they stand. */
const anything = () => () => {};

const item = (fields = {}) => map({id: id(), name: text(), price: price(), ...fields});

/** The Russian names that a hero's item had in a release: a save wears it by the name it had then. */
const formerNames = () => optional(list(string(), {min: 1, unique: (name) => name}));
const heroItem = (fields = {}) => item({formerNames: formerNames(), ...fields});

/** The items that each kind of shop may offer, by id. */
const SHOP_ITEMS = {
  outfits: (root) => idsOf(outfitsOf(root)),
  hair: (root) => idsOf(root.hero?.hairstyles),
  faces: (root) => idsOf(root.hero?.faces),
  jewellery: (root) => idsOf(root.hero?.jewellery),
  accessories: (root) => idsOf(root.hero?.accessories),
  gifts: (root) => idsOf(root.gifts),
};
const ITEM_NAMES = {outfits: 'outfit', hair: 'hairstyle', faces: 'face', jewellery: 'piece of jewellery', accessories: 'accessory', gifts: 'gift'};
const APPEARANCE_KINDS = ['faces', 'hair', 'outfits', 'jewellery', 'accessories'];

function shop() {
  const offered = (kind) => optional(list(oneOf(ITEM_NAMES[kind], SHOP_ITEMS[kind])));
  const rule = map({
    id: id(),
    kind: oneOf('kind of shop', Object.keys(SHOP_KINDS)),
    title: optional(text()),
    items: optional(list(string())),
    character: optional(castMember()),
    ...Object.fromEntries(APPEARANCE_KINDS.map((kind) => [kind, offered(kind)])),
  });
  return also(rule, (entry, at) => {
    const {kind} = entry;
    const others = APPEARANCE_KINDS.filter((key) => key in entry && kind !== 'appearance');
    for (const key of others) at.child(key).fault(`only an appearance shop lists "${key}"; this one offers "items"`);
    if (kind === 'looks' && !('character' in entry)) at.fault('"character" is missing; a looks shop dresses somebody');
    if (kind !== 'looks' && 'character' in entry) at.child('character').fault('only a looks shop dresses a character');
    const offers = kind === 'looks' ? (root) => lookIdsOf(root, entry.character) : SHOP_ITEMS[kind];
    if (!('items' in entry)) return;
    if (!offers) return at.child('items').fault(`a shop of ${kind} offers no "items"`);
    const what = kind === 'looks' ? `look of ${entry.character}` : ITEM_NAMES[kind];
    list(oneOf(what, offers))(entry.items, at.child('items'));
  });
}

/** A figure drawn on the rig: its build, colours, hair and what it wears on its head. */
function personRules(names) {
  return {
    build: oneOf('build', names.builds),
    skin: colour(),
    eyes: colour(),
    lips: optional(colour()),
    hair: map({style: oneOf('hairstyle', names.hair), colour: colour()}),
    accessory: optional(drawn(names, 'accessories')),
    aged: optional(boolean()),
    freckles: optional(boolean()),
    paint: optional(string()),
    beard: optional(string()),
  };
}

/** What story.yaml may hold. `names` has the rig's emotions and builds, and the figure parts' templates. */
export function storyRules(names) {
  const emotions = list(oneOf('emotion', names.emotions), {min: 1, unique: (entry) => entry});
  const person = personRules(names);
  const face = map(
    {skin: colour(), lips: colour(), eyes: optional(colour()), freckles: optional(boolean()), mole: optional(boolean())},
    {rest: readBy(() => names.readsOf('head'))},
  );
  const shade = map({id: id(), name: text(), formerNames: formerNames(), colour: colour()});
  const emblem = map({icon: oneOf('icon', names.icons), colour: colour()});
  const emptyOr = (kind) => optional(drawn(names, kind));

  return map({
    number: integer({min: 1}),
    released: boolean(),
    title: text(),
    genre: text(),
    blurb: text(),
    books: list(
      map({
        title: text(),
        cover: staged(names),
        chapters: list(
          map({
            title: text(),
            teaser: text(),
            place: optional(place()),
            cutscene: optional(entryOf('cut-scene', 'cutscenes')),
          }),
          {min: 1},
        ),
      }),
      {min: 1},
    ),
    stats: list(
      map({
        id: id(),
        variable: string(),
        number: optional(count()),
        name: text(),
        description: optional(text()),
        art: emblem,
      }),
      {unique: ['id', 'variable', 'number']},
    ),
    achievements: optional(
      list(map({id: id(), name: text(), description: text(), art: emblem}), {unique: 'id'}),
    ),
    places: list(
      also(map({
        id: id(),
        name: text(),
        motion: also(
          map({
            kind: oneOf('kind of motion', Object.keys(MOTION_TRACKS)),
            offset: optional(pair()),
            pivot: optional(pair()),
            degrees: optional(number()),
            seconds: positive(),
          }),
          (motion, at) => {
            const needed = {sway: 'degrees', drift: 'offset'}[motion.kind];
            if (needed && !(needed in motion)) at.fault(`"${needed}" is missing; a ${motion.kind} needs it`);
          },
        ),
        layers: optional(list(id(), {unique: (entry) => entry})),
        skeleton: optional(
          map({id: oneOf('skeleton', (root) => asList(root.skeletons)), at: pair(), scale: optional(positive())}),
        ),
        weather: optional(oneOf('weather', Object.keys(WEATHER))),
        art: optional(
          map(
            {template: oneOf('drawing in _places', names.places)},
            {rest: readBy((art) => names.places.includes(art.template) && names.readsOf(`place:${art.template}`))},
          ),
        ),
      }), (entry, at) => {
        if (!entry.art && !names.places.includes(entry.id)) at.child('id').fault(`there is no drawing _places/${entry.id}.svg.njk`);
      }),
      {min: 1, unique: 'id'},
    ),
    rooms: optional(list(map({place: place(), price: price()}), {unique: 'place'})),
    cast: list(
      map({
        id: also(id(), (value, at) => value === 'hero' && at.fault('"hero" is the name of the hero')),
        name: text(),
        emotions,
        art: map(person, {rest: readBy(() => names.readsOf('head', 'body'))}),
        looks: list(item({fromWheel: optional(boolean()), art: drawn(names, 'outfits')}), {min: 1, unique: 'id'}),
      }),
      {min: 1, unique: 'id'},
    ),
    hero: map({
      name: text(),
      emotions,
      faces: list(heroItem({art: face}), {min: 1, unique: 'id'}),
      eyes: optional(list(shade, {min: 1, unique: 'id'})),
      hairColours: list(shade, {min: 1, unique: 'id'}),
      hairstyles: list(
        heroItem({id: oneOf('hairstyle', names.hair)}),
        {min: 1, unique: 'id'},
      ),
      variants: optional(
        list(
          map({
            id: id(),
            size: positive(),
            outfit: oneOf("hero's outfit", (root) => idsOf(outfitsOf(root))),
            hairstyle: oneOf('hairstyle', (root) => idsOf(root.hero?.hairstyles)),
          }),
          {unique: 'id'},
        ),
      ),
      wardrobes: also(
        list(map({id: id(), light: colour(), name: text(), outfits: list(heroItem({art: drawn(names, 'outfits')}), {min: 1})}), {
          min: 1,
          unique: 'id',
        }),
        (wardrobes, at) => {
          const outfits = wardrobes.flatMap((wardrobe, index) => wardrobe.outfits.map((outfit, place) => ({outfit, index, place})));
          const first = new Map();
          for (const {outfit, index, place: number} of outfits) {
            const where = at.child(index).child('outfits').child(number);
            if (first.has(outfit.id)) where.child('id').fault(`"${outfit.id}" is used twice; the first stands at ${first.get(outfit.id)}`);
            else first.set(outfit.id, where.name);
          }
        },
      ),
      jewellery: list(heroItem({art: emptyOr('jewellery')}), {min: 1, unique: 'id'}),
      accessories: list(heroItem({art: emptyOr('accessories')}), {min: 1, unique: 'id'}),
    }),
    gifts: optional(list(map({id: id(), name: text(), art: emblem}), {unique: 'id'})),
    shops: optional(list(shop(), {unique: 'id'})),
    names: optional(list(map({character: castMember(), caption: text()}), {unique: 'character'})),
    cutscenes: list(
      map({
        id: id(),
        number: count(),
        name: text(),
        video: optional(entryOf('video', 'videos')),
        art: staged(names, {silhouette: optional(string())}),
      }),
      {min: 1, unique: ['id', 'number']},
    ),
    minigames: optional(list(oneOf('mini-game', names.minigames))),
    skeletons: optional(list(oneOf('skeleton', names.skeletons), {unique: (entry) => entry})),
    videos: optional(list(map({id: id(), art: map({place: place()})}), {unique: 'id'})),
    music: list(oneOf('track', names.music), {min: 1}),
    melodies: optional(list(oneOf('melody', names.melodies), {unique: (entry) => entry})),
    extras: optional(
      list(
        map({
          name: string(),
          template: string(),
          key: string(),
          icon: string(),
          article: optional(string()),
          open: optional(string()),
        }),
        {unique: 'name'},
      ),
    ),
    phone: optional(
      map({ringtones: list(string(), {min: 1}), messageTones: list(string(), {min: 1}), outgoing: string(), wallpapers: list(string(), {min: 1})}),
    ),
    flowers: optional(
      map({title: string(), rule: string(), hint: string(), hintName: string(), won: string(), lost: string()}),
    ),
    noticePicture: optional(string()),
    settingMechanics: optional(string()),
  });
}

/** The pictures of a story's extras panels, each drawn from a template of its `_extras` folder. */
export function extrasPictureRules(names, story) {
  const figure = map({
    figure: optional(oneOf('figure (one of the cast, or hero)', ['hero', ...idsOf(story.cast)])),
    person: optional(map(personRules(names), {rest: readBy(() => names.readsOf('head', 'body'))})),
    dress: optional(drawn(names, 'outfits')),
    emotion: optional(oneOf('emotion', names.emotions)),
    outfit: optional(string()),
    hair: optional(string()),
    x: optional(number()),
    y: optional(number()),
    scale: optional(positive()),
  });
  return list(
    map({
      name: string(),
      template: oneOf('template in _extras', names.extrasTemplates),
      size: pair(positive()),
      view: optional(list(number(), {min: 4, max: 4})),
      resolution: optional(positive()),
      address: optional(string()),
      with: optional(map({}, {rest: anything()})),
      figures: optional(list(figure)),
    }),
    {unique: 'name'},
  );
}

/** An announced story: a cover and nothing to play. */
export function upcomingRules(names) {
  return map({
    stories: list(
      map({
        number: integer({min: 1}),
        title: text(),
        genre: text(),
        blurb: text(),
        cover: map({motif: oneOf('icon', names.icons), land: string(), palette: list(colour(), {min: 1})}),
      }),
      {unique: 'number'},
    ),
  });
}

/** The wardrobe of the home screen: the hero's faces, hair, outfits and jewellery, owned, offered or neither. */
export function mainWardrobeRules(names) {
  const flag = () => integer({min: 0, max: 1});
  const entry = (fields) => map({id: id(), name: text(), owned: optional(flag()), offered: optional(flag()), price: optional(price()), ...fields});
  const face = map(
    {skin: colour(), lips: colour(), eyes: colour(), freckles: optional(boolean()), mole: optional(boolean())},
    {rest: readBy(() => names.readsOf('head'))},
  );
  return map({
    story: integer({min: 1}),
    bundle: string(),
    hairStart: integer({min: 0}),
    dressStart: integer({min: 0}),
    faces: list(entry({art: face}), {min: 1, unique: 'id'}),
    hair: list(entry({style: oneOf('hairstyle', names.hair), colour: colour()}), {min: 1, unique: 'id'}),
    outfits: list(entry({art: drawn(names, 'outfits')}), {min: 1, unique: 'id'}),
    jewellery: list(entry({art: optional(drawn(names, 'jewellery'))}), {min: 1, unique: 'id'}),
  });
}

/** The key columns of the server's tables: a second row with the same key would be dropped without a word. */
const SERVER_KEYS = {
  catalogue: ['story_id'],
  daily_rewards: ['table_index', 'day'],
  jigsaws: ['id'],
  promo_codes: ['code'],
  settings: ['name'],
  special_stories: ['story_id'],
  wheel_prices: ['after_spins'],
  wheel_prizes: ['position'],
  wheel_sectors: ['sector'],
};

/** Amounts of emeralds, keys, adverts and time, which the server hands out or takes: never below nothing. */
const SERVER_AMOUNTS = ['price', 'emeralds', 'keys', 'reward', 'weight', 'adverts', 'cooldown', 'after_spins'];

/** A file of the server's first rows: tables, each a list of rows. */
export function serverRowRules() {
  const amounts = Object.fromEntries(SERVER_AMOUNTS.map((field) => [field, integer({min: 0})]));
  const row = map({}, {rest: (value, at) => (amounts[at.path.at(-1)] ?? (() => {}))(value, at)});
  const keyOf = (columns) => (entry) =>
    columns.every((column) => entry?.[column] !== undefined)
      ? columns.map((column) => String(entry[column]).toLowerCase()).join(', ')
      : undefined;
  const rowsOf = (table) => list(row, {unique: SERVER_KEYS[table] && keyOf(SERVER_KEYS[table])});
  return map({}, {rest: (rows, at) => rowsOf(at.path.at(-1))(rows, at)});
}
