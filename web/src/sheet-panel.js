// @ts-check
// The engine sheet's tab: the form, the figures it recomputes as the user types, the degrees
// table and, for the printer, the full-scale timing ruler. The panel holds the texts; the model
// (sheet-model.js) computes every figure with the engine.
import { element } from './dom.js';
import { buildSheetForm, libraryField } from './sheet-form.js';
import { SheetFigures } from './sheet-figures.js';
import { engineInputs, ignitionInputs, pipeInputs, portInputs, ports, sheetInputs } from './sheet-inputs.js';
import { givenInputs, SheetModel } from './sheet-model.js';
import { drawRuler, rulerMarks } from './sheet-ruler.js';
import { groupCaptions, rulerNote, rulerScreenNote, sheetIntro, timingNotUsed } from './sheet-texts.js';

/** @typedef {import('./engine.js').Calculator} Calculator */

const [ignitionDrop, ignitionAngle] = ignitionInputs.map((input) => input.key);

export class SheetPanel {
    /**
     * @param {HTMLElement} panel the tab's panel, empty
     * @param {Calculator[]} calculators the engine's list
     * @param {{statusLine: import('./status-line.js').StatusLine, separator: () => string,
     *          onChange: () => void}} wiring
     */
    constructor(panel, calculators, wiring) {
        this.panel = panel;
        this.calculators = calculators;
        this.wiring = wiring;
        /** @type {SheetModel | null} */
        this.model = null;
        /** The ignition advance typed last, which the other is computed from. */
        this.ignitionSource = ignitionDrop;
        // Every input's text and shown message, kept here so that a keystroke reads only the
        // field typed in, however long the others' texts are.
        /** @type {Map<string, string>} */
        this.texts = new Map(sheetInputs.map(({ key }) => [key, '']));
        /** @type {Map<string, string>} */
        this.messages = new Map();
        this.drawnMarks = '';
        panel.classList.add('sheet');
        panel.append(element('p', { className: 'sheet-note', text: sheetIntro }));
        this.fields = buildSheetForm(panel, calculators, wiring.statusLine);
        this.figures = new SheetFigures(panel, calculators);
        this.rulerFrame = element('div', { className: 'ruler-frame' });
        panel.append(
            element('p', { className: 'sheet-note screen-only', text: rulerScreenNote }),
            element('section', { className: 'sheet-ruler', 'aria-hidden': 'true' }, [
                element('h2', { text: groupCaptions.ruler }),
                element('p', { className: 'sheet-note', text: rulerNote }),
                this.rulerFrame,
            ]),
            this.figures.sources,
        );
        panel.addEventListener('input', (event) => {
            const key = [...this.fields].find(([, field]) => field.element === event.target)?.[0];
            if (key === undefined) return;
            if (key === ignitionDrop || key === ignitionAngle) this.ignitionSource = key;
            this.texts.set(key, /** @type {HTMLInputElement} */ (event.target).value);
            this.recompute();
            wiring.onChange();
        });
    }

    /**
     * The engine has loaded: the engine's and the pipe's fields start with the library's texts
     * for them, written with the separator in force, and the sheet computes.
     * @param {import('./engine.js').Engine} engine
     */
    attach(engine) {
        this.model = new SheetModel(engine);
        const separator = this.wiring.separator();
        for (const input of [...engineInputs, ...pipeInputs]) {
            const field = libraryField(this.calculators, input);
            this.write(input.key, field.hasDecimalDefault ? field.defaultText.replaceAll(',', separator) : field.defaultText);
        }
        this.recompute();
    }

    /**
     * Every input's text, in the address's order; the ignition advance computed from the other
     * is left empty, so that a shared sheet computes it again.
     */
    shareTexts() {
        return sheetInputs.map(({ key }) => {
            if ((key === ignitionDrop || key === ignitionAngle) && key !== this.ignitionSource) return '';
            return this.texts.get(key) ?? '';
        });
    }

    /**
     * Writes restored texts (by input index, as shareTexts() gives them) and computes.
     * @param {Map<number, string>} texts
     */
    restore(texts) {
        for (const [i, text] of texts) this.write(sheetInputs[i].key, text);
        // A shared sheet holds the advance typed, the other empty.
        const restored = [...texts].filter(([, text]) => text !== '').map(([i]) => sheetInputs[i].key);
        const typed = [ignitionDrop, ignitionAngle].find((key) => restored.includes(key));
        if (typed) this.ignitionSource = typed;
        this.recompute();
    }

    /** @param {string} key @param {string} text */
    write(key, text) {
        this.#field(key).element.value = text;
        this.texts.set(key, text);
    }

    recompute() {
        if (!this.model) return;
        const separator = this.wiring.separator();
        const texts = this.texts;
        const given = givenInputs(texts, this.ignitionSource);
        const values = this.model.compute(given, separator);
        for (const [key, field] of this.fields) {
            const value = values.get(key);
            let message = value && 'failure' in value && given.has(key) ? value.failure.message : '';
            if (message === '' && texts.get(key) !== '' && !given.has(key) && ports.some((p) => portInputs[p].timing.key === key)) {
                message = timingNotUsed;
            }
            this.#say(field, message, message !== '' && message !== timingNotUsed);
        }
        // The advance not typed last shows what the other turns into.
        const other = this.#field(this.ignitionSource === ignitionDrop ? ignitionAngle : ignitionDrop);
        const computed = values.get(other.input.key);
        this.write(other.input.key, computed && 'text' in computed ? computed.text : '');
        if (computed && 'failure' in computed) this.#say(other, computed.failure.message, true);
        this.figures.show(values);
        // The ruler changes with the cylinder and the ports only, not at every keystroke.
        const marks = rulerMarks(values, separator);
        const drawn = JSON.stringify(marks);
        if (drawn !== this.drawnMarks) {
            this.rulerFrame.replaceChildren(drawRuler(marks));
            this.drawnMarks = drawn;
        }
    }

    /**
     * @param {import('./sheet-form.js').SheetField} field
     * @param {string} message
     * @param {boolean} invalid
     */
    #say(field, message, invalid) {
        if (this.messages.get(field.input.key) !== message) {
            field.message.textContent = message;
            this.messages.set(field.input.key, message);
        }
        if (invalid) field.element.setAttribute('aria-invalid', 'true');
        else field.element.removeAttribute('aria-invalid');
    }

    /** @param {string} key */
    #field(key) {
        const field = this.fields.get(key);
        if (!field) throw new Error(`the sheet has no input "${key}"`);
        return field;
    }
}
