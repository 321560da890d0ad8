// Rules that an authored YAML file must follow, and the faults of one file against them. A rule is a function
// `(value, at)` that reports through `at.fault`; `at` knows where in the file the value stands and the whole file's
// value, for rules that refer to other entries. Each fault names the key it concerns, so that it can be told with the
// line of that key.

/** A path of keys and indexes as an author would look for it: "books[0].cover.outfit". */
export const nameOf = (keys) =>
  keys.map((key, index) => (typeof key === 'number' ? `[${key}]` : `${index ? '.' : ''}${key}`)).join('');

/** Where one value stands, and where its faults go. */
export class At {
  #faults;

  /** `references` is whether names that refer to other entries are checked; see `faultsOf`. */
  constructor(faults, root, references, path = []) {
    this.#faults = faults;
    this.root = root;
    this.references = references;
    this.path = path;
  }

  child(key) {
    return new At(this.#faults, this.root, this.references, [...this.path, key]);
  }

  /** The key or list entry that this value stands at. */
  get name() {
    return nameOf(this.path);
  }

  /** How many faults the whole file has so far. */
  get count() {
    return this.#faults.length;
  }

  fault(message) {
    this.#faults.push({path: this.path, message: this.path.length ? `${this.name}: ${message}` : message});
  }

  /** A fault of this value that shows at one of its keys, such as a key that does not belong. */
  faultAt(key, message) {
    this.#faults.push({path: [...this.path, key], message: this.path.length ? `${this.name}: ${message}` : message});
  }
}

/**
 * The faults of `value` against `rule`, in the order of the file. Names that refer to other entries are checked only
 * once the file's shape is sound, so that one missing list is not told again at each name that it would hold.
 */
export function faultsOf(rule, value) {
  const faults = [];
  rule(value, new At(faults, value, false));
  if (faults.length === 0) rule(value, new At(faults, value, true));
  return faults;
}

export const kindOf = (value) => {
  if (value === null || value === undefined) return 'nothing';
  if (Array.isArray(value)) return 'a list';
  if (typeof value === 'object') return 'a map';
  if (typeof value === 'string') return `the text "${value}"`;
  return `${typeof value === 'number' ? 'the number' : ''} ${value}`.trim();
};

const expected = (at, what, value) => at.fault(`expected ${what}, not ${kindOf(value)}`);

export const string = () => (value, at) => {
  if (typeof value !== 'string' || value.trim() === '') expected(at, 'a text', value);
};

/** A name that addresses and Ink use: lower-case letters, digits and "_". */
export const id = () => (value, at) => {
  if (typeof value !== 'string' || !/^[a-z][a-z0-9_]*$/.test(value)) expected(at, 'an id of a-z, 0-9 and _', value);
};

/** Only `true` or `false`: YAML reads `no`, `off` and `yes` as texts, which would count as true. */
export const boolean = () => (value, at) => {
  if (typeof value !== 'boolean') expected(at, 'true or false', value);
};

function inRange(what, test, {min = -Infinity, max = Infinity, above = -Infinity} = {}) {
  const bounds = [min > -Infinity && `at least ${min}`, above > -Infinity && `above ${above}`, max < Infinity && `at most ${max}`];
  const described = [what, ...bounds.filter(Boolean)].join(' ');
  return (value, at) => {
    if (!test(value) || value < min || value <= above || value > max) expected(at, described, value);
  };
}

export const integer = (range) => inRange('a whole number', Number.isInteger, range);
export const number = (range) => inRange('a number', Number.isFinite, range);

export const colour = () => (value, at) => {
  if (typeof value !== 'string' || !/^#[0-9a-fA-F]{6}$/.test(value)) expected(at, 'a colour such as "#f2b24c"', value);
};

const listed = (names) => (names.length > 8 ? `${names.slice(0, 8).join(', ')}, ...` : names.join(', '));

/** One of the names that `namesOf(root, at)` gives: fixed ones, or the ids of other entries of the file. */
export const oneOf = (what, namesOf) => (value, at) => {
  const isReference = typeof namesOf === 'function';
  if (isReference && !at.references) return;
  const names = isReference ? namesOf(at.root, at) : namesOf;
  if (names.includes(value)) return;
  if (typeof value !== 'string') return expected(at, what, value);
  at.fault(names.length ? `there is no ${what} "${value}"; there are ${listed(names)}` : `there is no ${what} "${value}"`);
};

/** `[x, y]` */
export const pair = (rule = number()) => (value, at) => {
  if (!Array.isArray(value) || value.length !== 2) return expected(at, 'a pair [x, y]', value);
  value.forEach((entry, index) => rule(entry, at.child(index)));
};

/**
 * A list of `rule`. `unique` names a field (or gives a function of an entry, or a list of either) that no two entries
 * may share; `min` and `max` bound the number of entries.
 */
export const list = (rule, {min = 0, max = Infinity, unique} = {}) => (value, at) => {
  if (!Array.isArray(value)) return expected(at, 'a list', value);
  if (value.length < min) at.fault(`expected at least ${min} ${min === 1 ? 'entry' : 'entries'}`);
  if (value.length > max) at.fault(`expected at most ${max} entries, not ${value.length}`);
  value.forEach((entry, index) => rule(entry, at.child(index)));
  for (const key of [unique ?? []].flat()) uniqueIn(value, at, key);
};

function uniqueIn(entries, at, unique) {
  const keyOf = typeof unique === 'function' ? unique : (entry) => entry?.[unique];
  const field = typeof unique === 'function' ? [] : [unique];
  const seen = new Map();
  entries.forEach((entry, index) => {
    const key = keyOf(entry);
    if (key === undefined || key === null) return;
    if (seen.has(key)) {
      const place = field.length ? at.child(index).child(unique) : at.child(index);
      place.fault(`"${key}" is used twice; the first stands at ${at.child(seen.get(key)).name}`);
    } else {
      seen.set(key, index);
    }
  });
}

export const optional = (rule) => Object.assign((value, at) => rule(value, at), {optional: true});

const distance = (a, b) => {
  const row = Array.from({length: b.length + 1}, (_, j) => j);
  for (let i = 1; i <= a.length; ++i) {
    let diagonal = row[0];
    row[0] = i;
    for (let j = 1; j <= b.length; ++j) {
      const above = row[j];
      row[j] = Math.min(row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] === b[j - 1] ? 0 : 1));
      diagonal = above;
    }
  }
  return row[b.length];
};

export const nearTo = (key, names) => names.filter((name) => distance(key, name) <= Math.max(1, Math.floor(name.length / 4)));

function unknownKey(key, fields, missing) {
  const near = nearTo(key, missing).length ? nearTo(key, missing) : nearTo(key, fields);
  const hint = near.length ? `did you mean ${near.join(' or ')}?` : `expected ${listed(fields)}`;
  return `unknown key "${key}"; ${hint}`;
}

/**
 * A map with these fields. Every field is required unless it is `optional`; any other key is refused, as it is most
 * often a misspelling. `rest`, if given, is the rule of the keys that are not fields.
 */
export const map = (fields, {rest} = {}) => (value, at) => {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return expected(at, 'a map', value);
  const names = Object.keys(fields);
  const missing = names.filter((key) => !(key in value) && !fields[key].optional);
  for (const [key, entry] of Object.entries(value)) {
    if (fields[key]) fields[key](entry, at.child(key));
    else if (rest) rest(entry, at.child(key));
    else at.faultAt(key, unknownKey(key, names, missing));
  }
  // A misspelt key has been told already, as the key that it was meant to be.
  const meant = Object.keys(value).flatMap((key) => (fields[key] || rest ? [] : nearTo(key, missing)));
  for (const key of missing.filter((name) => !meant.includes(name))) at.fault(`"${key}" is missing`);
};

export const LANGUAGES = ['en', 'ru'];

/**
 * A text in every language: `{en: ..., ru: ...}`. A key beside the languages is nearly always the rest of a text
 * that holds a comma, which YAML cuts there unless the text stands in quotes.
 */
export const text = () => (value, at) => {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) {
    return expected(at, `a text in ${LANGUAGES.join(' and ')}, as {en: ..., ru: ...}`, value);
  }
  const stray = Object.keys(value).filter((key) => !LANGUAGES.includes(key));
  if (stray.length && stray.every((key) => value[key] === null)) {
    return at.faultAt(stray[0], `the text is cut at a comma before "${stray[0]}": put the text in quotes`);
  }
  for (const key of stray) at.faultAt(key, `"${key}" is no language; a text has ${LANGUAGES.join(' and ')}`);
  for (const language of LANGUAGES) {
    if (!(language in value)) at.fault(`the text has no "${language}"`);
    else if (typeof value[language] !== 'string' || value[language].trim() === '') {
      at.child(language).fault(`expected a text, not ${kindOf(value[language])}`);
    }
  }
};

/** `check`, a rule of its own, once the value has passed `rule`. */
export const also = (rule, check) => (value, at) => {
  const before = at.count;
  rule(value, at);
  if (at.count === before) check(value, at);
};
