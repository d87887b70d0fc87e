// What a phone asks of the page: a sign typed with a decimal keypad's keys only, a link that
// stays within what the page reads back however long a field's text, the share button where
// there is no address bar, and a tyre size read as written on the tyre.
import assert from 'node:assert/strict';
import { calcButton, calculatorNamed, engine, fieldSelector, tabCalculators } from '../reference.mjs';
import { fill, read, settles, textSettles, valueSettles } from '../user.mjs';

const fragmentLimit = 4000;
const speed = calculatorNamed('speed');
const portTiming = calculatorNamed('portTiming');

// Every field that can be negative has a sign control: its typical values reach below zero.
const signedFields = tabCalculators.flatMap((calculator) => calculator.fields
    .filter((field) => field.typical[0] < 0).map((field) => ({ calculator, field })));

// The texts a tuner types on a keypad of digits and a separator, and what the sign control makes
// of them, once and twice.
const signs = [
    { typed: '0.5', once: '-0.5', twice: '0.5' },
    { typed: '', once: '-', twice: '' },
];

// The desktop's long texts: the error box's hardening text, and the pastes that made every
// keystroke slow when the whole text went into the address.
const hardeningText = '12a '.repeat(8192).slice(0, 32767);
const longTexts = [
    { name: 'the 32,767 characters of the desktop\'s hardening tests', text: hardeningText },
    { name: 'a paste of 3,000,000 characters', text: '9'.repeat(3_000_000) },
];

// Sets a field's text as a paste does, in one input event: typing it would take an hour.
const paste = (page, selector, text) => page.evaluate((s, value) => {
    const input = document.querySelector(s);
    input.value = value;
    input.dispatchEvent(new Event('input', { bubbles: true }));
}, selector, text);

const addressLength = (page) => read(page, () => location.hash.length - 1);
const shareNote = (page) => read(page, () => {
    const note = document.querySelector('#share-note');
    return note.hidden ? null : note.textContent;
});

export const title = 'phone';

export const scenarios = [
    {
        name: 'every deck field has a sign control',
        async run() {
            const decks = tabCalculators.flatMap((calculator) => calculator.fields.filter((field) => field.key === 'deck')
                .map((field) => ({ calculator, field })));
            assert.ok(decks.length > 0);
            assert.deepEqual(decks.filter((deck) => !signedFields.some((s) => s.calculator === deck.calculator && s.field === deck.field)), []);
        },
    },
    ...signedFields.flatMap(({ calculator, field }) => signs.map(({ typed, once, twice }) => ({
        name: `${calculator.name}: the sign control turns ${JSON.stringify(typed)} typed into ${field.key} into ${JSON.stringify(once)} and back`,
        async run(session, t) {
            const page = await session.open(t, `#page=${calculator.name}`);
            const box = fieldSelector(calculator, field);
            await fill(page, box, typed);
            await page.click(`${box}-sign`);
            await valueSettles(page, box, once);
            // The address follows, as it does for typing.
            await settles(page, true, (s, v) => new URLSearchParams(location.hash.slice(1)).get(s) === v, field.key, once);
            await page.click(`${box}-sign`);
            await valueSettles(page, box, twice);
        },
    }))),
    {
        name: 'a negative deck made with the sign control computes as typed with a minus',
        async run(session, t) {
            const page = await session.open(t, '#page=portTiming&timing=&portHeight=27&deck=&select=timing');
            const deck = portTiming.fields.find((f) => f.key === 'deck');
            await fill(page, fieldSelector(portTiming, deck), '0.5');
            await page.click(`${fieldSelector(portTiming, deck)}-sign`);
            await page.click(calcButton(portTiming));
            const expected = engine.click(engine.calculators.indexOf(portTiming), ['', '27', '-0.5', '38', '85'], 0, '.');
            assert.equal(expected.kind, 'write');
            await valueSettles(page, fieldSelector(portTiming, portTiming.fields[0]), expected.text);
        },
    },
    ...longTexts.map(({ name, text }) => ({
        name: `${name} in a field: the link leaves it out, says so, and keeps the rest`,
        async run(session, t) {
            const page = await session.open(t, '#page=speed&select=speed');
            await fill(page, fieldSelector(speed, speed.fields[1]), '8000');
            await paste(page, fieldSelector(speed, speed.fields[3]), text);
            // A keystroke more, typed as a user types it.
            await page.type(fieldSelector(speed, speed.fields[3]), '1');
            await settles(page, true, () => location.hash.length > 1);
            assert.ok(await addressLength(page) <= fragmentLimit, `the fragment holds ${await addressLength(page)} characters`);
            const kept = new URLSearchParams((await page.url()).split('#')[1]);
            assert.equal(kept.get('rpm'), '8000');
            assert.equal(kept.get('rearSprocket'), null);
            assert.equal(kept.get('select'), 'speed');
            assert.equal(await shareNote(page), 'Too long to share: the link leaves out the text of Rear sprkt.');
            // Emptied again, the field is back in the link and the note goes.
            await fill(page, fieldSelector(speed, speed.fields[3]), '44');
            await settles(page, '44', () => new URLSearchParams(location.hash.slice(1)).get('rearSprocket'));
            assert.equal(await shareNote(page), null);
        },
    })),
    {
        name: 'the share button hands the link on with no address bar to copy it from',
        async run(session, t) {
            const page = await session.open(t, '#page=speed&rpm=8000');
            // The system's share sheet cannot be answered by a test: the page falls back as a
            // browser without one does.
            await page.evaluate(() => { Object.defineProperty(navigator, 'share', { value: undefined }); });
            await page.click('#share');
            const address = await page.url();
            await settles(page, true, (url) => {
                const field = document.querySelector('#share-link');
                return document.querySelector('#status').textContent === 'The link to this setup is copied.'
                    || (!field.hidden && field.value === url && document.activeElement === field);
            }, address);
        },
    },
    ...[
        { size: '120/90-18', circumference: '2.115' },
        { size: '2.75-17 41P', circumference: '1.795' },
    ].map(({ size, circumference }) => ({
        name: `the tyre size ${size} writes its circumference into Circum`,
        async run(session, t) {
            const page = await session.open(t, '#page=speed');
            await fill(page, '#speed-tyreSize', size);
            await page.press('Enter');
            await valueSettles(page, '#speed-circumference', circumference);
            await settles(page, circumference, () => new URLSearchParams(location.hash.slice(1)).get('circumference'));
        },
    })),
    {
        name: 'a tyre size the page cannot read is said so and changes nothing',
        async run(session, t) {
            const page = await session.open(t, '#page=speed');
            await fill(page, '#speed-tyreSize', '120-70');
            await page.press('Enter');
            await textSettles(page, '#speed-tyreSize-message', 'Not a tyre size: write it as on the tyre, e.g. 120/70-12 or 2.75-17.');
            await valueSettles(page, '#speed-circumference', '2.15');
            // Enter in the box computes nothing on the page.
            await valueSettles(page, fieldSelector(speed, speed.fields[0]), '');
        },
    },
];

