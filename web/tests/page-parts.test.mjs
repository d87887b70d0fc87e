// Parts of the page that need no browser: the sign control's rule, the note under the share
// button, and the theme colours of the installed app against the page's own grounds.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { site, siteModule } from './built-site.mjs';

const { withSignChanged } = await siteModule('sign-control.js');
const { leftOutNote } = await siteModule('web-texts.js');

const signs = [
    ['', '-'], ['0,5', '-0,5'], ['-0,5', '0,5'], ['+1', '-1'], ['  2', '  -2'], [' -2 ', ' 2 '], ['--1', '-1'],
];
for (const [text, expected] of signs) {
    test(`the sign control turns ${JSON.stringify(text)} into ${JSON.stringify(expected)}`, () => {
        assert.equal(withSignChanged(text), expected);
    });
}

test('the share note names every field left out', () => {
    assert.equal(leftOutNote([]), '');
    assert.equal(leftOutNote(['RPM']), 'Too long to share: the link leaves out the text of RPM.');
    assert.equal(leftOutNote(['Speed', 'RPM', 'Circum']),
                 'Too long to share: the link leaves out the texts of Speed, RPM and Circum.');
});

test('the theme colours are the page\'s grounds, light and dark', () => {
    const css = readFileSync(join(site, 'style.css'), 'utf8');
    const html = readFileSync(join(site, 'index.html'), 'utf8');
    const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
    const [light, dark] = [...css.matchAll(/--ground:\s*(#[0-9a-f]{6})/g)].map((m) => m[1]);
    const meta = (scheme) => html.match(new RegExp(`media="\\(prefers-color-scheme: ${scheme}\\)" content="(#[0-9a-f]{6})"`))?.[1];
    assert.equal(meta('light'), light);
    assert.equal(meta('dark'), dark);
    assert.equal(manifest.theme_color, light);
    assert.equal(manifest.background_color, light);
});

test('the Apple touch icon is 180 pixels square', () => {
    const html = readFileSync(join(site, 'index.html'), 'utf8');
    const href = html.match(/<link rel="apple-touch-icon" href="([^"]+)"/)[1];
    const png = readFileSync(join(site, href));
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [180, 180]);
});
