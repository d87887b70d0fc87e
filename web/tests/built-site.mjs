// Where the Node tests find the built site (scripts/web.sh build): MOTREL_SITE, or
// build-web/site in the repository.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.MOTREL_SITE ?? join(repository, 'build-web', 'site');

export async function siteModule(name) {
    return import(pathToFileURL(join(site, name)).href);
}

// The engine as the page has it, given the WebAssembly file's bytes as Node has no page address.
export async function loadBuiltEngine() {
    const { loadEngine } = await siteModule('engine.js');
    return loadEngine({ wasmBinary: readFileSync(join(site, 'engine', 'motrel.wasm')) });
}
