// The built site as a whole. Its service worker activates a new build at once and drops the old
// cache, which is safe only while the page loads every module at start: a module fetched later
// could come from the new build into the old page. So every module is a static import reached
// from main.js (the build preloads exactly those), and none is imported dynamically.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { test } from 'node:test';
import { site } from './built-site.mjs';

const modules = readdirSync(site, { recursive: true })
    .map(String)
    .filter((file) => file.endsWith('.js') && file !== 'sw.js')
    .map((file) => relative(site, join(site, file)));

test('every module of the site is preloaded, so the page loads it at start', () => {
    const html = readFileSync(join(site, 'index.html'), 'utf8');
    const preloaded = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]);
    assert.deepEqual([...preloaded, 'main.js'].sort(), modules.sort());
});

test('no module imports another when the page is already running', () => {
    for (const file of modules) {
        // Comments left out: a JSDoc type may name a module as import('./engine.js').
        const code = readFileSync(join(site, file), 'utf8').replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s*\/\/.*$/gm, '');
        assert.doesNotMatch(code, /\bimport\s*\(/, file);
    }
});
