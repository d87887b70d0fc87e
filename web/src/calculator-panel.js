// @ts-check
// One calculator's panel: a row per field (its selector, caption, text field, unit and, for a
// field that can be negative, a sign control), and the CALC! button. The panel holds the texts
// and the ticked selector; the page asks it for them and tells it what to write.
import { fieldName, selectorName, signName } from './accessible-names.js';
import { calcCaption, calcDescription, pageHint } from './desktop-texts.js';
import { element } from './dom.js';

/** @typedef {import('./engine.js').Calculator} Calculator */
/** @typedef {import('./engine.js').Field} Field */

// A field whose typical values reach below zero, as a deck does when the piston crown stands
// above the cylinder's top edge, gets a control that changes its sign: a phone's decimal keypad
// has no minus key.
/** @param {Field} field */
function takesSign(field) {
    return field.typical[0] < 0;
}

/**
 * The text with its sign changed: a leading "-" goes, a "+" becomes "-", anything else gets
 * one; blanks before the number stay where they are.
 * @param {string} text
 */
export function withSignChanged(text) {
    const lead = text.length - text.trimStart().length;
    const [before, rest] = [text.slice(0, lead), text.slice(lead)];
    if (rest.startsWith('-')) return before + rest.slice(1);
    if (rest.startsWith('+')) return `${before}-${rest.slice(1)}`;
    return `${before}-${rest}`;
}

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
            const sign = element('button', {
                type: 'button', className: 'sign', id: `${id}-sign`, text: '\u00b1',
                'aria-label': signName(field), 'aria-describedby': hintId,
            });
            // The focus stays in the field, so that a phone keeps its keypad open.
            sign.addEventListener('pointerdown', (event) => event.preventDefault());
            sign.addEventListener('click', () => {
                input.value = withSignChanged(input.value);
                if (document.activeElement !== sign) input.focus();
                input.dispatchEvent(new Event('input', { bubbles: true }));
            });
            statusLine.hintOn(sign, field.hint);
            entry = element('span', { className: 'entry' }, [input, sign]);
        }
        row.append(cell, caption, entry, unit,
                   element('span', { id: hintId, hidden: true, text: field.hint.trim() }));
        this.inputs.push(input);
        return row;
    }
}
