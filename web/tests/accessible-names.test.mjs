// Accessible names by the desktop window's rules (app/accessible_names.cpp), over every field of
// every calculator.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { loadBuiltEngine, siteModule } from './built-site.mjs';

const { fieldName, selectorName, spokenCaption } = await siteModule('accessible-names.js');
let calculators;
before(async () => { ({ calculators } = await loadBuiltEngine()); });

const cases = [
    { caption: 'Connecting rod:  ', spoken: 'Connecting rod' },
    { caption: ' Intern. gear ratio:', spoken: 'Intern. gear ratio' },
    { caption: 'Bore :  ', spoken: 'Bore' },
    { caption: 'tooth ', spoken: 'tooth' },
    { caption: '', spoken: '' },
];
for (const c of cases) {
    test(`${JSON.stringify(c.caption)} is spoken as ${JSON.stringify(c.spoken)}`, () => {
        assert.equal(spokenCaption(c.caption), c.spoken);
    });
}

test('every field and selector is named as in the desktop window', () => {
    const names = calculators.filter((c) => c.hasTab).flatMap((c) => c.fields.map((f, i) => [fieldName(f), c.selectors.includes(i) ? selectorName(f) : null]));
    assert.deepEqual(names, [
        ['Timing deg.', 'Select timing to compute'],
        ['Port height mm', 'Select port height to compute'],
        ['Deck mm', null],
        ['Strk mm', null],
        ['Connecting rod mm', null],
        ['Timing deg.', 'Select timing to compute'],
        ['Intake height mm', 'Select intake height to compute'],
        ['Piston length mm', 'Select piston length to compute'],
        ['Deck mm', null],
        ['Strk mm', null],
        ['Connecting rod mm', null],
        ['Actual width mm', 'Select actual width to compute'],
        ['Port-map width mm', 'Select port-map width to compute'],
        ['Bore mm', null],
        ['Speed km/h', 'Select speed to compute'],
        ['RPM rpm', 'Select RPM to compute'],
        ['Front sprkt tooth', 'Select front sprkt to compute'],
        ['Rear sprkt tooth', 'Select rear sprkt to compute'],
        ['Intern. gear ratio', null],
        ['Circum m', null],
    ]);
});
