// @ts-check
// Finishes the built site's page (run by scripts/web.sh after the engine is linked):
//   - calculator-list.js: the engine's list of calculators as a module, so that the page can
//     build its tabs and fields, and paint, before the WebAssembly engine has loaded;
//   - index.html: the markup that needs no engine (page_markup.mjs), so that the About page paints
//     before any script has run, and a preload for every module main.js reaches and for the
//     engine's .wasm, so that the browser fetches them all at once instead of one import after
//     another.
//
// Usage: node web/build_page.mjs SITE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { join, posix } from 'node:path';
import { pathToFileURL } from 'node:url';
import { aboutMarkup, panelMarkup, tabRowMarkup } from './page_markup.mjs';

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
/** @type {typeof import('./src/desktop-texts.js')} */
const { about, aboutCaption } = await import(pathToFileURL(join(site, 'desktop-texts.js')).href);
/** @type {typeof import('./src/share.js')} */
const { aboutPage, sheetPage } = await import(pathToFileURL(join(site, 'share.js')).href);
/** @type {typeof import('./src/sheet-texts.js')} */
const { sheetCaption } = await import(pathToFileURL(join(site, 'sheet-texts.js')).href);
const tabs = [
    ...engine.calculators.filter((c) => c.hasTab), { name: sheetPage, caption: sheetCaption },
    { name: aboutPage, caption: aboutCaption },
];
const panels = tabs.map(({ name }) => (name === aboutPage
    ? panelMarkup(name, true, 'panel about', aboutMarkup(about))
    : panelMarkup(name, false)));

const index = join(site, 'index.html');
let page = readFileSync(index, 'utf8');
for (const [marker, content] of [['<!-- preloads -->', links.join('\n')], ['<!-- tabs -->', tabRowMarkup(tabs, aboutPage)],
                                 ['<!-- panels -->', panels.join('\n')]]) {
    if (!page.includes(marker)) throw new Error(`index.html has no ${marker} marker`);
    page = page.replace(marker, content);
}
writeFileSync(index, page);
