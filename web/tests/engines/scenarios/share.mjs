// The address holds the open page and its texts in its fragment; opening it restores them. A
// damaged, foreign or overlong fragment restores what it can and never stops the page; one that
// names no page leaves the open page as it is.
import assert from 'node:assert/strict';
import { calcButton, calculatorNamed, fieldSelector, selectorSelector, tabCalculators } from '../reference.mjs';
import { checkedSettles, fill, read, settles, shownTabSettles, valueSettles } from '../user.mjs';

// The reader reads this much of a fragment (after its "#"), and only whole pairs of it.
const fragmentLimit = 4000;

const fieldsOf = (page, calculator) => read(page, (ids) => ids.map((id) => document.querySelector(id).value),
                                            calculator.fields.map((field) => fieldSelector(calculator, field)));

const hostileFragments = [
    { name: 'markup in the page name', fragment: '#page=<img src=x onerror=alert(1)>', tab: 'about' },
    { name: 'markup in a text', fragment: '#page=speed&rpm=<script>alert(1)</script>', tab: 'speed', rpm: '<script>alert(1)</script>' },
    { name: 'broken escapes', fragment: '#page=speed&rpm=%E0%A4%A&%%', tab: 'speed', rpm: '\ufffd%A' },
    { name: 'foreign names', fragment: '#page=__proto__&constructor=1&select=toString', tab: 'about' },
    { name: 'a selector the page does not have', fragment: '#page=speed&select=gearRatio', tab: 'speed' },
    { name: 'no pairs at all', fragment: '#&&&==&', tab: 'about' },
    { name: 'too long: the pairs within 4000 characters', fragment: `#page=speed&rpm=8000&speed=${'9'.repeat(5000)}`,
      tab: 'speed', rpm: '8000', speed: '' },
];

// Fragments whose last pair, speed's text, ends at the reader's limit or one character beyond.
const limitHead = 'page=speed&rpm=8000&speed=';
const limitSpeed = '9'.repeat(fragmentLimit - limitHead.length);
const atTheLimit = [
    { name: 'ends exactly at the limit: its last pair is read', fragment: `#${limitHead}${limitSpeed}`, speed: limitSpeed },
    { name: 'is one character over: its last pair is cut', fragment: `#${limitHead}${limitSpeed}9`, speed: '' },
];

export const title = 'shared address';

export const scenarios = [
    {
        name: 'a setup comes back whole from its address',
        async run(session, t) {
            const odd = ' 1,5E3 & = # % + ü \ud83d\ude00 ';
            const intake = calculatorNamed('intakeTiming');
            const page = await session.open(t);
            await page.click('#tab-intakeTiming');
            await fill(page, '#intakeTiming-pistonLength', odd);
            await fill(page, '#intakeTiming-deck', '0,5');
            await page.click('#intakeTiming-intakeHeight-select');
            const texts = await fieldsOf(page, intake);
            assert.deepEqual(texts, ['', '', odd, '0,5', '38', '85']);
            const address = new URL(await page.url());
            assert.equal(address.search, '');

            const other = await session.open(t, address.hash);
            await shownTabSettles(other, 'intakeTiming');
            assert.deepEqual(await fieldsOf(other, intake), texts);
            await checkedSettles(other, '#intakeTiming-intakeHeight-select');
        },
    },
    ...tabCalculators.map((calculator) => {
        const first = calculator.fields[calculator.selectors[0]];
        return {
            name: `${calculator.name}: an address with its first selector ticked restores it ticked`,
            async run(session, t) {
                const page = await session.open(t, `#page=${calculator.name}&select=${first.key}`);
                await shownTabSettles(page, calculator.name);
                await checkedSettles(page, selectorSelector(calculator, first));
            },
        };
    }),
    ...atTheLimit.map(({ name, fragment, speed }) => ({
        name: `a fragment that ${name}`,
        async run(session, t) {
            const page = await session.open(t, fragment);
            await shownTabSettles(page, 'speed');
            await valueSettles(page, '#speed-rpm', '8000');
            await valueSettles(page, '#speed-speed', speed);
        },
    })),
    ...hostileFragments.map((c) => ({
        name: `a fragment with ${c.name} restores what it can`,
        async run(session, t) {
            const server = await session.serve(t, undefined, { scripts: ['report-problems.js'], serviceWorker: false });
            const page = await session.open(t, c.fragment, { server });
            await shownTabSettles(page, c.tab);
            if ('rpm' in c) await valueSettles(page, '#speed-rpm', c.rpm);
            if ('speed' in c) await valueSettles(page, '#speed-speed', c.speed);
            assert.deepEqual(await read(page, () => [document.querySelectorAll('script:not([src]), img').length,
                                                     window.pageProblems]), [0, []]);
        },
    })),
    {
        name: 'editing the address opens the setup it names',
        async run(session, t) {
            const page = await session.open(t);
            await page.evaluate(() => { location.hash = 'page=portWidth&bore=45'; });
            await shownTabSettles(page, 'portWidth');
            await valueSettles(page, '#portWidth-bore', '45');
        },
    },
    {
        name: 'a fragment that names no page leaves the open page as it is',
        async run(session, t) {
            const page = await session.open(t, '#page=intakeTiming&deck=1');
            await page.evaluate(() => { location.hash = 'rpm=1'; });
            // The page answers the change by writing its own setup back into the address.
            await settles(page, true, () => new URLSearchParams(location.hash.slice(1)).get('page') === 'intakeTiming');
            await shownTabSettles(page, 'intakeTiming');
            await valueSettles(page, '#intakeTiming-deck', '1');
            await valueSettles(page, '#speed-rpm', '');
        },
    },
    {
        name: 'a result written by CALC! is in the address, so a reload keeps it',
        async run(session, t) {
            const page = await session.open(t, '#page=speed&rpm=8000&select=speed');
            await page.click(calcButton(calculatorNamed('speed')));
            await valueSettles(page, '#speed-speed', '57.21');
            await page.reload();
            await page.waitFor(() => document.documentElement.dataset.ready === 'true');
            await valueSettles(page, '#speed-speed', '57.21');
        },
    },
];
