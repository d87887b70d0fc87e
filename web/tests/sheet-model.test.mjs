// The engine sheet's figures: each is one click of a library calculator on the texts the sheet
// shows, an input that is no number fails alone, and a figure that cannot be had is missing
// without disturbing the others.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { loadBuiltEngine, siteModule } from './built-site.mjs';

const { SheetModel, givenInputs } = await siteModule('sheet-model.js');

let engine;
let model;
before(async () => {
    engine = await loadBuiltEngine();
    model = new SheetModel(engine);
});

const ports = ['exhaust', 'transfer', 'boost', 'intake'];
const angles = Array.from({ length: 181 }, (_, angle) => angle);
const portFigures = (portList, kinds) => portList.flatMap((port) => kinds.map((kind) => `${port}${kind}`));
const tableFigures = angles.flatMap((angle) => [`drop${angle}`, `belowTop${angle}`]);
// Every figure the sheet has; an input of the same name stands in for it when given.
const allFigures = [
    'sweptVolume', ...portFigures(ports, ['Timing', 'Height', 'FromDeadCentre', 'TargetHeight', 'Raise']),
    'blowdown', 'trappedRatio', 'geometricRatio', 'tunedLength', 'ignitionAngle', 'ignitionDrop', ...tableFigures,
];

// What each figure is: the calculator whose one click gives it, the field it fills, and the text
// each other field takes: the shown text of the input or figure named, or a text of its own.
// Every field left out is empty.
const cylinder = { deck: 'deck', stroke: 'stroke', connectingRod: 'rod' };
const figureKinds = [
    { pattern: /^sweptVolume$/, calculator: 'sweptVolume', fills: 'sweptVolume', texts: () => ({ bore: 'bore', stroke: 'stroke' }) },
    { pattern: /^(exhaust|transfer|boost)Timing$/, calculator: 'portTiming', fills: 'timing',
      texts: ([, port]) => ({ portHeight: `${port}Height`, ...cylinder }) },
    { pattern: /^(exhaust|transfer|boost)Height$/, calculator: 'portTiming', fills: 'portHeight',
      texts: ([, port]) => ({ timing: `${port}Timing`, ...cylinder }) },
    { pattern: /^(exhaust|transfer|boost)TargetHeight$/, calculator: 'portTiming', fills: 'portHeight',
      texts: ([, port]) => ({ timing: `${port}Target`, ...cylinder }) },
    // The intake's edge is its bottom edge, opened by the piston skirt.
    { pattern: /^intakeTiming$/, calculator: 'intakeTiming', fills: 'timing',
      texts: () => ({ intakeHeight: 'intakeHeight', pistonLength: 'pistonLength', ...cylinder }) },
    { pattern: /^intakeHeight$/, calculator: 'intakeTiming', fills: 'intakeHeight',
      texts: () => ({ timing: 'intakeTiming', pistonLength: 'pistonLength', ...cylinder }) },
    { pattern: /^intakeTargetHeight$/, calculator: 'intakeTiming', fills: 'intakeHeight',
      texts: () => ({ timing: 'intakeTarget', pistonLength: 'pistonLength', ...cylinder }) },
    { pattern: /^(\w+)FromDeadCentre$/, calculator: 'portAngles', fills: 'fromDeadCentre',
      texts: ([, port]) => ({ timing: `${port}Timing` }) },
    { pattern: /^(\w+)Raise$/, calculator: 'portRaise', fills: 'raise',
      texts: ([, port]) => ({ portHeight: `${port}Height`, targetHeight: `${port}TargetHeight` }) },
    { pattern: /^blowdown$/, calculator: 'blowdown', fills: 'blowdown',
      texts: () => ({ exhaustTiming: 'exhaustTiming', transferTiming: 'transferTiming' }) },
    { pattern: /^trappedRatio$/, calculator: 'trappedCompression', fills: 'trappedRatio',
      texts: () => ({ bore: 'bore', deck: 'deck', exhaustHeight: 'exhaustHeight', headVolume: 'headVolume' }) },
    { pattern: /^geometricRatio$/, calculator: 'geometricCompression', fills: 'geometricRatio',
      texts: () => ({ bore: 'bore', stroke: 'stroke', headVolume: 'headVolume' }) },
    { pattern: /^tunedLength$/, calculator: 'tunedPipe', fills: 'tunedLength',
      texts: () => ({ exhaustTiming: 'exhaustTiming', rpm: 'rpm', waveSpeed: 'waveSpeed' }) },
    { pattern: /^ignitionAngle$/, calculator: 'pistonPosition', fills: 'crankAngle',
      texts: () => ({ stroke: 'stroke', rod: 'rod', pistonDrop: 'ignitionDrop' }) },
    { pattern: /^ignitionDrop$/, calculator: 'pistonPosition', fills: 'pistonDrop',
      texts: () => ({ stroke: 'stroke', rod: 'rod', crankAngle: 'ignitionAngle' }) },
    { pattern: /^drop(\d+)$/, calculator: 'pistonPosition', fills: 'pistonDrop',
      texts: ([, angle]) => ({ stroke: 'stroke', rod: 'rod', crankAngle: { text: angle } }) },
    // The crown reaches, at this angle after TDC, the edge of a port open for 360 - 2 angle.
    { pattern: /^belowTop(\d+)$/, calculator: 'portTiming', fills: 'portHeight',
      texts: ([, angle]) => ({ timing: { text: String(360 - 2 * Number(angle)) }, ...cylinder }) },
];

/**
 * What the sheet must show for a figure, from the texts it shows for the others: missing where a
 * text it takes is not there, else the outcome of that one click, its empty text for 0 shown as 0.
 */
function expectedFigure(name, values, separator) {
    const kinds = figureKinds.filter((k) => k.pattern.test(name));
    assert.equal(kinds.length, 1, `${name} is one figure of the sheet`);
    const [{ pattern, calculator, fills, texts }] = kinds;
    const index = engine.calculators.findIndex((c) => c.name === calculator);
    const fields = engine.calculators[index].fields.map((f) => f.key);
    const sources = texts(name.match(pattern));
    const fieldTexts = fields.map((key) => {
        const source = sources[key];
        if (source === undefined) return '';
        if (typeof source !== 'string') return source.text;
        return values.get(source)?.text;
    });
    if (fieldTexts.includes(undefined)) return { missing: true };
    const selector = engine.calculators[index].selectors.indexOf(fields.indexOf(fills));
    const outcome = engine.click(index, fieldTexts, selector, separator);
    if (outcome.kind === 'failure') return { failure: outcome };
    assert.deepEqual([outcome.kind, outcome.field], ['write', fields.indexOf(fills)], name);
    return { text: outcome.text === '' ? '0' : outcome.text };
}

// The value without the rule that the model keeps beside it.
const shown = (value) => ('text' in value ? { text: value.text } : 'failure' in value ? { failure: value.failure } : value);

/** Computes a sheet from every input's text, as the page takes them. */
function computeSheet(texts, separator, ignitionSource = 'ignitionDrop') {
    const given = givenInputs(new Map(Object.entries(texts)), ignitionSource);
    return { given, values: model.compute(given, separator) };
}

/**
 * Checks every value of a sheet: an input shows its text, or the failure of reading it; every
 * other figure is what its one click gives on the shown texts. Returns the names of the missing.
 */
function checkSheet({ given, values }, separator) {
    assert.deepEqual(new Set(values.keys()), new Set([...allFigures, ...given.keys()]));
    const missing = [];
    for (const [name, value] of values) {
        if (given.has(name)) {
            const failure = engine.readField(given.get(name), separator);
            assert.deepEqual(shown(value), failure ? { failure } : { text: given.get(name) }, name);
        } else {
            assert.deepEqual(shown(value), expectedFigure(name, values, separator), name);
        }
        if ('missing' in value) missing.push(name);
    }
    return missing;
}

const noTargets = portFigures(ports, ['TargetHeight', 'Raise']);
const noBoost = portFigures(['boost'], ['Timing', 'Height', 'FromDeadCentre', 'TargetHeight', 'Raise']);
const moped = {
    bore: '40', stroke: '39,7', rod: '85', deck: '0,6', headVolume: '5,2',
    exhaustHeight: '17,2', transferHeight: '28,4', intakeHeight: '62', pistonLength: '48',
    rpm: '10500', waveSpeed: '510', ignitionDrop: '1,6',
};
const tuned = {
    ...moped, boostHeight: '27,9',
    exhaustTarget: '192', transferTarget: '128,5', boostTarget: '126', intakeTarget: '150',
};

const engines = [
    { name: 'a 50 cc moped given by heights', separator: ',', texts: moped, missing: [...noBoost, ...noTargets] },
    {
        name: 'a moped given by timings, with "."', separator: '.', ignitionSource: 'ignitionAngle',
        texts: {
            bore: '40.3', stroke: '39', rod: '80', deck: '1.1', headVolume: '6', exhaustTiming: '186',
            transferTiming: '124.5', intakeTiming: '142', pistonLength: '50', rpm: '8200', waveSpeed: '505.5',
            ignitionAngle: '17',
        },
        missing: [...noBoost, ...noTargets],
    },
    { name: 'a boost port and a target on every port', separator: ',', texts: tuned, missing: [] },
    {
        name: 'a negative deck: the crown above the top edge at TDC', separator: '.',
        texts: {
            bore: '47.6', stroke: '42', rod: '85', deck: '-0.4', headVolume: '7.5', exhaustHeight: '23',
            transferTiming: '130', boostTiming: '128', intakeHeight: '58', pistonLength: '44', rpm: '12000',
            waveSpeed: '520', exhaustTarget: '196', transferTarget: '132', ignitionDrop: '2.1',
        },
        missing: portFigures(['boost', 'intake'], ['TargetHeight', 'Raise']),
    },
    {
        // A target at TDC on a zero deck puts the edge at the top: a height the library writes as
        // an empty text. The raise takes it as the 0 shown, and no port edge can be there.
        name: 'a zero deck and a target height of 0', separator: ',',
        texts: { ...tuned, deck: '0', exhaustTarget: '360' },
        missing: [], failures: ['exhaustRaise'],
    },
];

describe('every figure is one click on the texts the sheet shows', () => {
    for (const c of engines) {
        test(c.name, () => {
            const sheet = computeSheet(c.texts, c.separator, c.ignitionSource);
            assert.deepEqual(checkSheet(sheet, c.separator).sort(), [...new Set(c.missing)].sort());
            // The figures that end in the error box, and no other: the table is whole.
            const failures = [...sheet.values].filter(([, value]) => 'failure' in value).map(([name]) => name);
            assert.deepEqual(failures, c.failures ?? []);
        });
    }
});

describe('the inputs that count', () => {
    const cases = [
        {
            name: 'a port\'s height wins over its timing, on every port',
            texts: { exhaustHeight: '17', exhaustTiming: '190', transferHeight: '28', transferTiming: '126',
                     boostHeight: '27', boostTiming: '124', intakeHeight: '60', intakeTiming: '140' },
            source: 'ignitionDrop',
            given: { exhaustHeight: '17', transferHeight: '28', boostHeight: '27', intakeHeight: '60' },
        },
        {
            name: 'a timing counts where the height is empty',
            texts: { exhaustHeight: '', exhaustTiming: '190', transferTiming: '126' },
            source: 'ignitionDrop', given: { exhaustTiming: '190', transferTiming: '126' },
        },
        {
            name: 'the ignition advance typed last as a drop',
            texts: { ignitionDrop: '1,6', ignitionAngle: '17' }, source: 'ignitionDrop', given: { ignitionDrop: '1,6' },
        },
        {
            name: 'the ignition advance typed last as an angle',
            texts: { ignitionDrop: '1,6', ignitionAngle: '17' }, source: 'ignitionAngle', given: { ignitionAngle: '17' },
        },
        {
            name: 'empty texts are left out, blanks and texts that are no number kept',
            texts: { bore: '', stroke: ' ', rod: 'abc', deck: '0', exhaustTarget: '' },
            source: 'ignitionDrop', given: { stroke: ' ', rod: 'abc', deck: '0' },
        },
    ];
    for (const c of cases) {
        test(c.name, () => {
            assert.deepEqual(Object.fromEntries(givenInputs(new Map(Object.entries(c.texts)), c.source)), c.given);
        });
    }

    test('a text is read with the separator in force, whatever it read as before', () => {
        for (const [separator, fails] of [[',', false], ['.', true], [',', false]]) {
            const { values } = computeSheet({ rpm: '10500,5' }, separator);
            assert.equal('failure' in values.get('rpm'), fails, separator);
        }
    });
});

describe('what cannot be had stays local', () => {
    const longText = `x${'1'.repeat(2_999_999)}`;
    const notANumber = (text) => `'${text}' is not a valid floating point value`;
    // Each case changes the tuned engine; `failed` inputs show the program's message, the `missing`
    // figures are newly missing, the `changed` ones computed anew, and every other value is the
    // tuned engine's own.
    const cases = [
        {
            name: 'letters in a port height', change: { transferHeight: 'abc' },
            failed: { transferHeight: notANumber('abc') },
            missing: ['transferTiming', 'transferFromDeadCentre', 'transferRaise', 'blowdown'],
        },
        {
            name: 'a head volume beyond the double range', change: { headVolume: '1E400' },
            failed: { headVolume: 'Floating point overflow' }, missing: ['trappedRatio', 'geometricRatio'],
        },
        {
            name: 'the other decimal separator in the rpm', change: { rpm: '10500.5' },
            failed: { rpm: notANumber('10500.5') }, missing: ['tunedLength'],
        },
        {
            name: 'a lone surrogate in the rod: every angle and the table', change: { rod: '8\ud8005' },
            failed: { rod: notANumber('8\ud8005') },
            missing: [...portFigures(ports, ['Timing', 'FromDeadCentre', 'TargetHeight', 'Raise']),
                      'blowdown', 'tunedLength', 'ignitionAngle', ...tableFigures],
        },
        {
            name: 'a bore of 3,000,000 characters', change: { bore: longText },
            failed: { bore: notANumber(longText) }, missing: ['sweptVolume', 'trappedRatio', 'geometricRatio'],
        },
        {
            name: 'a port given by neither height nor timing', change: { transferHeight: '' },
            missing: ['transferTiming', 'transferHeight', 'transferFromDeadCentre', 'transferRaise', 'blowdown'],
        },
        {
            name: 'the intake given by its timing without the piston length',
            change: { intakeHeight: '', pistonLength: '', intakeTiming: '151' },
            missing: ['intakeHeight', 'intakeTargetHeight', 'intakeRaise'],
            changed: ['intakeTiming', 'intakeFromDeadCentre'],
        },
    ];
    for (const c of cases) {
        test(c.name, () => {
            const base = computeSheet(tuned, ',');
            const texts = { ...tuned, ...c.change };
            const sheet = computeSheet(texts, ',');
            assert.deepEqual(checkSheet(sheet, ',').sort(), [...new Set(c.missing)].sort());
            const failed = c.failed ?? {};
            for (const [name, value] of sheet.values) {
                if (name in failed) assert.equal(value.failure?.message, failed[name], name);
                else if (!c.missing.includes(name) && !c.changed?.includes(name)) {
                    assert.deepEqual(shown(value), shown(base.values.get(name)), name);
                }
            }
            for (const name of c.changed ?? []) assert.ok('text' in sheet.values.get(name), name);
        });
    }
});

describe('a figure the library cannot compute', () => {
    const byTimings = { ...tuned, exhaustHeight: '', exhaustTiming: '190' };
    const cases = [
        {
            // The crank throw is half the stroke: no rod shorter than it turns the crank.
            name: 'a rod shorter than half the stroke', change: { rod: '19' },
            failures: { exhaustHeight: 'Invalid floating point operation', drop90: 'Invalid floating point operation' },
            missing: ['exhaustRaise', 'trappedRatio'],
        },
        {
            name: 'a head volume of 0', change: { headVolume: '0' },
            failures: { trappedRatio: 'Invalid floating point operation', geometricRatio: 'Invalid floating point operation' },
            missing: [],
        },
    ];
    for (const c of cases) {
        test(`${c.name} fails in its figures, and what they feed is missing`, () => {
            const sheet = computeSheet({ ...byTimings, ...c.change }, ',');
            const missing = checkSheet(sheet, ',');
            for (const [name, message] of Object.entries(c.failures)) {
                assert.equal(sheet.values.get(name).failure?.message, message, name);
            }
            for (const name of c.missing) assert.ok(missing.includes(name), name);
        });
    }
});
