// @ts-check
// One calculator's panel: a row per field (its selector, caption, text field, unit and, for a
// field that can be negative, a sign control), and the CALC! button. The panel holds the texts
// and the ticked selector; the page asks it for them and tells it what to write.
import { fieldName, selectorName, signName } from './accessible-names.js';
import { calcCaption, calcDescription, pageHint } from './desktop-texts.js';
import { element } from './dom.js';
import { signControl, takesSign } from './sign-control.js';

/** @typedef {import('./engine.js').Calculator} Calculator */
/** @typedef {import('./engine.js').Field} Field */

// Keys with a modifier are the browser's or the system's, never the page's.
/** @param {KeyboardEvent} event */
const plain = (event) => !event.shiftKey && !event.ctrlKey && !event.altKey;

export class CalculatorPanel {
    /**
     * @param {HTMLElement} panel the tab's panel, empty
     * @param {Calculator} calculator
     * @param {number} index the calculator's index in the engine's list
     * @param {{statusLine: import('./status-line.js').StatusLine, onChange: () => void,
     *          onCalculate: (panel: CalculatorPanel) => void}} wiring
     */
    constructor(panel, calculator, index, wiring) {
        this.panel = panel;
        this.calculator = calculator;
        this.index = index;
        this.wiring = wiring;
        /** @type {HTMLInputElement[]} */
        this.inputs = [];
        /** @type {Map<number, HTMLInputElement>} field index to its selector */
        this.selectors = new Map();
        panel.classList.add('calculator');
        calculator.fields.forEach((field, i) => panel.append(this.#fieldRow(field, i)));
        const descriptionId = `calc-${calculator.name}`;
        const button = element('button', {
            type: 'button', className: 'calc', text: calcCaption, 'aria-describedby': descriptionId,
        });
        button.addEventListener('click', () => wiring.onCalculate(this));
        panel.append(element('div', { className: 'calc-row' }, [
            button, element('span', { id: descriptionId, hidden: true, text: calcDescription }),
        ]));
        panel.addEventListener('pointerover', (event) => {
            if (event.target === panel) wiring.statusLine.show(pageHint);
        });
    }

    /** The field texts, in field order. */
    texts() {
        return this.inputs.map((input) => input.value);
    }

    /** The index of the field whose selector is ticked, or null. */
    selectedField() {
        const checked = [...this.selectors].find(([, radio]) => radio.checked);
        return checked ? checked[0] : null;
    }

    /** @param {number} field @param {string} text */
    write(field, text) {
        this.inputs[field].value = text;
    }

    /** @param {number} field */
    select(field) {
        const selector = this.selectors.get(field);
        if (selector) selector.checked = true;
    }

    /**
     * Every field's default text, written with the separator in force.
     * @param {string} separator
     */
    writeDefaults(separator) {
        this.calculator.fields.forEach((field, i) => {
            this.write(i, field.hasDecimalDefault ? field.defaultText.replaceAll(',', separator) : field.defaultText);
        });
    }

    /** @param {Field} field @param {number} i */
    #fieldRow(field, i) {
        const { statusLine, onChange, onCalculate } = this.wiring;
        const id = `${this.calculator.name}-${field.key}`;
        const hintId = `${id}-hint`;
        const input = element('input', {
            type: 'text', id, inputMode: 'decimal', autocomplete: 'off', spellcheck: false,
            'aria-label': fieldName(field), 'aria-describedby': hintId,
        });
        const caption = element('label', { htmlFor: id, className: 'caption', text: field.caption });
        const unit = element('span', { className: 'unit', text: field.unit, 'aria-hidden': 'true' });
        const row = element('div', { className: 'field-row' });
        // A selector's cell is its label, so that the whole cell is its touch target.
        const hasSelector = this.calculator.selectors.includes(i);
        const cell = element(hasSelector ? 'label' : 'span', { className: 'selector-cell' });
        if (hasSelector) {
            const selector = element('input', {
                type: 'radio', name: `select-${this.calculator.name}`, id: `${id}-select`,
                'aria-label': selectorName(field), 'aria-describedby': hintId,
            });
            selector.addEventListener('change', onChange);
            statusLine.hintOn(selector, field.hint);
            cell.append(selector);
            this.selectors.set(i, selector);
        }
        input.addEventListener('input', onChange);
        input.addEventListener('keydown', (event) => {
            // F4 selects the field's own quantity, as in the desktop window.
            if (event.key === 'F4' && hasSelector && plain(event)) {
                event.preventDefault();
                this.select(i);
                onChange();
            }
        });
        row.addEventListener('keydown', (event) => {
            // An Enter that ends an input method's composition is the composition's: WebKit says
            // so only by the key code 229.
            const composing = event.isComposing || event.keyCode === 229;
            if (event.key === 'Enter' && plain(event) && !composing) {
                event.preventDefault();
                onCalculate(this);
            }
        });
        for (const control of [input, caption, unit]) statusLine.hintOn(control, field.hint);
        /** @type {HTMLElement} */
        let entry = input;
        if (takesSign(field)) {
            const sign = signControl(input, { id: `${id}-sign`, 'aria-label': signName(field), 'aria-describedby': hintId });
            statusLine.hintOn(sign.button, field.hint);
            entry = sign.entry;
        }
        row.append(cell, caption, entry, unit,
                   element('span', { id: hintId, hidden: true, text: field.hint.trim() }));
        this.inputs.push(input);
        return row;
    }
}
