// Field texts as bytes, the desktop window's mapping (app/platform/field_text.cpp): UTF-8, with
// a lone surrogate written as its own three bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { siteModule } from './built-site.mjs';

const { fromFieldBytes, toFieldBytes } = await siteModule('field-bytes.js');

const cases = [
    { name: 'ASCII', text: '1,5E3', bytes: [0x31, 0x2c, 0x35, 0x45, 0x33] },
    { name: 'two bytes', text: 'é', bytes: [0xc3, 0xa9] },
    { name: 'three bytes', text: '€', bytes: [0xe2, 0x82, 0xac] },
    { name: 'a surrogate pair is one code point', text: '😀', bytes: [0xf0, 0x9f, 0x98, 0x80] },
    { name: 'a lone high surrogate', text: '\ud800', bytes: [0xed, 0xa0, 0x80] },
    { name: 'a lone low surrogate', text: 'a\udc00', bytes: [0x61, 0xed, 0xb0, 0x80] },
    { name: 'NUL', text: '\u0000', bytes: [0] },
    { name: 'a leading byte order mark', text: '\ufeff1', bytes: [0xef, 0xbb, 0xbf, 0x31] },
    { name: 'a lone surrogate after a pair', text: '😀\udc00', bytes: [0xf0, 0x9f, 0x98, 0x80, 0xed, 0xb0, 0x80] },
    { name: 'empty', text: '', bytes: [] },
];
for (const c of cases) {
    test(`${c.name}: written and read back`, () => {
        assert.deepEqual([...toFieldBytes(c.text)], c.bytes);
        assert.equal(fromFieldBytes(Uint8Array.from(c.bytes)), c.text);
    });
}

test('a byte toFieldBytes never writes reads as U+FFFD, as in the desktop window', () => {
    assert.equal(fromFieldBytes(Uint8Array.from([0x80, 0x41, 0xc3])), '\ufffdA\ufffd');
});
