// Measures a printed page as it lands on paper, from the PDF a driver's printToPdf gives, with
// Debian's poppler-utils: pdfinfo for the pages' sizes, pdftocairo to draw a page in pixels.
// (Not pdftoppm: its renderer snaps the edges of thin lines to whole pixels, so a line's place
// would be known to half a pixel only; cairo's anti-aliasing keeps it to a small fraction.)
//
//   pdfPages(bytes)              -> [{widthMm, heightMm}], one per page, as displayed
//   longTicks(bytes, pageNumber) -> the long tick marks of a timing ruler on that page (counted
//                                   from 1): the distance of each from the page's top edge, in
//                                   mm, top to bottom
//
// What longTicks finds. The page is drawn at 600 dots per inch in grey (a dot is 0.042 mm); a
// pixel is ink when it is darker than mid-grey. A long tick is a horizontal bar of ink that is
//   - 8 mm long (7.5 to 8.5 mm): in each of its pixel rows, one unbroken run of ink of that
//     length, with paper, or the page's edge, on both sides of the run;
//   - 0.25 mm thick (0.1 to 0.5 mm): that many consecutive rows hold such a run, each starting
//     and ending within 0.3 mm of where the first row's run does;
//   - one of a column: of all such bars on the page, those whose left ends lie within 0.5 mm of
//     one another, the largest such set being the ruler's.
// So the medium (5 mm) and short (3 mm) ticks, longer lines such as a port's, text, and a lone
// 8 mm bar elsewhere are not ticks. A thin vertical line along the ticks' left ends, as the
// strip's edge, leaves them found, also where it begins or ends within a tick. A tick that runs
// into other ink (a label touching its end, a line crossing it) is not found.
// A tick's position is the centre of its ink across its thickness, to a small fraction of a dot:
// the darkness-weighted mean height of the pixels of its middle half (clear of its ends), over
// its rows and two more above and below.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { inflateSync } from 'node:zlib';

const run = promisify(execFile);

const mmPerInch = 25.4;
const pointsPerInch = 72;
const dotsPerInch = 600;
const mmPerDot = mmPerInch / dotsPerInch;
const inkBelow = 128;

const tick = {
    lengthMm: [7.5, 8.5],
    thicknessMm: [0.1, 0.5],
    // How far the ends of a tick's rows may lie from its first row's: a line along the ticks' left
    // ends that begins or ends within a tick's thickness lengthens some of its rows only.
    raggedEndsMm: 0.3,
    columnMm: 0.5,
    // Rows above and below the tick's own that its centre is taken over.
    centreMargin: 2,
};

// Runs fn with the PDF written to a file of a folder of its own, removed afterwards.
async function withPdfFile(bytes, fn) {
    const folder = await mkdtemp(join(tmpdir(), 'motrel-pdf-'));
    try {
        const file = join(folder, 'printed.pdf');
        await writeFile(file, bytes);
        return await fn(file, folder);
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

async function pageCount(file) {
    const { stdout } = await run('pdfinfo', [file]);
    const match = /^Pages:\s+(\d+)$/m.exec(stdout);
    if (!match) throw new Error(`pdfinfo gave no page count:\n${stdout}`);
    return Number(match[1]);
}

/**
 * The size of each page of a PDF as displayed (its crop box, turned as the page is), in mm.
 * @param {Uint8Array} bytes
 * @returns {Promise<{widthMm: number, heightMm: number}[]>}
 */
export function pdfPages(bytes) {
    return withPdfFile(bytes, async (file) => {
        const count = await pageCount(file);
        if (count === 0) return [];
        const { stdout } = await run('pdfinfo', ['-f', '1', '-l', String(count), file]);
        const pages = [];
        for (let number = 1; number <= count; number++) {
            const size = new RegExp(`^Page\\s+${number} size:\\s+([\\d.]+) x ([\\d.]+) pts`, 'm').exec(stdout);
            const turn = new RegExp(`^Page\\s+${number} rot:\\s+(\\d+)`, 'm').exec(stdout);
            if (!size) throw new Error(`pdfinfo gave no size for page ${number}:\n${stdout}`);
            const [width, height] = [size[1], size[2]].map((points) => Number(points) / pointsPerInch * mmPerInch);
            const sideways = turn && Number(turn[1]) % 180 === 90;
            pages.push(sideways ? { widthMm: height, heightMm: width } : { widthMm: width, heightMm: height });
        }
        return pages;
    });
}

// A PNG of 8-bit grey, not interlaced, as pdftocairo writes one: {width, height, pixels}, a byte
// per pixel, row by row.
function decodeGreyPng(data) {
    const chunks = [];
    let header = null;
    for (let at = 8; at < data.length;) {
        const length = data.readUInt32BE(at);
        const type = data.toString('latin1', at + 4, at + 8);
        const body = data.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
        if (type === 'IDAT') chunks.push(body);
        at += length + 12;
    }
    if (!header || header.depth !== 8 || header.colour !== 0 || header.interlace !== 0) {
        throw new Error(`pdftocairo gave no 8-bit grey image: ${JSON.stringify(header)}`);
    }
    const { width, height } = header;
    const filtered = inflateSync(Buffer.concat(chunks));
    const pixels = Buffer.alloc(width * height);
    const noRow = Buffer.alloc(width);
    for (let row = 0; row < height; row++) {
        const filter = filtered[row * (width + 1)];
        const line = filtered.subarray(row * (width + 1) + 1, (row + 1) * (width + 1));
        const out = pixels.subarray(row * width, (row + 1) * width);
        const above = row > 0 ? pixels.subarray((row - 1) * width, row * width) : noRow;
        unfilter(filter, line, above, out);
    }
    return { width, height, pixels };
}

// Undoes PNG's filter of a row of one byte per pixel: each byte was stored as its difference
// from a prediction out of its left, upper and upper-left neighbours.
function unfilter(filter, line, above, out) {
    const width = line.length;
    switch (filter) {
        case 0:
            out.set(line);
            return;
        case 1:
            for (let x = 0; x < width; x++) out[x] = line[x] + (x > 0 ? out[x - 1] : 0);
            return;
        case 2:
            for (let x = 0; x < width; x++) out[x] = line[x] + above[x];
            return;
        case 3:
            for (let x = 0; x < width; x++) out[x] = line[x] + (((x > 0 ? out[x - 1] : 0) + above[x]) >> 1);
            return;
        case 4:
            for (let x = 0; x < width; x++) {
                const left = x > 0 ? out[x - 1] : 0;
                const up = above[x];
                const upLeft = x > 0 ? above[x - 1] : 0;
                const toLeft = Math.abs(up - upLeft);
                const toUp = Math.abs(left - upLeft);
                const toUpLeft = Math.abs(left + up - 2 * upLeft);
                out[x] = line[x] + (toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
            }
            return;
        default:
            throw new Error(`a PNG row with filter ${filter}`);
    }
}

async function renderPage(bytes, pageNumber) {
    return withPdfFile(bytes, async (file, folder) => {
        const count = await pageCount(file);
        if (!Number.isInteger(pageNumber) || pageNumber < 1 || pageNumber > count) {
            throw new Error(`no page ${pageNumber}: the PDF has ${count}`);
        }
        const page = String(pageNumber);
        await run('pdftocairo', ['-png', '-gray', '-r', String(dotsPerInch), '-f', page, '-l', page, '-cropbox', '-singlefile', file, join(folder, 'page')]);
        return decodeGreyPng(await readFile(join(folder, 'page.png')));
    });
}

// Every row's runs of ink of a long tick's length: {row, left, right} (right exclusive).
function tickLengthRuns({ width, height, pixels }) {
    const [shortest, longest] = tick.lengthMm.map((mm) => mm / mmPerDot);
    const runs = [];
    for (let row = 0; row < height; row++) {
        const start = row * width;
        let x = 0;
        while (x < width) {
            if (pixels[start + x] >= inkBelow) {
                x++;
                continue;
            }
            const left = x;
            while (x < width && pixels[start + x] < inkBelow) x++;
            if (x - left >= shortest && x - left <= longest) runs.push({ row, left, right: x });
        }
    }
    return runs;
}

// Runs of consecutive rows whose ends agree, as bars {top, bottom, left, right} (bottom
// exclusive; left and right those of the first row).
function barsOf(runs) {
    const ragged = tick.raggedEndsMm / mmPerDot;
    const bars = [];
    let open = [];
    for (const run of runs) {
        const continued = open.find((bar) => bar.bottom === run.row
            && Math.abs(bar.left - run.left) <= ragged && Math.abs(bar.right - run.right) <= ragged);
        if (continued) {
            continued.bottom++;
        } else {
            const bar = { top: run.row, bottom: run.row + 1, left: run.left, right: run.right };
            bars.push(bar);
            open.push(bar);
        }
        open = open.filter((bar) => bar.bottom >= run.row);
    }
    const [thinnest, thickest] = tick.thicknessMm.map((mm) => mm / mmPerDot);
    return bars.filter((bar) => bar.bottom - bar.top >= thinnest && bar.bottom - bar.top <= thickest);
}

// The centre of a bar's ink across its thickness, in pixel rows from the image's top edge.
function inkCentre({ width, height, pixels }, bar) {
    const quarter = Math.floor((bar.right - bar.left) / 4);
    let weight = 0;
    let moment = 0;
    for (let row = Math.max(0, bar.top - tick.centreMargin); row < Math.min(height, bar.bottom + tick.centreMargin); row++) {
        for (let x = bar.left + quarter; x < bar.right - quarter; x++) {
            const ink = 255 - pixels[row * width + x];
            weight += ink;
            moment += ink * (row + 0.5);
        }
    }
    return moment / weight;
}

// The largest set of bars whose left ends lie within the column's width of one another.
function largestColumn(bars) {
    const reach = tick.columnMm / mmPerDot;
    const byLeft = [...bars].sort((a, b) => a.left - b.left);
    let best = [];
    for (let first = 0, last = 0; first < byLeft.length; first++) {
        while (last < byLeft.length && byLeft[last].left - byLeft[first].left <= reach) last++;
        if (last - first > best.length) best = byLeft.slice(first, last);
    }
    return best;
}

/**
 * The long tick marks of a timing ruler on a page of a PDF (see the top of this file): each
 * one's distance from the page's top edge in mm, top to bottom. None found is an empty list.
 * @param {Uint8Array} bytes
 * @param {number} pageNumber counted from 1
 * @returns {Promise<number[]>}
 */
export async function longTicks(bytes, pageNumber) {
    const image = await renderPage(bytes, pageNumber);
    return largestColumn(barsOf(tickLengthRuns(image)))
        .map((bar) => inkCentre(image, bar) * mmPerDot)
        .sort((a, b) => a - b);
}
