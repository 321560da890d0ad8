import fs from 'node:fs';
import path from 'node:path';

/** Sorted paths of everything below `root`, relative to it. A missing root is empty. */
export function filesUnder(root, {withFolders = false} = {}) {
  const found = [];
  const visit = (folder) => {
    for (const entry of fs.readdirSync(path.join(root, folder), {withFileTypes: true})) {
      const relative = path.posix.join(folder, entry.name);
      if (withFolders || !entry.isDirectory()) found.push(relative);
      if (entry.isDirectory()) visit(relative);
    }
  };
  if (fs.existsSync(root)) visit('');
  return found.sort();
}

export function readJsonOr(file, fallback) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return fallback;
  }
}

export function writeFile(file, bytes) {
  fs.mkdirSync(path.dirname(file), {recursive: true});
  fs.writeFileSync(file, bytes);
}
