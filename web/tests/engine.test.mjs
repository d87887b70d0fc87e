// The engine's JavaScript interface: the list of calculators and one click, as the page uses
// them. What the calculators compute is the library's tests' business; these check that texts,
// selectors, separators and outcomes cross the interface whole.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { loadBuiltEngine } from './built-site.mjs';

let engine;
before(async () => { engine = await loadBuiltEngine(); });

const speed = 3;  // index of the Speed , RPM calculator
const tuner = ['', '8000', '10', '44', '4,1', '2,15'];

describe('calculator list', () => {
    test('holds the four calculators in the order of the tabs, with the desktop captions', () => {
        assert.deepEqual(engine.calculators.filter((c) => c.hasTab).map((c) => [c.name, c.caption]), [
            ['portTiming', ' Transfer / Exhaust '],
            ['intakeTiming', '   Intake   '],
            ['portWidth', ' Port width '],
            ['speed', '   Speed , RPM  '],
        ]);
    });

    test('keeps blanks and the decimal default of a field', () => {
        const gear = engine.calculators[speed].fields[4];
        assert.deepEqual(gear, {
            key: 'gearRatio', caption: 'Intern. gear ratio:', unit: '', defaultText: '4,1    ',
            hasDecimalDefault: true, hint: 'Crankshaft gear to the front sprocket axel gear ratio.      ',
            typical: [3, 5],
        });
    });

    test('no field key is one of the address\'s own names', () => {
        for (const c of engine.calculators) {
            for (const f of c.fields) assert.ok(!['page', 'select'].includes(f.key), f.key);
        }
    });
});

describe('one click', () => {
    const cases = [
        { name: 'writes the result with a comma', texts: tuner, selector: 0, separator: ',',
          expected: { kind: 'write', field: 0, text: '57,21' } },
        { name: 'writes the result with a point', texts: ['', '8000', '10', '44', '4.1', '2.15'],
          selector: 0, separator: '.', expected: { kind: 'write', field: 0, text: '57.21' } },
        { name: 'selector order picks the target', texts: ['57,21', '', '10', '44', '4,1', '2,15'],
          selector: 1, separator: ',', expected: { kind: 'write', field: 1, text: '8000,53' } },
        { name: 'no selector: nothing to write', texts: tuner, selector: null, separator: ',',
          expected: { kind: 'nothing' } },
        { name: 'two empty fields: the dialog', texts: ['', '', '10', '44', '4,1', '2,15'],
          selector: 0, separator: ',',
          expected: { kind: 'emptyField', message: 'There are too many fields left empty, fill the out.    ' } },
        { name: 'zero divisor', texts: ['57', '', '0', '44', '4,1', '2,15'], selector: 1, separator: ',',
          expected: { kind: 'failure', errorName: 'EZeroDivide', message: 'Floating point division by zero',
                      boxText: 'Floating point division by zero.', quoteStart: 0, quoteLength: 0 } },
    ];
    for (const c of cases) {
        test(c.name, () => {
            const outcome = engine.click(speed, c.texts, c.selector, c.separator);
            assert.deepEqual(outcome, c.expected);
        });
    }

    test('a quoted text comes back whole: non-ASCII, a lone surrogate, a NUL and markup', () => {
        const text = 'é\ud800\u0000<b>&😀';
        const outcome = engine.click(speed, ['', text, '10', '44', '4,1', '2,15'], 0, ',');
        assert.equal(outcome.kind, 'failure');
        assert.equal(outcome.errorName, 'EConvertError');
        assert.equal(outcome.boxText, `'${text}' is not a valid floating point value.`);
        assert.equal(outcome.boxText.slice(outcome.quoteStart, outcome.quoteStart + outcome.quoteLength), text);
    });

    test('a text of a million characters is read and quoted whole', () => {
        const text = `x${'1'.repeat(1_000_000)}`;
        const outcome = engine.click(speed, ['', text, '10', '44', '4,1', '2,15'], 0, ',');
        assert.equal(outcome.quoteLength, text.length);
    });

    // Each case is wrong in one way only, and on a page where it could be right otherwise: the
    // count of the list, one text short, and the first selector index the page lacks.
    const callerFaults = [
        { name: 'a calculator beyond the list', message: 'no such calculator',
          click: () => engine.click(engine.calculators.length, tuner, 0, ',') },
        { name: 'one text short', message: 'a text for every field of the page',
          click: () => engine.click(speed, tuner.slice(1), 0, ',') },
        { name: 'a selector the page lacks', message: 'no such selector on the page',
          click: () => engine.click(speed, tuner, engine.calculators[speed].selectors.length, ',') },
    ];
    for (const fault of callerFaults) {
        test(`${fault.name} is a TypeError that names it`, () => {
            assert.throws(fault.click, { name: 'TypeError', message: fault.message });
        });
    }
});

describe('separator from the platform', () => {
    const cases = [[',', ','], ['.', '.'], ['', '.'], ['٫', '.'], [',,', '.'], ['\u0000', '\u0000']];
    for (const [reported, expected] of cases) {
        test(`${JSON.stringify(reported)} gives ${JSON.stringify(expected)}`, () => {
            assert.equal(engine.separatorFrom(reported), expected);
        });
    }
});
