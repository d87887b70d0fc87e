// Layout from a 320-pixel phone up: no horizontal scrolling, touch targets of 44 pixels or
// more, text of 16 pixels or more; and no request leaves the page's own origin, nothing stored.
import assert from 'node:assert/strict';
import { calcButton, calculatorNamed, tabs } from '../reference.mjs';
import { openPage } from '../session.mjs';
import { read, shownTabSettles, valueSettles } from '../user.mjs';

// The page's width as laid out, and how far it reaches.
const widths = () => ({ layout: document.documentElement.clientWidth, content: document.documentElement.scrollWidth });

// Every touch target of the row of tabs and the open page, as a rectangle, with what it is.
const touchTargets = () => {
    const panel = document.querySelector('[role=tabpanel]:not([hidden])');
    return [...document.querySelectorAll('[role=tab]'),
            ...panel.querySelectorAll('input[type=text], .selector-cell:has(input), button, a')]
        .map((node) => {
            const { width, height } = node.getBoundingClientRect();
            return { target: node.id || node.className || node.textContent, width, height };
        });
};

// The smallest font of any visible element that holds text of its own.
const smallestText = () => Math.min(...[...document.querySelectorAll('body *')]
    .filter((n) => n.checkVisibility() && [...n.childNodes].some((c) => c.nodeType === 3 && c.textContent.trim()))
    .map((n) => parseFloat(getComputedStyle(n).fontSize)));

async function openAt(session, t, width, height, address = '') {
    const page = await session.newPage(t, { width, height });
    await openPage(page, new URL(address, session.server.url).href);
    return page;
}

export const title = 'layout';

export const scenarios = [
    ...tabs.map((tab) => ({
        name: `${tab.spoken} fits 320 pixels with targets of 44 pixels and text of 16`,
        needs: ['viewport'],
        async run(session, t) {
            const page = await openAt(session, t, 320, 640);
            await page.click(tab.selector);
            await shownTabSettles(page, tab.name);
            const { layout, content } = await read(page, widths);
            assert.ok(layout <= 320, `laid out in ${layout} pixels, not a phone's 320`);
            assert.ok(content <= layout, `${content} pixels wide in ${layout}: it scrolls sideways`);
            const small = (await read(page, touchTargets)).filter(({ width, height }) => width < 44 || height < 44);
            assert.deepEqual(small, []);
            assert.ok(await read(page, smallestText) >= 16);
        },
    })),
    {
        name: 'at 200 % zoom on a desktop window nothing scrolls sideways',
        needs: ['viewport'],
        async run(session, t) {
            // 200 % of a 640-pixel window is a 320-pixel viewport; the page is laid out in rem.
            const page = await openAt(session, t, 640, 480, '#page=intakeTiming');
            await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
            const { layout, content } = await read(page, widths);
            assert.ok(layout <= 640, `laid out in ${layout} pixels, not 640`);
            assert.ok(content <= layout, `${content} pixels wide in ${layout}: it scrolls sideways`);
        },
    },
    {
        name: 'the page asks nothing of any other origin and stores nothing',
        async run(session, t) {
            const server = await session.serve(t, undefined, { scripts: ['report-problems.js'] });
            const page = await session.open(t, '#page=speed&rpm=8000&select=speed', { server });
            for (const tab of tabs) await page.click(tab.selector);
            await page.click('#tab-speed');
            await page.click(calcButton(calculatorNamed('speed')));
            await valueSettles(page, '#speed-speed', '57.21');
            const origin = new URL(server.url).origin;
            // What was fetched, and what the security policy stopped before it left.
            const foreign = await read(page, (own) => performance.getEntries()
                .filter((entry) => entry.entryType === 'resource' || entry.entryType === 'navigation')
                .map((entry) => entry.name).filter((name) => new URL(name).origin !== own), origin);
            assert.deepEqual(foreign, []);
            assert.deepEqual(await read(page, () => window.pageProblems), []);
            assert.deepEqual(await read(page, () => [document.cookie, localStorage.length, sessionStorage.length]), ['', 0, 0]);
        },
    },
];
