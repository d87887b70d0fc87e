// @ts-check
// The engine sheet's own texts: the web edition's sixth tab, which the desktop window does not
// have. The figures' values and messages are the library's.

export const sheetCaption = 'Engine sheet';
export const sheetIntro = 'One cylinder on one sheet. Type what you measured; every figure follows as you type. ' +
    'A port is given by its height, or by its timing where the height is empty.';

export const groupCaptions = {
    engine: 'Engine',
    ports: 'Ports',
    pipe: 'Pipe',
    ignition: 'Ignition advance before TDC',
    figures: 'Figures',
    table: 'Degrees \u21c4 mm',
    ruler: 'Timing ruler, full scale',
    sources: 'How each figure is computed',
};

export const timingNotUsed = 'Not used: the height is given.';
/** What a figure shows while an input it needs is empty or no number. */
export const noFigure = '\u2013';

export const figureCaptions = {
    sweptVolume: 'Swept volume',
    geometricRatio: 'Geometric compression',
    trappedRatio: 'Trapped compression',
    blowdown: 'Blowdown',
    tunedLength: 'Tuned pipe length',
    height: 'Height',
    timing: 'Timing',
    angles: 'Angles',
    targetHeight: 'Target height',
    raise: 'Raise the edge by',
};

/**
 * A port's opening and closing, as tuners write them: before and after BDC, or TDC for the
 * intake, which the piston skirt opens on its way up.
 * @param {string} angle the crank angle from the opening to the dead centre, as shown
 * @param {boolean} intake
 */
export function portAnglesText(angle, intake) {
    const [before, after] = intake ? ['BTDC', 'ATDC'] : ['BBDC', 'ABDC'];
    return `opens ${angle}\u00b0 ${before}, closes ${angle}\u00b0 ${after}`;
}

export const tableCaption = 'Crank angle after TDC, the piston\u2019s drop below TDC, and the crown\u2019s distance below the cylinder top edge.';
export const tableHeads = { angle: 'Angle \u00b0', drop: 'Drop mm', belowTop: 'Below top mm' };

export const rulerNote = 'Print at 100 %: 100 mm of the scale measure 100 mm; check with a rule before marking. ' +
    'Hold the top against the cylinder top edge. Left: mm below the top edge; right: port timing in degrees. ' +
    'Solid lines: the ports\u2019 edges as they are; dashed: their targets.';
export const rulerScreenNote = 'Printing this tab gives three pages: the figures, the degrees table and a full-scale timing ruler.';

export const sourcesIntro = 'Every figure is one click of a calculator of this program, on the texts the sheet shows, ' +
    'so the calculator gives the same figure for them. Nothing assumes a cylinder offset; the rod is measured centre to centre.';

/**
 * Which calculator checks which figure, and its formula (x: the piston's drop below TDC at crank
 * angle \u03c6, r half the stroke, L the rod).
 * @type {{figures: string, calculator: string, formula: string}[]}
 */
export const figureSources = [
    { figures: 'Swept volume', calculator: 'sweptVolume', formula: '\u03c0/4 \u00b7 bore\u00b2 \u00b7 stroke / 1000' },
    {
        figures: 'Exhaust, transfer and boost height \u21c4 timing, target heights, the table\u2019s distance below the top edge (timing 360 \u2212 2\u00b7angle)',
        calculator: 'portTiming',
        formula: 'height = deck + x(180\u00b0 \u2212 timing/2), x(\u03c6) = r + L \u2212 r cos \u03c6 \u2212 \u221a(L\u00b2 \u2212 r\u00b2 sin\u00b2 \u03c6)',
    },
    { figures: 'Intake height \u21c4 timing and its target height', calculator: 'intakeTiming', formula: 'the Intake page\u2019s sum, from the piston skirt' },
    { figures: 'Opening and closing angles', calculator: 'portAngles', formula: 'timing / 2 before and after BDC (TDC for the intake)' },
    { figures: 'Raise', calculator: 'portRaise', formula: 'height \u2212 target height; negative: lower the edge' },
    { figures: 'Blowdown', calculator: 'blowdown', formula: '(exhaust timing \u2212 transfer timing) / 2' },
    {
        figures: 'Trapped compression', calculator: 'trappedCompression',
        formula: '(Vt + head volume) / head volume, Vt = \u03c0/4 \u00b7 bore\u00b2 \u00b7 (exhaust height \u2212 deck) / 1000',
    },
    {
        figures: 'Geometric compression', calculator: 'geometricCompression',
        formula: '(\u03c0/4 \u00b7 bore\u00b2 \u00b7 stroke / 1000 + head volume) / head volume',
    },
    {
        figures: 'Tuned pipe length', calculator: 'tunedPipe',
        formula: 'wave speed \u00b7 exhaust timing / (12 \u00b7 rpm), from the exhaust port to the point of reflection',
    },
    { figures: 'Ignition advance and the table\u2019s drop', calculator: 'pistonPosition', formula: 'x(\u03c6), and \u03c6 from x by the law of cosines' },
];
