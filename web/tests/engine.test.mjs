// The engine's JavaScript interface: the list of calculators, one click, many clicks at once and
// one field text read alone, as the page uses them. What the calculators compute is the library's tests' business; these check that texts,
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

const calculatorIndex = (name) => engine.calculators.findIndex((c) => c.name === name);
// A click as a batch takes it, its decimal texts written with the separator in force.
const clickOf = (name, texts, selector, separator) => ({
    calculator: calculatorIndex(name), texts: texts.map((t) => t.replaceAll(',', separator)), selector,
});
const oneByOne = (clicks, separator) => clicks.map((c) => engine.click(c.calculator, c.texts, c.selector, separator));

describe('many clicks at once', () => {
    // Every kind of outcome, from several calculators; the same texts come back in many clicks
    // and in different places, as the rows of a table repeat the stroke.
    const mixed = (separator) => [
        clickOf('speed', tuner, 0, separator),
        clickOf('speed', ['', 'é\ud800\u0000<b>😀', '10', '44', '4,1', '2,15'], 0, separator),
        clickOf('speed', ['', '', '10', '44', '4,1', '2,15'], 0, separator),
        clickOf('speed', tuner, null, separator),
        clickOf('pistonPosition', ['54,5', '110', '', '25,6'], 0, separator),
        clickOf('pistonPosition', ['54,5', '110', '79,51', ''], 1, separator),
        clickOf('portTiming', ['', '25,6', '0,5', '54,5', '110'], 0, separator),
        clickOf('portRaise', ['22', '22', ''], 0, separator),  // a raise of 0: an empty text
        clickOf('geometricCompression', ['54', '54', '0', ''], 0, separator),
        clickOf('tyre', ['120', '90', '18', ''], 0, separator),
        clickOf('speed', tuner, 0, separator),
    ];
    for (const separator of [',', '.']) {
        test(`a mixed batch with "${separator}" gives what the clicks give one by one`, () => {
            const expected = oneByOne(mixed(separator), separator);
            assert.deepEqual(new Set(expected.map((o) => o.kind)), new Set(['write', 'failure', 'emptyField', 'nothing']));
            assert.deepEqual(engine.clicks(mixed(separator), separator), expected);
        });
    }

    test('an empty batch gives no outcomes', () => {
        assert.deepEqual(engine.clicks([], ','), []);
    });

    // Each batch outgrows the one before: more outcomes, then texts that outgrow the engine's
    // first memory (16 MiB) on their own, so that it grows while they are written.
    test('batches that grow the memory between calls stay right', () => {
        const many = Array.from({ length: 5000 }, (_, i) =>
            clickOf('pistonPosition', [`${40 + (i % 7)},${i % 10}`, '85', String(i % 181), ''], 0, ','));
        assert.deepEqual(engine.clicks(many, ','), oneByOne(many, ','));
        const long = `x${'1'.repeat(2_999_999)}`;
        const withLong = [
            clickOf('speed', tuner, 0, ','),
            ...[1, 2, 3, 4, 5, 1].map((field) => clickOf('speed', tuner.with(field, `${long}${field}`), 0, ',')),
            clickOf('tyre', ['120', '90', '18', ''], 0, ','),
        ];
        const outcomes = engine.clicks(withLong, ',');
        assert.deepEqual(outcomes.map((o) => o.quoteLength), [undefined, ...Array(6).fill(long.length + 1), undefined]);
        assert.deepEqual(outcomes, oneByOne(withLong, ','));
        assert.deepEqual(engine.clicks(mixed(','), ','), oneByOne(mixed(','), ','));
    });

    // One fault among good clicks, first, in the middle and last; with two, the first is named.
    const faults = [
        { message: 'no such calculator', click: () => ({ calculator: engine.calculators.length, texts: tuner, selector: 0 }) },
        { message: 'no such selector on the page',
          click: () => ({ calculator: speed, texts: tuner, selector: engine.calculators[speed].selectors.length }) },
        { message: 'a text for every field of the page', click: () => ({ calculator: speed, texts: tuner.slice(1), selector: 0 }) },
    ];
    for (const { message, click } of faults) {
        for (const at of [0, 2, 4]) {
            test(`"${message}" at click ${at} of five throws a TypeError naming it`, () => {
                const batch = mixed(',').slice(0, 4);
                batch.splice(at, 0, click());
                assert.throws(() => engine.clicks(batch, ','), { name: 'TypeError', message });
            });
        }
    }
    for (const [first, second] of [[0, 1], [1, 0], [2, 0]]) {
        test(`of "${faults[first].message}" and then "${faults[second].message}", the first is named`, () => {
            const batch = [clickOf('speed', tuner, 0, ','), faults[first].click(), faults[second].click()];
            assert.throws(() => engine.clicks(batch, ','), { name: 'TypeError', message: faults[first].message });
        });
    }
});

describe('one field text read alone', () => {
    // The text goes in the rpm field of a click that is right otherwise: that click's failure, or
    // none where the text is a number or empty.
    const cases = [
        { text: 'abc', separator: ',', fails: true },
        { text: '1E400', separator: ',', fails: true },  // beyond the double range: an overflow
        { text: '4.1', separator: ',', fails: true },
        { text: '4,1', separator: '.', fails: true },
        { text: 'é\ud800😀', separator: ',', fails: true },
        { text: '', separator: ',', fails: false },
        { text: ' 8000', separator: ',', fails: false },
        { text: '8000,5', separator: ',', fails: false },
        { text: '1E-400', separator: '.', fails: false },  // below the double range: 0
    ];
    for (const { text, separator, fails } of cases) {
        test(`${JSON.stringify(text)} with "${separator}" reads as a click reads it`, () => {
            const click = clickOf('speed', ['', 'RPM', '10', '44', '4,1', '2,15'], 0, separator);
            click.texts[1] = text;
            const outcome = engine.click(click.calculator, click.texts, click.selector, separator);
            assert.equal(outcome.kind === 'failure', fails);
            assert.deepEqual(engine.readField(text, separator), fails ? outcome : null);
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
