// Tyre sizes as written on the wall, read into the tyre calculator's texts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { siteModule } from './built-site.mjs';

const { readTyreSize } = await siteModule('tyre-size.js');

const sizes = [
    ['120/70-12', { width: '120', aspectRatio: '70', rim: '12' }],
    ['80/90-16', { width: '80', aspectRatio: '90', rim: '16' }],
    ['120/90-18 65P', { width: '120', aspectRatio: '90', rim: '18' }],
    ['120/70 R12', { width: '120', aspectRatio: '70', rim: '12' }],
    ['120/70R12 58S', { width: '120', aspectRatio: '70', rim: '12' }],
    [' 130/60 - 13 ', { width: '130', aspectRatio: '60', rim: '13' }],
    ['2.75-17', { width: '69,85', aspectRatio: '100', rim: '17' }],
    ['3.00-10', { width: '76,2', aspectRatio: '100', rim: '10' }],
    ['2,50-16 42J', { width: '63,5', aspectRatio: '100', rim: '16' }],
    ['2.25-17', { width: '57,15', aspectRatio: '100', rim: '17' }],
];
for (const [text, expected] of sizes) {
    test(`"${text}" is read as ${JSON.stringify(expected)}`, () => {
        assert.deepEqual(readTyreSize(text, ','), expected);
    });
}

test('the texts are written with the separator in force', () => {
    assert.deepEqual(readTyreSize('2.75-17', '.'), { width: '69.85', aspectRatio: '100', rim: '17' });
});

for (const text of ['', '120', '120/70', '120-70-12', 'abc', '120/70-12x', '1200/70-12', '2.75', '<b>120/70-12</b>', '120/70-12'.repeat(1000)]) {
    test(`${JSON.stringify(text.slice(0, 30))} is no size`, () => {
        assert.equal(readTyreSize(text, ','), null);
    });
}
