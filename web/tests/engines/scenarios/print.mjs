// Printing to paper as the browser prints: the page comes out on the paper asked for, and a
// timing ruler drawn in CSS millimetres (print-fixtures/timing-ruler.html, long ticks every
// 10 mm from 0 to 150 mm) measures on paper what it says.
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

export const scenarios = papers.flatMap(({ format, widthMm, heightMm }) => [
    {
        name: `printed on ${format}, every page is ${widthMm} × ${heightMm} mm`,
        async run(session, t) {
            const pages = await pdfPages(await printRuler(session, t, format));
            assert.ok(pages.length > 0, 'no page printed');
            for (const [index, page] of pages.entries()) {
                assert.ok(Math.abs(page.widthMm - widthMm) <= sizeToleranceMm && Math.abs(page.heightMm - heightMm) <= sizeToleranceMm,
                          `page ${index + 1} is ${page.widthMm.toFixed(2)} × ${page.heightMm.toFixed(2)} mm`);
            }
        },
    },
    {
        name: `printed on ${format}, the ruler's ticks are 10 mm apart and 100 mm of it measures 100 mm`,
        needs: ['fullScalePrint'],
        async run(session, t) {
            const ticks = await longTicks(await printRuler(session, t, format), 1);
            assert.equal(ticks.length, tickCount, `long ticks found at ${shown(ticks)} mm`);
            const gaps = ticks.slice(1).map((tick, index) => tick - ticks[index]);
            assert.ok(gaps.every((gap) => Math.abs(gap - tickSpacingMm) <= spacingToleranceMm), `gaps of ${shown(gaps)} mm`);
            const hundred = ticks[10] - ticks[0];
            assert.ok(Math.abs(hundred - 100) <= lengthToleranceMm, `100 mm of ruler measures ${hundred.toFixed(3)} mm`);
        },
    },
]);
