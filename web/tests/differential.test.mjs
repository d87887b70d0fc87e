// The WebAssembly engine against the native library, click by click: the native side
// (tests/web/click_oracle.cpp) writes seeded random clicks over every calculator, both
// separators and hostile texts with its outcomes; each goes through the engine as the page
// sends it (the texts as strings) and every part of the outcome must be the same.
//
// MOTREL_CLICK_ORACLE names the native program (default: build/tests/web/motrel_click_oracle,
// which must exist),
// MOTREL_CLICKS the number of clicks (default 200000).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { test } from 'node:test';
import { loadBuiltEngine, repository, siteModule } from './built-site.mjs';

const oracle = process.env.MOTREL_CLICK_ORACLE ?? join(repository, 'build', 'tests', 'web', 'motrel_click_oracle');
const count = Number(process.env.MOTREL_CLICKS ?? 200000);

const bytes = (hex) => Uint8Array.from(hex.match(/../g) ?? [], (pair) => parseInt(pair, 16));

test(`${count} random clicks give the native library's outcomes`, async () => {
    // A missing reference is a failure, never a skip: a green run must have compared.
    assert.ok(existsSync(oracle), `the native click oracle ${oracle} is missing: build the target motrel_click_oracle (scripts/test-web.sh does)`);
    const engine = await loadBuiltEngine();
    const { fromFieldBytes } = await siteModule('field-bytes.js');
    const text = (hex) => fromFieldBytes(bytes(hex));
    const native = spawn(oracle, [String(count), '20041224'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let compared = 0;
    for await (const line of createInterface({ input: native.stdout })) {
        const [calculator, selector, separator, texts, kind, field, written, errorName, quoteOffset,
               quoteLength, boxText] = line.split('\t');
        const fieldTexts = texts.split(',').map(text);
        const outcome = engine.click(Number(calculator), fieldTexts, selector === '-1' ? null : Number(selector), separator);
        let expected;
        if (kind === 'nothing') expected = { kind };
        else if (kind === 'emptyField') expected = { kind, message: text(written) };
        else if (kind === 'write') expected = { kind, field: Number(field), text: text(written) };
        else {
            const box = bytes(boxText);
            expected = {
                kind, errorName, message: text(written), boxText: fromFieldBytes(box),
                quoteStart: fromFieldBytes(box.subarray(0, Number(quoteOffset))).length,
                quoteLength: fromFieldBytes(box.subarray(Number(quoteOffset), Number(quoteOffset) + Number(quoteLength))).length,
            };
        }
        assert.deepEqual(outcome, expected, `click ${compared + 1}: ${line.slice(0, 400)}`);
        ++compared;
    }
    assert.equal(compared, count);
});
