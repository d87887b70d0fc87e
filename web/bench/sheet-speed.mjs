// The engine sheet recomputed whole in the WebAssembly engine under Node, as the page recomputes
// it on a keystroke: every port with a target, the pipe, the ignition advance and the 181-row
// degrees table. Each pass types another stroke, so that no figure of a pass is the one before's.
// Prints the first recompute's time (a fresh engine and sheet) and the median of the passes after
// it, against the goal; then one recompute with a stroke of many characters that still reads as
// a number, which every figure of the stroke takes. Run by scripts/bench-web.sh.
//
//   node web/bench/sheet-speed.mjs [PASSES]   (default 50)
import { loadBuiltEngine, siteModule } from '../tests/built-site.mjs';

const passes = Number(process.argv[2] ?? 50);
const goalMs = 2;

const engine = await loadBuiltEngine();
const { SheetModel, givenInputs } = await siteModule('sheet-model.js');

const texts = {
    bore: '40', stroke: '39,7', rod: '85', deck: '0,6', headVolume: '5,2',
    exhaustHeight: '17,2', transferHeight: '28,4', boostHeight: '27,9', intakeHeight: '62', pistonLength: '48',
    exhaustTarget: '192', transferTarget: '128,5', boostTarget: '126', intakeTarget: '150',
    rpm: '10500', waveSpeed: '510', ignitionDrop: '1,6',
};
const strokes = ['39,7', '40', '41,8', '42', '44'];

const model = new SheetModel(engine);
/** One keystroke's work: the inputs that count, then every figure. */
function recompute(stroke) {
    const start = process.hrtime.bigint();
    const values = model.compute(givenInputs(new Map(Object.entries({ ...texts, stroke })), 'ignitionDrop'), ',');
    return { ms: Number(process.hrtime.bigint() - start) / 1e6, values };
}

const first = recompute(strokes[0]);
const notComputed = [...first.values].filter(([, value]) => !('text' in value)).map(([name]) => name);
if (notComputed.length > 0) throw new Error(`the benchmark's sheet is not whole: ${notComputed.join(', ')}`);
const times = [];
for (let pass = 1; pass <= passes; ++pass) times.push(recompute(strokes[pass % strokes.length]).ms);
times.sort((a, b) => a - b);
const median = (times[Math.floor((passes - 1) / 2)] + times[Math.ceil((passes - 1) / 2)]) / 2;

console.log(`engine sheet: ${first.values.size} inputs and figures`);
console.log(`  first recompute (cold): ${first.ms.toFixed(2)} ms`);
console.log(`  recompute, median of ${passes}: ${median.toFixed(3)} ms (goal ${goalMs} ms)` +
            `, fastest ${times[0].toFixed(3)} ms, slowest ${times[passes - 1].toFixed(3)} ms`);

// A long text that reads as a number reaches every click that takes it.
for (const [what, stroke] of [
    ['32,767 characters, blanks before 40', `${' '.repeat(32_765)}40`],
    ['32,767 characters, zeros before 40', `${'0'.repeat(32_765)}40`],
    ['3,000,000 characters, blanks before 40', `${' '.repeat(2_999_998)}40`],
]) {
    console.log(`  recompute with a stroke of ${what}: ${recompute(stroke).ms.toFixed(1)} ms`);
}
