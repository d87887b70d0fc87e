// Printing to paper as the browser prints: the page comes out on the paper asked for, and a
// timing ruler drawn in CSS millimetres (print-fixtures/timing-ruler.html, long ticks every
// 10 mm from 0 to 150 mm) measures on paper what it says. The engine sheet prints on three
// pages, the third its full-scale timing ruler, which measures 100 mm in 100 mm of paper.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { longTicks, pdfPages } from '../pdf-measure.mjs';

const fixtures = join(import.meta.dirname, '..', 'print-fixtures');

const papers = [
    { format: 'A4', widthMm: 210, heightMm: 297 },
    { format: 'Letter', widthMm: 215.9, heightMm: 279.4 },
];

const sizeToleranceMm = 1;
const tickCount = 16;
const tickSpacingMm = 10;
const spacingToleranceMm = 0.05;
const lengthToleranceMm = 0.5;

async function printRuler(session, t, format) {
    const server = await session.serve(t, fixtures, { serviceWorker: false });
    const page = await session.newPage(t);
    await page.goto(`${server.url}timing-ruler.html`);
    return page.printToPdf({ format });
}

const shown = (values) => values.map((value) => value.toFixed(3)).join(', ');

export const title = 'print';

// A cylinder whose ports, targets and intake put lines across the ruler, near its ticks too.
const sheetSetup = '#page=engineSheet&bore=40&stroke=39.2&rod=85&deck=0.5&headVolume=5.2&exhaustHeight=25.6' +
    '&exhaustTarget=190&transferHeight=30.6&transferTarget=128&boostTiming=118&intakeHeight=62&pistonLength=40' +
    '&rpm=9500&waveSpeed=500&ignitionDrop=1.8';
const sheetPages = 3;

async function printSheet(session, t, format) {
    const page = await session.open(t, sheetSetup);
    await page.waitFor(() => document.querySelector('#engineSheet-figure-exhaustTiming')?.textContent !== '\u2013');
    return page.printToPdf({ format });
}

function assertPaper(pages, widthMm, heightMm) {
    for (const [index, page] of pages.entries()) {
        assert.ok(Math.abs(page.widthMm - widthMm) <= sizeToleranceMm && Math.abs(page.heightMm - heightMm) <= sizeToleranceMm,
                  `page ${index + 1} is ${page.widthMm.toFixed(2)} × ${page.heightMm.toFixed(2)} mm`);
    }
}

function assertFullScale(ticks, count) {
    assert.equal(ticks.length, count, `long ticks found at ${shown(ticks)} mm`);
    const gaps = ticks.slice(1).map((tick, index) => tick - ticks[index]);
    assert.ok(gaps.every((gap) => Math.abs(gap - tickSpacingMm) <= spacingToleranceMm), `gaps of ${shown(gaps)} mm`);
    const hundred = ticks[10] - ticks[0];
    assert.ok(Math.abs(hundred - 100) <= lengthToleranceMm, `100 mm of ruler measures ${hundred.toFixed(3)} mm`);
}

const sheetScenarios = papers.flatMap(({ format, widthMm, heightMm }) => [
    {
        name: `the engine sheet prints on ${format} as three pages: figures, degrees table, ruler`,
        async run(session, t) {
            const pages = await pdfPages(await printSheet(session, t, format));
            assert.equal(pages.length, sheetPages);
            assertPaper(pages, widthMm, heightMm);
        },
    },
    {
        name: `the engine sheet's ruler, printed on ${format}, measures 100 mm in 100 mm`,
        needs: ['fullScalePrint'],
        async run(session, t) {
            // The scale runs from 0 to 100 mm for this cylinder: eleven long ticks.
            assertFullScale(await longTicks(await printSheet(session, t, format), sheetPages), 11);
        },
    },
]);

export const scenarios = [...sheetScenarios, ...papers.flatMap(({ format, widthMm, heightMm }) => [
    {
        name: `printed on ${format}, every page is ${widthMm} × ${heightMm} mm`,
        async run(session, t) {
            const pages = await pdfPages(await printRuler(session, t, format));
            assert.ok(pages.length > 0, 'no page printed');
            assertPaper(pages, widthMm, heightMm);
        },
    },
    {
        name: `printed on ${format}, the ruler's ticks are 10 mm apart and 100 mm of it measures 100 mm`,
        needs: ['fullScalePrint'],
        async run(session, t) {
            assertFullScale(await longTicks(await printRuler(session, t, format), 1), tickCount);
        },
    },
])];
