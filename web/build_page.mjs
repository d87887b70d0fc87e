// @ts-check
// Finishes the built site's page (run by scripts/web.sh after the engine is linked):
//   - calculator-list.js: the engine's list of calculators as a module, so that the page can
//     build its tabs and fields, and paint, before the WebAssembly engine has loaded;
//   - index.html: a preload for every module main.js reaches and for the engine's .wasm, so that
//     the browser fetches them all at once instead of one import after another.
//
// Usage: node web/build_page.mjs SITE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { join, posix } from 'node:path';
import { pathToFileURL } from 'node:url';

const site = process.argv[2];

/** @type {typeof import('./src/engine.js')} the site's copy of it */
const { loadEngine } = await import(pathToFileURL(join(site, 'engine.js')).href);
const engine = await loadEngine({ wasmBinary: readFileSync(join(site, 'engine', 'motrel.wasm')) });
writeFileSync(join(site, 'calculator-list.js'),
              '// Written by the build from the engine\'s list (web/build_page.mjs).\n' +
              `export const calculators = ${JSON.stringify(engine.calculators)};\n`);

// The static imports of the site's modules, from main.js on, in the order first reached.
/** @param {string} entry */
function moduleGraph(entry) {
    /** @type {string[]} */
    const found = [];
    const visit = (/** @type {string} */ file) => {
        if (found.includes(file)) return;
        found.push(file);
        const source = readFileSync(join(site, file), 'utf8');
        for (const [, target] of source.matchAll(/^\s*import\s[^'"]*['"](\.{1,2}\/[^'"]+)['"]/gm)) {
            visit(posix.normalize(posix.join(posix.dirname(file), target)));
        }
    };
    visit(entry);
    return found.slice(1);
}

const links = [
    ...moduleGraph('main.js').map((file) => `<link rel="modulepreload" href="${file}">`),
    // The engine's loader fetches it with the credentials of a same-origin request.
    '<link rel="preload" href="engine/motrel.wasm" as="fetch" type="application/wasm" crossorigin>',
];
const index = join(site, 'index.html');
const page = readFileSync(index, 'utf8');
if (!page.includes('<!-- preloads -->')) throw new Error('index.html has no <!-- preloads --> marker');
writeFileSync(index, page.replace('<!-- preloads -->', links.join('\n')));
