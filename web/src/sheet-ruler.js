// @ts-check
// The full-scale timing ruler the engine sheet prints: a strip drawn in millimetres of paper, to
// hold against the cylinder wall with its top at the cylinder's top edge. Its left edge carries
// a mm scale below the top edge; its right edge this engine's port timings, each mark where the
// degrees table puts the crown for that timing; across it, each port's edge as it is (solid) and
// for its target (dashed).
import { portCaptions, ports } from './sheet-inputs.js';
import { belowTopFigure } from './sheet-rules.js';

/** @typedef {import('./sheet-model.js').Value} Value */

const svgNamespace = 'http://www.w3.org/2000/svg';
const top = 6;  // mm of paper above the scale's 0, for its label
const stripWidth = 40;  // mm
const shortest = 100;  // mm: the scale is never shorter, so that it can be checked with a rule
const longest = 230;  // mm: what fits a Letter page with the sheet's margins and heading
const timingStep = 10;  // degrees between the marks of the timing scale
const labelGap = 3;  // mm: a mark closer than this to the last labelled one is left unlabelled

/**
 * @param {string} tag
 * @param {Record<string, string | number>} attributes
 * @param {string} [text]
 */
function svg(tag, attributes, text) {
    const node = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
    if (text !== undefined) node.textContent = text;
    return node;
}

/**
 * Where a figure's text puts a line, in mm, or null where there is no figure.
 * @param {Value | undefined} value
 * @param {string} separator
 */
function length(value, separator) {
    if (!value || !('text' in value)) return null;
    const number = Number(value.text.trim().replace(separator, '.'));
    return Number.isFinite(number) ? number : null;
}

/**
 * What the ruler shows for the figures: the length of its scale, each port's edges and the
 * timing marks, in mm below the cylinder's top edge.
 * @param {Map<string, Value>} values the sheet's inputs and figures
 * @param {string} separator
 */
export function rulerMarks(values, separator) {
    /** @type {{label: string, at: number, target: boolean}[]} */
    const edges = [];
    for (const port of ports) {
        for (const [figure, target] of /** @type {const} */ ([[`${port}Height`, false], [`${port}TargetHeight`, true]])) {
            const value = values.get(figure);
            const at = length(value, separator);
            if (at === null || !value || !('text' in value)) continue;
            const name = target ? `${portCaptions[port]} target` : portCaptions[port];
            edges.push({ label: `${name} ${value.text} mm`, at, target });
        }
    }
    /** @type {{timing: number, at: number}[]} */
    const timings = [];
    for (let timing = 0; timing <= 360; timing += timingStep) {
        const at = length(values.get(belowTopFigure(180 - timing / 2)), separator);
        if (at !== null) timings.push({ timing, at });
    }
    const deepest = Math.max(0, ...edges.map((e) => e.at), ...timings.map((m) => m.at));
    const scale = Math.min(longest, Math.max(shortest, Math.ceil((deepest + 5) / 10) * 10));
    return { scale, edges, timings };
}

/**
 * Draws the ruler.
 * @param {ReturnType<typeof rulerMarks>} marks
 * @returns {SVGSVGElement}
 */
export function drawRuler({ scale, edges, timings }) {
    const width = 110;
    const height = top + scale + 4;
    const ruler = /** @type {SVGSVGElement} */ (svg('svg', {
        class: 'ruler', width: `${width}mm`, height: `${height}mm`, viewBox: `0 0 ${width} ${height}`,
        role: 'img', 'aria-label': 'Timing ruler',
    }));
    const line = (/** @type {Record<string, string | number>} */ attributes) =>
        svg('line', { stroke: 'black', 'stroke-width': 0.25, ...attributes });
    for (let mm = 0; mm <= scale; ++mm) {
        const tick = mm % 10 === 0 ? 8 : mm % 5 === 0 ? 5 : 3;
        ruler.append(line({ x1: 0, x2: tick, y1: top + mm, y2: top + mm }));
        if (mm % 10 === 0) ruler.append(svg('text', { x: 9, y: top + mm + 1.1, 'font-size': 3 }, String(mm)));
    }
    let lastLabel = -Infinity;
    for (const { timing, at } of timings) {
        if (at > scale) continue;
        ruler.append(line({ x1: stripWidth - 5, x2: stripWidth, y1: top + at, y2: top + at }));
        if (Math.abs(at - lastLabel) < labelGap) continue;
        lastLabel = at;
        ruler.append(svg('text', { x: stripWidth + 1, y: top + at + 1, 'font-size': 2.6 }, `${timing}\u00b0`));
    }
    // Edges close together keep their lines where they are; their labels move apart, each joined
    // to its line.
    let below = -Infinity;
    for (const { label, at, target } of edges.filter((e) => e.at >= 0 && e.at <= scale).sort((a, b) => a.at - b.at)) {
        ruler.append(line({
            x1: 14, x2: stripWidth + 10, y1: top + at, y2: top + at, 'stroke-width': 0.4,
            ...(target ? { 'stroke-dasharray': '1.5 1' } : {}),
        }));
        const labelAt = Math.max(at, below + labelGap);
        below = labelAt;
        ruler.append(line({ x1: stripWidth + 10, x2: stripWidth + 14, y1: top + at, y2: top + labelAt, 'stroke-width': 0.2 }));
        ruler.append(svg('text', { x: stripWidth + 15, y: top + labelAt + 1, 'font-size': 2.8 }, label));
    }
    // The strip's cutting line on the right.
    ruler.append(line({ x1: stripWidth, x2: stripWidth, y1: top, y2: top + scale, 'stroke-dasharray': '2 2', 'stroke-width': 0.15 }));
    ruler.append(svg('text', { x: 0, y: 3, 'font-size': 3 }, 'mm below the cylinder top edge \u2193'));
    return ruler;
}
