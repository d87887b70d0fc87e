// The share address: the open page, its texts and checked selector in the fragment.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { loadBuiltEngine, siteModule } from './built-site.mjs';

const { fragmentLimit, readFragment, setupFragment } = await siteModule('share.js');
let calculators;
before(async () => { ({ calculators } = await loadBuiltEngine()); });

test('a setup reads back from its fragment exactly', () => {
    const texts = [' 1,5E3 ', '&=#%+', '', 'ü😀\ud800', '4,1    ', ''];
    const { fragment } = setupFragment(calculators, { page: 'speed', texts, selected: 1 });
    const restored = readFragment(calculators, fragment);
    assert.equal(restored.page, 'speed');
    assert.deepEqual([...restored.texts.values()], texts.map((t) => t.replace('\ud800', '\ufffd')));
    assert.equal(restored.selected, 1);
});

const damaged = [
    { name: 'empty', fragment: '', page: null, texts: 0 },
    { name: 'the About page', fragment: '#page=about&rpm=1', page: 'about', texts: 0 },
    { name: 'an unknown page', fragment: '#page=x&rpm=1', page: null, texts: 0 },
    { name: 'an unknown field', fragment: '#page=speed&bogus=1', page: 'speed', texts: 0 },
    { name: 'a field of another page', fragment: '#page=portWidth&rpm=1', page: 'portWidth', texts: 0 },
    { name: 'a selector the page lacks', fragment: '#page=speed&select=gearRatio', page: 'speed', texts: 0 },
    { name: 'broken escapes', fragment: '#page=speed&rpm=%zz%', page: 'speed', texts: 1 },
    { name: 'a cut last pair beyond the limit', fragment: `#page=speed&rpm=1&speed=${'9'.repeat(fragmentLimit)}`, page: 'speed', texts: 1 },
    { name: 'not even a string', fragment: undefined, page: null, texts: 0 },
];
for (const c of damaged) {
    test(`a fragment with ${c.name} restores what it can`, () => {
        const restored = readFragment(calculators, c.fragment);
        assert.equal(restored.page, c.page);
        assert.equal(restored.texts.size, c.texts);
        assert.equal(restored.selected, null);
    });
}

// The writer keeps within what the reader reads, and leaves out the longest texts first.
const speedTexts = (rpm, speed = '') => [speed, rpm, '10', '44', '4,1    ', '2,15'];
const limits = [
    { name: 'a long text that still fits is written whole', texts: speedTexts('1'.repeat(3800)), omitted: [] },
    { name: 'a text longer than the limit is left out', texts: speedTexts('1'.repeat(fragmentLimit + 1)), omitted: [1] },
    { name: 'two texts that fit alone but not together: the longer goes', texts: speedTexts('1'.repeat(2500), '2'.repeat(2000)), omitted: [1] },
    { name: 'a text of three million characters is left out', texts: speedTexts('9'.repeat(3_000_000)), omitted: [1] },
];
for (const c of limits) {
    test(`${c.name}`, () => {
        const { fragment, omitted } = setupFragment(calculators, { page: 'speed', texts: c.texts, selected: 0 });
        assert.ok(fragment.length - 1 <= fragmentLimit, `${fragment.length - 1} characters`);
        assert.deepEqual(omitted, c.omitted);
        const restored = readFragment(calculators, fragment);
        assert.equal(restored.selected, 0);
        c.texts.forEach((text, i) => assert.equal(restored.texts.get(i), omitted.includes(i) ? undefined : text, `field ${i}`));
    });
}

test('a fragment of exactly the limit is read whole, one more character cuts its last pair', () => {
    const lead = '#page=speed&rpm=8000&speed=';
    const exact = lead + '9'.repeat(fragmentLimit + 1 - lead.length);
    assert.equal(exact.length - 1, fragmentLimit);
    assert.equal(readFragment(calculators, exact).texts.get(0), '9'.repeat(fragmentLimit + 1 - lead.length));
    assert.equal(readFragment(calculators, `${exact}9`).texts.get(0), undefined);
    assert.equal(readFragment(calculators, `${exact}9`).texts.get(1), '8000');
});
