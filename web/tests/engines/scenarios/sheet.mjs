// The engine sheet as a tuner works it: a whole engine typed on a phone; every figure equal to
// one click of a calculator on the texts the sheet shows (on the page's own tabs where the
// calculator has one); a text that is no number marked where it was typed; the ignition advance
// in mm and in degrees; the sign control on the deck; and the sheet in its address.
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { calcButton, calculatorNamed, engine } from '../reference.mjs';
import { openPage } from '../session.mjs';
import { fill, read, settles, shownTabSettles, textSettles, valueSettles } from '../user.mjs';

// One cylinder, in the form's order: the exhaust, boost and intake given by their heights, the
// transfer by its timing and a target equal to it, so that its raise is 0.
const wholeEngine = {
    bore: '54', stroke: '54.5', rod: '110', deck: '0.3', headVolume: '11.5',
    exhaustHeight: '26', exhaustTiming: '', exhaustTarget: '190',
    transferHeight: '', transferTiming: '124', transferTarget: '124',
    boostHeight: '38.5', boostTiming: '', boostTarget: '126',
    intakeHeight: '70', pistonLength: '46', intakeTiming: '', intakeTarget: '140',
    rpm: '6300', waveSpeed: '518.16',
    ignitionDrop: '1.8', ignitionAngle: '',
};
const sheetAddress = (texts) => `#${new URLSearchParams({ page: 'engineSheet', ...texts })}`;
const input = (key) => `#engineSheet-${key}`;

// What the sheet shows: every input's text, which are marked invalid, every message line that
// says something, and every figure cell's text, by the figure's name.
const sheetState = () => {
    const panel = document.querySelector('#panel-engineSheet');
    const figurePrefix = 'engineSheet-figure-';
    return {
        inputs: Object.fromEntries([...panel.querySelectorAll('input[type=text]')].map((i) => [i.id, i.value])),
        invalid: [...panel.querySelectorAll('[aria-invalid=true]')].map((i) => i.id),
        messages: Object.fromEntries([...panel.querySelectorAll('.field-message')].filter((m) => m.textContent !== '')
            .map((m) => [m.id, m.textContent])),
        figures: Object.fromEntries([...panel.querySelectorAll(`[id^=${figurePrefix}]`)]
            .map((cell) => [cell.id.slice(figurePrefix.length), cell.textContent])),
    };
};

// Waits until what the sheet shows, cut down by `part` under Node, is the expected, then asserts it.
async function sheetSettles(page, expected, part = (state) => state) {
    const deadline = Date.now() + 5_000;
    let actual = part(await read(page, sheetState));
    while (!isDeepStrictEqual(actual, expected) && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        actual = part(await read(page, sheetState));
    }
    assert.deepEqual(actual, expected);
}

// A figure's text without its unit, as a calculator's field takes it.
const bare = (shown) => shown.replace(/^opens (\S+)\u00b0 .*$/, '$1').replace(/( mm| cc|\u00b0|:1)$/, '');

// The library writes a value of 0 as an empty text; the sheet shows it as 0.
const shownText = (text) => (text === '' ? '0' : text);

// The text one click of the named calculator writes into `gives`, the fields' texts given by key.
function clickText(name, texts, gives) {
    const calculator = calculatorNamed(name);
    const keys = calculator.fields.map((field) => field.key);
    for (const key of [...Object.keys(texts), gives]) assert.ok(keys.includes(key), `${name} has no field ${key}`);
    const selector = calculator.selectors.indexOf(keys.indexOf(gives));
    const outcome = engine.click(engine.calculators.indexOf(calculator), keys.map((key) => texts[key] ?? ''), selector, '.');
    assert.equal(outcome.kind, 'write', `${name} on ${JSON.stringify(texts)}: ${outcome.message}`);
    return outcome.text;
}

// The message a calculator gives for a field text that is no number.
function readingMessage(text) {
    const swept = calculatorNamed('sweptVolume');
    const outcome = engine.click(engine.calculators.indexOf(swept), [text, '38', ''], 0, '.');
    assert.equal(outcome.kind, 'failure');
    return outcome.message;
}

// Where a click's field text comes from: an input's text, or a figure's as the sheet shows it.
const typed = (key) => ({ key });
const shown = (figure) => ({ figure });

const mm = (text) => `${text} mm`;
const degrees = (text) => `${text}\u00b0`;
const ratio = (text) => `${text}:1`;

// The figures of the calculators that have a tab, computed again with that tab: the geometry the
// tab shares with the sheet, then for each figure the port's field given and the one computed.
const tabChecks = [
    {
        calculator: 'portTiming',
        port: ['timing', 'portHeight'],
        geometry: { deck: typed('deck'), stroke: typed('stroke'), connectingRod: typed('rod') },
        figures: [
            { figure: 'exhaustTiming', given: { portHeight: typed('exhaustHeight') }, gives: 'timing', phrase: degrees },
            { figure: 'exhaustTargetHeight', given: { timing: typed('exhaustTarget') }, gives: 'portHeight', phrase: mm },
            { figure: 'transferHeight', given: { timing: typed('transferTiming') }, gives: 'portHeight', phrase: mm },
            { figure: 'boostTiming', given: { portHeight: typed('boostHeight') }, gives: 'timing', phrase: degrees },
        ],
    },
    {
        calculator: 'intakeTiming',
        port: ['timing', 'intakeHeight'],
        geometry: { pistonLength: typed('pistonLength'), deck: typed('deck'), stroke: typed('stroke'), connectingRod: typed('rod') },
        figures: [
            { figure: 'intakeTiming', given: { intakeHeight: typed('intakeHeight') }, gives: 'timing', phrase: degrees },
            { figure: 'intakeTargetHeight', given: { timing: typed('intakeTarget') }, gives: 'intakeHeight', phrase: mm },
        ],
    },
];

// The other figures, each one click under Node. drop0 and the transfer's raise are 0, which the
// library writes as an empty text.
const cylinder = { stroke: typed('stroke'), rod: typed('rod') };
const clickChecks = [
    { figure: 'sweptVolume', calculator: 'sweptVolume', texts: { bore: typed('bore'), stroke: typed('stroke') }, phrase: (t) => `${t} cc` },
    {
        figure: 'geometricRatio', calculator: 'geometricCompression', phrase: ratio,
        texts: { bore: typed('bore'), stroke: typed('stroke'), headVolume: typed('headVolume') },
    },
    {
        figure: 'trappedRatio', calculator: 'trappedCompression', phrase: ratio,
        texts: { bore: typed('bore'), deck: typed('deck'), exhaustHeight: typed('exhaustHeight'), headVolume: typed('headVolume') },
    },
    {
        figure: 'blowdown', calculator: 'blowdown', phrase: degrees,
        texts: { exhaustTiming: shown('exhaustTiming'), transferTiming: shown('transferTiming') },
    },
    {
        figure: 'tunedLength', calculator: 'tunedPipe', phrase: mm,
        texts: { exhaustTiming: shown('exhaustTiming'), rpm: typed('rpm'), waveSpeed: typed('waveSpeed') },
    },
    {
        figure: 'exhaustFromDeadCentre', calculator: 'portAngles', gives: 'fromDeadCentre', texts: { timing: shown('exhaustTiming') },
        phrase: (t) => `opens ${t}\u00b0 BBDC, closes ${t}\u00b0 ABDC`,
    },
    {
        figure: 'intakeFromDeadCentre', calculator: 'portAngles', gives: 'fromDeadCentre', texts: { timing: shown('intakeTiming') },
        phrase: (t) => `opens ${t}\u00b0 BTDC, closes ${t}\u00b0 ATDC`,
    },
    {
        figure: 'exhaustRaise', calculator: 'portRaise', gives: 'raise', phrase: mm,
        texts: { portHeight: typed('exhaustHeight'), targetHeight: shown('exhaustTargetHeight') },
    },
    {
        figure: 'transferRaise', calculator: 'portRaise', gives: 'raise', phrase: mm,
        texts: { portHeight: shown('transferHeight'), targetHeight: shown('transferTargetHeight') },
    },
    ...[0, 90, 180].flatMap((angle) => [
        {
            figure: `drop${angle}`, calculator: 'pistonPosition', gives: 'pistonDrop', phrase: String,
            texts: { ...cylinder, crankAngle: { text: String(angle) } },
        },
        // The crown reaches a port's edge at this angle after TDC when the port opens for 360 - 2 angle.
        {
            figure: `belowTop${angle}`, calculator: 'portTiming', gives: 'portHeight', phrase: String,
            texts: { timing: { text: String(360 - 2 * angle) }, deck: typed('deck'), stroke: typed('stroke'), connectingRod: typed('rod') },
        },
    ]),
];

// The field texts of a check, read off the sheet's state.
const textsFrom = (state, sources) => Object.fromEntries(Object.entries(sources).map(([key, source]) => {
    if ('text' in source) return [key, source.text];
    if ('key' in source) return [key, state.inputs[`engineSheet-${source.key}`]];
    return [key, bare(state.figures[source.figure])];
}));

// Whether the figures are all there: none empty, a dash or a message.
const missingFigures = () => [...document.querySelectorAll('#panel-engineSheet [id^=engineSheet-figure-]')]
    .filter((cell) => ['', '\u2013'].includes(cell.textContent.trim()) || cell.classList.contains('failed')).map((cell) => cell.id);

// What a phone asks of the filled sheet: no sideways scrolling, no box whose text runs out of it
// sideways (a text field scrolls its own text), and inputs and the sign control of 44 pixels or
// more.
const phoneLayout = () => {
    const panel = document.querySelector('#panel-engineSheet');
    return {
        sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
        overflowing: [...panel.querySelectorAll(':not(input)')].filter((n) => n.checkVisibility() && n.scrollWidth > n.clientWidth + 1
            && n.clientWidth > 0).map((n) => n.id || n.className || n.tagName),
        small: [...panel.querySelectorAll('input[type=text], button')].filter((n) => {
            const { width: w, height: h } = n.getBoundingClientRect();
            return w < 44 || h < 44;
        }).map((n) => n.id),
    };
};

const hostileFragments = [
    {
        name: 'markup in a value', fragment: '#page=engineSheet&bore=<img src=x onerror=alert(1)>&stroke=38',
        inputs: { bore: '<img src=x onerror=alert(1)>', stroke: '38' },
        invalid: ['bore'],
    },
    {
        name: 'broken escapes', fragment: '#page=engineSheet&bore=45&stroke=%E0%A4%A&%%',
        inputs: { bore: '45', stroke: '\ufffd%A' },
        invalid: ['stroke'],
    },
    {
        name: 'foreign keys', fragment: '#page=engineSheet&__proto__=1&constructor=2&select=bore&toString=3&bore=45',
        inputs: { bore: '45', stroke: '38' },
        invalid: [],
    },
    // The pair cut at the reader's limit is not read: stroke keeps the text it starts with.
    {
        name: 'a value over the 4000-character limit', fragment: `#page=engineSheet&bore=45&stroke=${'9'.repeat(5000)}`,
        inputs: { bore: '45', stroke: '38' },
        invalid: [],
    },
    // The sheet's first texts: the library's.
    { name: 'the page and nothing else', fragment: '#page=engineSheet', inputs: { bore: '40', stroke: '38' }, invalid: [] },
];

export const title = 'engine sheet';

export const scenarios = [
    ...['light', 'dark'].map((colorScheme) => ({
        name: `a whole engine typed on a 360-pixel phone, ${colorScheme}: every figure, nothing sideways, targets of 44 pixels`,
        needs: colorScheme === 'dark' ? ['viewport', 'colorScheme'] : ['viewport'],
        async run(session, t) {
            const page = await session.newPage(t, { width: 360, height: 740, colorScheme });
            await openPage(page, new URL('#page=engineSheet', session.server.url).href);
            assert.equal(await read(page, () => matchMedia('(prefers-color-scheme: dark)').matches), colorScheme === 'dark');
            for (const [key, text] of Object.entries(wholeEngine)) await fill(page, input(key), text);
            await settles(page, [], missingFigures);
            assert.deepEqual(await read(page, phoneLayout), { sideways: false, overflowing: [], small: [] });
        },
    })),
    {
        name: 'figures of the tab calculators equal CALC! on the Transfer / Exhaust and Intake tabs with the texts the sheet shows',
        async run(session, t) {
            const page = await session.open(t, sheetAddress(wholeEngine));
            await settles(page, [], missingFigures);
            const state = await read(page, sheetState);
            for (const { calculator: name, port, geometry, figures } of tabChecks) {
                const calculator = calculatorNamed(name);
                const field = (key) => `#${name}-${key}`;
                await page.click(`#tab-${name}`);
                for (const [key, text] of Object.entries(textsFrom(state, geometry))) await fill(page, field(key), text);
                for (const { figure, given, gives, phrase } of figures) {
                    const texts = textsFrom(state, given);
                    // The port's two fields: the one the sheet takes, and the one CALC! fills.
                    for (const key of port) await fill(page, field(key), texts[key] ?? '');
                    await page.click(`${field(gives)}-select`);
                    await page.click(calcButton(calculator));
                    // The field's text in the figure's phrase, as the sheet would show it.
                    const [head, tail] = phrase('\0').split('\0');
                    await settles(page, state.figures[figure], (s, h, e) => {
                        const written = document.querySelector(s).value;
                        return h + (written === '' ? '0' : written) + e;
                    }, field(gives), head, tail).catch((error) => {
                        error.message = `${figure} on the sheet against ${name}'s CALC!: ${error.message}`;
                        throw error;
                    });
                }
            }
        },
    },
    {
        name: 'the other figures equal one click of their calculator on the texts the sheet shows; an empty text shows as 0',
        async run(session, t) {
            const page = await session.open(t, sheetAddress(wholeEngine));
            await settles(page, [], missingFigures);
            const state = await read(page, sheetState);
            // The address's keys put every text where it belongs; the advance in degrees is computed.
            const given = Object.entries(wholeEngine).filter(([key]) => key !== 'ignitionAngle');
            assert.deepEqual(given.map(([key]) => [key, state.inputs[`engineSheet-${key}`]]), given);
            const expected = {};
            const libraryTexts = [];
            for (const { figure, calculator, texts, gives = figure, phrase } of clickChecks) {
                const text = clickText(calculator, textsFrom(state, texts), gives);
                libraryTexts.push(text);
                expected[figure] = phrase(shownText(text));
            }
            // The fixture reaches the library's empty text for 0.
            assert.ok(libraryTexts.includes(''));
            assert.deepEqual(Object.fromEntries(Object.keys(expected).map((figure) => [figure, state.figures[figure]])), expected);
        },
    },
    {
        name: 'a field that is no number is marked with the program\'s message, the figures that do not need it stay, and mending it clears the mark',
        async run(session, t) {
            const page = await session.open(t, sheetAddress(wholeEngine));
            await settles(page, [], missingFigures);
            const before = (await read(page, sheetState)).figures;
            await fill(page, input('bore'), 'abc');
            await settles(page, 'true', () => document.querySelector('#engineSheet-bore').getAttribute('aria-invalid'));
            const marked = await read(page, sheetState);
            assert.deepEqual(marked.invalid, ['engineSheet-bore']);
            assert.deepEqual(marked.messages, { 'engineSheet-bore-message': readingMessage('abc') });
            // What the bore feeds shows a dash; the rest stays as it was.
            // (Sorted: WebKit's driver hands objects back with their keys in an order of its own.)
            const needsBore = ['geometricRatio', 'sweptVolume', 'trappedRatio'];
            assert.deepEqual(Object.keys(marked.figures).filter((name) => marked.figures[name] !== before[name]).sort(), needsBore);
            assert.deepEqual(needsBore.map((name) => marked.figures[name]), needsBore.map(() => '\u2013'));
            await fill(page, input('bore'), wholeEngine.bore);
            await sheetSettles(page, { invalid: [], messages: {}, figures: before },
                               ({ invalid, messages, figures }) => ({ invalid, messages, figures }));
        },
    },
    {
        name: 'the ignition advance typed in mm is written in degrees, and typed in degrees is written in mm',
        async run(session, t) {
            const cylinderTexts = { stroke: '54.5', rod: '110' };
            const page = await session.open(t, sheetAddress(cylinderTexts));
            await fill(page, input('ignitionDrop'), '1.8');
            await valueSettles(page, input('ignitionAngle'), clickText('pistonPosition', { ...cylinderTexts, pistonDrop: '1.8' }, 'crankAngle'));
            await fill(page, input('ignitionAngle'), '20');
            await valueSettles(page, input('ignitionDrop'), clickText('pistonPosition', { ...cylinderTexts, crankAngle: '20' }, 'pistonDrop'));
            // The degrees stay as typed when the cylinder changes; the mm follow.
            await fill(page, input('stroke'), '50');
            await valueSettles(page, input('ignitionDrop'), clickText('pistonPosition', { stroke: '50', rod: '110', crankAngle: '20' }, 'pistonDrop'));
            await valueSettles(page, input('ignitionAngle'), '20');
        },
    },
    {
        name: 'the sign control turns a deck of 0.5 into -0.5, and the figures follow',
        async run(session, t) {
            const texts = { bore: '54', stroke: '54.5', rod: '110', headVolume: '11.5', exhaustHeight: '26' };
            const page = await session.open(t, sheetAddress(texts));
            const deck = '-0.5';
            await fill(page, input('deck'), '0.5');
            await page.click(`${input('deck')}-sign`);
            await valueSettles(page, input('deck'), deck);
            const trapped = clickText('trappedCompression', { bore: '54', deck, exhaustHeight: '26', headVolume: '11.5' }, 'trappedRatio');
            await textSettles(page, '#engineSheet-figure-trappedRatio', ratio(trapped));
            const timing = clickText('portTiming', { portHeight: '26', deck, stroke: '54.5', connectingRod: '110' }, 'timing');
            await textSettles(page, '#engineSheet-figure-exhaustTiming', degrees(timing));
            await settles(page, deck, () => new URLSearchParams(location.hash.slice(1)).get('deck'));
        },
    },
    {
        name: 'a typed sheet comes back whole from its address, the ignition advance typed in degrees kept',
        async run(session, t) {
            const page = await session.open(t, '#page=engineSheet');
            // A port by its timing, a negative deck, a text that is no number with characters
            // the address escapes, and the advance in degrees.
            const typedTexts = {
                stroke: '54.5', rod: '110', deck: '-0.2', exhaustTiming: '186', transferHeight: '41',
                boostTarget: '1&=#%+\u00fc', intakeHeight: '66', pistonLength: '45', ignitionAngle: '22',
            };
            for (const [key, text] of Object.entries(typedTexts)) await fill(page, input(key), text);
            await valueSettles(page, input('ignitionDrop'), clickText('pistonPosition', { stroke: '54.5', rod: '110', crankAngle: '22' }, 'pistonDrop'));
            const state = await read(page, sheetState);
            assert.deepEqual(state.invalid, ['engineSheet-boostTarget']);
            const address = new URL(await page.url());
            assert.equal(address.search, '');
            // Under the sheet's keys, the advance computed from the other left empty.
            const pairs = new URLSearchParams(address.hash.slice(1));
            assert.deepEqual(Object.keys(typedTexts).map((key) => [key, pairs.get(key)]), Object.entries(typedTexts));
            assert.equal(pairs.get('ignitionDrop'), '');

            const other = await session.open(t, address.hash);
            await shownTabSettles(other, 'engineSheet');
            await sheetSettles(other, state);
        },
    },
    ...hostileFragments.map((c) => ({
        name: `a sheet fragment with ${c.name} restores what it can`,
        async run(session, t) {
            const server = await session.serve(t, undefined, { scripts: ['report-problems.js'], serviceWorker: false });
            const page = await session.open(t, c.fragment, { server });
            await shownTabSettles(page, 'engineSheet');
            const { bore, stroke } = c.inputs;
            await sheetSettles(page, {
                inputs: c.inputs,
                invalid: c.invalid.map((key) => `engineSheet-${key}`),
                messages: Object.fromEntries(c.invalid.map((key) => [`engineSheet-${key}-message`, readingMessage(c.inputs[key])])),
                // The sheet computes what it can.
                sweptVolume: c.invalid.length > 0 ? '\u2013' : `${clickText('sweptVolume', { bore, stroke }, 'sweptVolume')} cc`,
            }, ({ inputs, invalid, messages, figures }) => ({
                inputs: Object.fromEntries(Object.keys(c.inputs).map((key) => [key, inputs[`engineSheet-${key}`]])),
                invalid, messages, sweptVolume: figures.sweptVolume,
            }));
            assert.deepEqual(await read(page, () => [document.querySelectorAll('script:not([src]), img').length,
                                                     window.pageProblems]), [0, []]);
        },
    })),
];
