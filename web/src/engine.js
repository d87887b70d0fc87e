// The calculation engine: the C++ library compiled to WebAssembly (web/engine/engine.cpp).
// Everything the calculators compute, read, write or say comes from it; this file only moves
// texts across as bytes.
//
//   const engine = await loadEngine();             // in a page
//   const engine = await loadEngine({wasmBinary});  // under Node: the bytes of motrel.wasm
//
//   engine.calculators   every calculator, those with a tab first, in the order of the tabs:
//                        [{name, caption, hasTab, emptyFieldMessage, selectors: [target field index],
//                          fields: [{key, caption, unit, defaultText, hasDecimalDefault, hint,
//                                    typical: [low, high]}]}]
//   engine.click(calculator, texts, selector, separator)
//                        one click of a page's CALC! button: the calculator's index, its field
//                        texts (strings, in field order), the checked selector's index or null,
//                        the decimal separator (one character). Returns one of
//                          {kind: 'nothing'}                     no selector checked
//                          {kind: 'emptyField', message}        the empty-field dialog
//                          {kind: 'write', field, text}          the field's new text
//                          {kind: 'failure', errorName, message, boxText, quoteStart,
//                           quoteLength}                          the error box: boxText is its
//                             text; the quoted field text's place in it, in UTF-16 units
//                        and throws a TypeError for a calculator, text count or selector that
//                        the list does not have.
//   engine.separatorFrom(text)
//                        the decimal separator in force, from the one the platform reports.
import createMotrelEngine from './engine/motrel.js';
import { fromFieldBytes, toFieldBytes } from './field-bytes.js';

const outcomeKinds = ['nothing', 'emptyField', 'write', 'failure'];

export async function loadEngine(options = {}) {
    return new Engine(await createMotrelEngine(options));
}

class Engine {
    #module;

    constructor(module) {
        this.#module = module;
        this.calculators = JSON.parse(module.UTF8ToString(module._motrel_calculators_json()));
    }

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

    separatorFrom(text) {
        const m = this.#module;
        const bytes = toFieldBytes(text);
        const at = m._motrel_input(bytes.length);  // may grow the memory: views taken after
        m.HEAPU8.set(bytes, at);
        return String.fromCharCode(m._motrel_separator_from(bytes.length) & 0xff);
    }

    #outcome(address) {
        const m = this.#module;
        const word = (i) => m.HEAPU32[address / 4 + i];
        const bytes = (i) => m.HEAPU8.subarray(word(i), word(i) + word(i + 1));
        const kind = outcomeKinds[word(0)];
        if (kind === undefined) throw new TypeError('no such calculator, field count or selector');
        if (kind === 'nothing') return { kind };
        const text = fromFieldBytes(bytes(5));
        if (kind === 'emptyField') return { kind, message: text };
        if (kind === 'write') return { kind, field: word(1), text };
        const box = bytes(7);
        const [quoteOffset, quoteLength] = [word(3), word(4)];
        return {
            kind,
            errorName: fromFieldBytes(bytes(9)),
            message: text,
            boxText: fromFieldBytes(box),
            quoteStart: fromFieldBytes(box.subarray(0, quoteOffset)).length,
            quoteLength: fromFieldBytes(box.subarray(quoteOffset, quoteOffset + quoteLength)).length,
        };
    }
}
