// @ts-check
// The calculation engine: the C++ library compiled to WebAssembly (web/engine/engine.cpp).
// Everything the calculators compute, read, write or say comes from it; this file only moves
// texts across as bytes.
//
//   const engine = await loadEngine();             // in a page
//   const engine = await loadEngine({wasmBinary});  // under Node: the bytes of motrel.wasm
//
//   engine.calculators   every calculator (Calculator below), those with a tab first, in the
//                        order of the tabs
//   engine.click(calculator, texts, selector, separator)
//                        one click of a page's CALC! button (Outcome below)
//   engine.clicks(clicks, separator)
//                        many clicks at once (Click below), one outcome each: for a page that
//                        shows many figures
//   engine.readField(text, separator)
//                        the failure a click reading this field text would end in, or null
//   engine.separatorFrom(text)
//                        the decimal separator in force, from the one the platform reports.
import createMotrelEngine from './engine/motrel.js';
import { fromFieldBytes, toFieldBytes } from './field-bytes.js';

/**
 * One field of a calculator, as the engine's list describes it.
 * @typedef {object} Field
 * @property {string} key the field's stable name, as the address writes it
 * @property {string} caption
 * @property {string} unit
 * @property {string} defaultText written with "," where it has a decimal separator
 * @property {boolean} hasDecimalDefault
 * @property {string} hint the status line's text for the field
 * @property {[number, number]} typical the low and high end of the field's typical values
 */

/**
 * One calculator of the engine's list: one tab of the page.
 * @typedef {object} Calculator
 * @property {string} name the calculator's stable name, as the address writes it
 * @property {string} caption the tab's caption, or the calculator's title where it has no tab
 * @property {boolean} hasTab whether the page shows it as a tab, as the desktop window does
 * @property {string} emptyFieldMessage
 * @property {number[]} selectors the field index each selector computes, in selector order
 * @property {Field[]} fields
 */

/**
 * The error box: boxText is its text, and the quoted field text's place in it is given in
 * UTF-16 units.
 * @typedef {object} Failure
 * @property {'failure'} kind
 * @property {string} errorName
 * @property {string} message
 * @property {string} boxText
 * @property {number} quoteStart
 * @property {number} quoteLength
 */

/**
 * What one click asks the page to do: nothing (no selector checked), show the empty-field
 * dialog, write one field's new text, or show the error box.
 * @typedef {{kind: 'nothing'}
 *         | {kind: 'emptyField', message: string}
 *         | {kind: 'write', field: number, text: string}
 *         | Failure} Outcome
 */

/** @typedef {Outcome['kind'] | 'callerFault'} OutcomeKind */

/**
 * One click of a batch: the calculator's index in the list, its field texts in field order, and
 * the checked selector's index or null.
 * @typedef {{calculator: number, texts: string[], selector: number | null}} Click
 */

// The engine's names of what a click asks (web/engine/engine.cpp), as this interface says them.
/** @type {Record<string, OutcomeKind | undefined>} */
const outcomeKinds = {
    nothingToWrite: 'nothing', showEmptyFieldDialog: 'emptyField', writeField: 'write', failure: 'failure',
    callerFault: 'callerFault',
};

/** @param {import('./engine/motrel.js').EngineOptions} [options] */
export async function loadEngine(options = {}) {
    return new Engine(await createMotrelEngine(options));
}

export class Engine {
    #module;
    #layout;

    /** @param {import('./engine/motrel.js').MotrelModule} module */
    constructor(module) {
        this.#module = module;
        /** @type {Calculator[]} */
        this.calculators = JSON.parse(module.UTF8ToString(module._motrel_calculators_json()));
        /** @type {{kinds: string[], parts: Record<string, number>, size: number}} */
        const { kinds, parts, size } = JSON.parse(module.UTF8ToString(module._motrel_outcome_layout_json()));
        this.#layout = { kinds: kinds.map((name) => outcomeKinds[name]), parts, size };
    }

    /**
     * One click of a page's CALC! button. Throws a TypeError, whose message names the fault, for
     * a calculator, text count or selector that the list does not have.
     * @param {number} calculator the calculator's index in the list
     * @param {string[]} texts its field texts, in field order
     * @param {number | null} selector the checked selector's index, or null
     * @param {string} separator the decimal separator, one character
     * @returns {Outcome}
     */
    click(calculator, texts, selector, separator) {
        const m = this.#module;
        const encoded = texts.map(toFieldBytes);
        const total = encoded.reduce((sum, bytes) => sum + bytes.length, 4 * encoded.length);
        let at = m._motrel_input(total);  // may grow the memory: views taken after
        encoded.forEach((bytes, i) => { m.HEAPU32[at / 4 + i] = bytes.length; });
        at += 4 * encoded.length;
        for (const bytes of encoded) {
            m.HEAPU8.set(bytes, at);
            at += bytes.length;
        }
        const address = m._motrel_click(calculator, encoded.length, selector ?? -1, separator.charCodeAt(0));
        return this.#outcome(address);
    }

    /**
     * Many clicks in one crossing into the engine, each as click() would give it. Throws as
     * click() does for the first click the list cannot run.
     * @param {Click[]} clicks
     * @param {string} separator the decimal separator, one character
     * @returns {Outcome[]}
     */
    clicks(clicks, separator) {
        const m = this.#module;
        // A figure's texts repeat from click to click (the same stroke in every row of a table):
        // each distinct text crosses, and is read, once.
        /** @type {Map<string, number>} */
        const indices = new Map();
        /** @type {Uint8Array[]} */
        const distinct = [];
        const references = clicks.map(({ texts }) => texts.map((text) => {
            let index = indices.get(text);
            if (index === undefined) {
                index = distinct.push(toFieldBytes(text)) - 1;
                indices.set(text, index);
            }
            return index;
        }));
        const words = 1 + distinct.length + references.reduce((sum, texts) => sum + 3 + texts.length, 0);
        const total = distinct.reduce((sum, bytes) => sum + bytes.length, 4 * words);
        const start = m._motrel_input(total);  // may grow the memory: views taken after
        const heap32 = m.HEAPU32;
        let word = start / 4;
        heap32[word++] = distinct.length;
        for (const bytes of distinct) heap32[word++] = bytes.length;
        clicks.forEach(({ calculator, selector }, i) => {
            heap32[word++] = calculator;
            heap32[word++] = (selector ?? -1) >>> 0;
            heap32[word++] = references[i].length;
            for (const index of references[i]) heap32[word++] = index;
        });
        let at = start + 4 * words;
        for (const bytes of distinct) {
            m.HEAPU8.set(bytes, at);
            at += bytes.length;
        }
        const first = m._motrel_clicks(clicks.length, words, separator.charCodeAt(0));
        return clicks.map((_, i) => this.#outcome(first + i * this.#layout.size));
    }

    /**
     * Reads one field text as a click reads it.
     * @param {string} text
     * @param {string} separator the decimal separator, one character
     * @returns {Failure | null} the failure a click reading it would end in; null for a number
     *     or an empty text
     */
    readField(text, separator) {
        const m = this.#module;
        const bytes = toFieldBytes(text);
        const at = m._motrel_input(bytes.length);  // may grow the memory: views taken after
        m.HEAPU8.set(bytes, at);
        const outcome = this.#outcome(m._motrel_read_field(bytes.length, separator.charCodeAt(0)));
        return outcome.kind === 'failure' ? outcome : null;
    }

    /** @param {string} text the decimal separator the platform reports */
    separatorFrom(text) {
        const m = this.#module;
        const bytes = toFieldBytes(text);
        const at = m._motrel_input(bytes.length);  // may grow the memory: views taken after
        m.HEAPU8.set(bytes, at);
        return String.fromCharCode(m._motrel_separator_from(bytes.length) & 0xff);
    }

    /**
     * @param {number} address where the engine wrote the outcome
     * @returns {Outcome}
     */
    #outcome(address) {
        const m = this.#module;
        const { kinds, parts } = this.#layout;
        // Each part is one 32-bit word; a text is a pointer part and a size part.
        const word = (/** @type {string} */ name) => m.HEAPU32[(address + parts[name]) / 4];
        const bytes = (/** @type {string} */ name) => m.HEAPU8.subarray(word(name), word(name) + word(`${name}Size`));
        const kind = kinds[word('kind')];
        if (kind === undefined) throw new RangeError('the engine answered with an outcome this page does not know');
        if (kind === 'nothing') return { kind };
        const text = fromFieldBytes(bytes('text'));
        if (kind === 'callerFault') throw new TypeError(text);
        if (kind === 'emptyField') return { kind, message: text };
        if (kind === 'write') return { kind, field: word('field'), text };
        const box = bytes('boxText');
        const [quoteOffset, quoteLength] = [word('quoteOffset'), word('quoteLength')];
        return {
            kind,
            errorName: fromFieldBytes(bytes('errorName')),
            message: text,
            boxText: fromFieldBytes(box),
            quoteStart: fromFieldBytes(box.subarray(0, quoteOffset)).length,
            quoteLength: fromFieldBytes(box.subarray(quoteOffset, quoteOffset + quoteLength)).length,
        };
    }
}
