// One click's computation in the WebAssembly engine under Node, over the clicks of
// tests/web/click_oracle on stdin, as the page sends them (texts as strings). Prints the median
// time of one click over ten passes. Run by scripts/bench-web.sh.
import { createInterface } from 'node:readline';
import { loadBuiltEngine, siteModule } from '../tests/built-site.mjs';

const engine = await loadBuiltEngine();
const { fromFieldBytes } = await siteModule('field-bytes.js');
const text = (hex) => fromFieldBytes(Uint8Array.from(hex.match(/../g) ?? [], (p) => parseInt(p, 16)));

const clicks = [];
for await (const line of createInterface({ input: process.stdin })) {
    const [calculator, selector, separator, texts] = line.split('\t');
    clicks.push([Number(calculator), texts.split(',').map(text), selector === '-1' ? null : Number(selector), separator]);
}
const passes = [];
for (let pass = 0; pass < 10; ++pass) {
    const start = process.hrtime.bigint();
    for (const click of clicks) engine.click(...click);
    passes.push(Number(process.hrtime.bigint() - start) / 1000 / clicks.length);
}
passes.sort((a, b) => a - b);
console.log(`wasm:   ${clicks.length} clicks, median ${((passes[4] + passes[5]) / 2).toFixed(3)} us a click`);
