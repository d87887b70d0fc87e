// Exact arithmetic on decimal texts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { siteModule } from './built-site.mjs';

const { timesDecimal, timesPowerOfTen } = await siteModule('decimal-text.js');

const powers = [
    ['17', -2, '0,17'], ['69,85', -2, '0,6985'], ['21,15', -1, '2,115'], ['21,1', -1, '2,11'], ['21', -1, '2,1'],
    ['0,5', 2, '50'], ['120', 0, '120'], ['1,50', 0, '1,5'], ['0', -3, '0'],
];
for (const [text, power, expected] of powers) {
    test(`${text} times 10^${power} is ${expected}`, () => assert.equal(timesPowerOfTen(text, power, ','), expected));
}

test('a product with a decimal factor is exact', () => {
    assert.equal(timesDecimal('2,75', 254n, 1, ','), '69,85');
    assert.equal(timesDecimal('3.00', 254n, 1, '.'), '76.2');
});

for (const text of ['', ',', '1,2,3', '-1', '1e5', ' 1', '1.5']) {
    test(`${JSON.stringify(text)} is no plain number`, () => assert.equal(timesPowerOfTen(text, 1, ','), null));
}
