// Compiles Ink source into the JSON that src/ink plays.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Compiler, CompilerOptions } from 'inkjs/full';

const COMPILER_MESSAGE = /^(?:RUNTIME )?([A-Z]+): (?:'(.+?)' )?line (\d+): (.*)$/s;

const readText = (file) => readFileSync(file, 'utf8');

/**
 * Returns the compiled JSON text of `file`, counting visits to every knot, since the game asks for
 * them by name. INCLUDEs are relative to the folder of `file`. Throws an Error with one
 * "file:line: message" per problem.
 *
 * `read(path)` supplies the text of each source: pass it to serve generated files, or to learn
 * which files the story depends on. `warn(message)` receives the compiler's warnings.
 */
export function compileInk(file, { read = readText, warn = () => {} } = {}) {
  const folder = path.dirname(file);
  const resolve = (name) => (path.isAbsolute(name) ? name : path.join(folder, name));
  const load = (source) => read(source).replace(/^\uFEFF/, '');

  const errors = [];
  const report = (message) => {
    const [, severity = 'ERROR', name, line, text] = COMPILER_MESSAGE.exec(message) ?? [];
    const located = line ? `${name ? resolve(name) : file}:${line}: ${text}` : `${file}: ${message}`;
    if (severity === 'ERROR') errors.push(located);
    else warn(located);
  };

  const files = { ResolveInkFilename: resolve, LoadInkFileContents: load };
  const options = new CompilerOptions(path.basename(file), [], true, report, files);
  try {
    const story = new Compiler(load(file), options).Compile();
    if (errors.length === 0) return story.ToJson();
  } catch (failure) {
    if (errors.length === 0) errors.push(`${file}: ${failure.message}`);
  }
  throw new Error(errors.join('\n'));
}
