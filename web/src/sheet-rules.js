// @ts-check
// How the engine sheet computes each figure: one click of one library calculator, whose fields
// take the texts of the sheet's inputs and of figures computed before it, as the sheet shows them.
// So every figure equals what that calculator's page gives for the texts in front of the user.
import { ports } from './sheet-inputs.js';

/**
 * A figure's rule. Each field of the calculator named in `texts` takes the text of that input or
 * figure (or the literal text given); every other field is empty, the one the click fills
 * (`gives`) among them.
 * @typedef {object} Rule
 * @property {string} figure the figure's name, or the name of the input it stands for when that
 *     input is empty
 * @property {string} calculator the calculator's name in the engine's list
 * @property {Record<string, string | {text: string}>} texts field key to input or figure name
 * @property {string} gives the key of the field the click fills
 */

/** The crank angles of the degrees table: every whole degree from TDC to BDC. */
export const tableAngles = Array.from({ length: 181 }, (_, angle) => angle);
/** The piston's drop below its position at TDC, for a crank angle of the table. */
export const dropFigure = (/** @type {number} */ angle) => `drop${angle}`;
/** The piston crown's distance below the cylinder top edge, for a crank angle of the table. */
export const belowTopFigure = (/** @type {number} */ angle) => `belowTop${angle}`;

/** @type {Record<string, string>} */
const cylinder = { deck: 'deck', stroke: 'stroke', connectingRod: 'rod' };
/** @type {Record<string, string>} */
const intakeCylinder = { pistonLength: 'pistonLength', ...cylinder };

/**
 * @param {import('./sheet-inputs.js').Port} port
 * @returns {Rule[]}
 */
function portRules(port) {
    const [height, timing, target] = [`${port}Height`, `${port}Timing`, `${port}Target`];
    // The intake's edge is its bottom edge, which the piston skirt opens: the Intake page's sum.
    const [calculator, heightKey, geometry] = port === 'intake'
        ? ['intakeTiming', 'intakeHeight', intakeCylinder]
        : ['portTiming', 'portHeight', cylinder];
    return [
        { figure: timing, calculator, texts: { [heightKey]: height, ...geometry }, gives: 'timing' },
        { figure: height, calculator, texts: { timing, ...geometry }, gives: heightKey },
        { figure: `${port}FromDeadCentre`, calculator: 'portAngles', texts: { timing }, gives: 'fromDeadCentre' },
        { figure: `${port}TargetHeight`, calculator, texts: { timing: target, ...geometry }, gives: heightKey },
        {
            figure: `${port}Raise`, calculator: 'portRaise', texts: { portHeight: height, targetHeight: `${port}TargetHeight` },
            gives: 'raise',
        },
    ];
}

/** @type {Rule[]} */
export const sheetRules = [
    { figure: 'sweptVolume', calculator: 'sweptVolume', texts: { bore: 'bore', stroke: 'stroke' }, gives: 'sweptVolume' },
    ...ports.flatMap(portRules),
    {
        figure: 'blowdown', calculator: 'blowdown', texts: { exhaustTiming: 'exhaustTiming', transferTiming: 'transferTiming' },
        gives: 'blowdown',
    },
    {
        figure: 'trappedRatio', calculator: 'trappedCompression',
        texts: { bore: 'bore', deck: 'deck', exhaustHeight: 'exhaustHeight', headVolume: 'headVolume' }, gives: 'trappedRatio',
    },
    {
        figure: 'geometricRatio', calculator: 'geometricCompression',
        texts: { bore: 'bore', stroke: 'stroke', headVolume: 'headVolume' }, gives: 'geometricRatio',
    },
    {
        figure: 'tunedLength', calculator: 'tunedPipe',
        texts: { exhaustTiming: 'exhaustTiming', rpm: 'rpm', waveSpeed: 'waveSpeed' }, gives: 'tunedLength',
    },
    {
        figure: 'ignitionAngle', calculator: 'pistonPosition',
        texts: { stroke: 'stroke', rod: 'rod', pistonDrop: 'ignitionDrop' }, gives: 'crankAngle',
    },
    {
        figure: 'ignitionDrop', calculator: 'pistonPosition',
        texts: { stroke: 'stroke', rod: 'rod', crankAngle: 'ignitionAngle' }, gives: 'pistonDrop',
    },
    ...tableAngles.flatMap((angle) => /** @type {Rule[]} */ ([
        {
            figure: dropFigure(angle), calculator: 'pistonPosition',
            texts: { stroke: 'stroke', rod: 'rod', crankAngle: { text: String(angle) } }, gives: 'pistonDrop',
        },
        // A port whose edge the crown reaches at this angle after TDC is open for 360 - 2 angle.
        {
            figure: belowTopFigure(angle), calculator: 'portTiming',
            texts: { timing: { text: String(360 - 2 * angle) }, ...cylinder }, gives: 'portHeight',
        },
    ])),
];
