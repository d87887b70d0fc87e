// @ts-check
// The tyre size box under a calculator's circumference field: Enter reads the size as written on
// the tyre and writes its circumference, in metres to the millimetre, into the field. The
// library's tyre calculator computes it in mm with two decimals; given the width and rim a
// hundredth of their size, it gives the circumference in units of 100 mm with two decimals, so
// the one rounding is the library's, to the millimetre.
import { timesPowerOfTen } from './decimal-text.js';
import { element } from './dom.js';
import { readTyreSize } from './tyre-size.js';
import { tyreSizeCaption, tyreSizeHint, tyreSizeUnreadable } from './web-texts.js';

/** @typedef {import('./calculator-panel.js').CalculatorPanel} CalculatorPanel */

/**
 * @param {CalculatorPanel} panel the panel with the field
 * @param {number} field the circumference field's index, in metres
 * @param {{engine: () => import('./engine.js').Engine | null, separator: () => string,
 *          statusLine: import('./status-line.js').StatusLine, onChange: () => void}} wiring
 */
export function addTyreSizeBox(panel, field, wiring) {
    const id = `${panel.calculator.name}-tyreSize`;
    const input = element('input', {
        type: 'text', id, autocomplete: 'off', spellcheck: false, enterKeyHint: 'done',
        'aria-describedby': `${id}-message ${id}-hint`,
    });
    const message = element('span', { id: `${id}-message`, className: 'tyre-size-message', 'aria-live': 'polite' });
    const row = element('div', { className: 'field-row tyre-size' }, [
        element('span', { className: 'selector-cell' }),
        element('label', { htmlFor: id, className: 'caption', text: tyreSizeCaption }),
        input,
        message,
        element('span', { id: `${id}-hint`, hidden: true, text: tyreSizeHint }),
    ]);
    wiring.statusLine.hintOn(input, tyreSizeHint);
    input.addEventListener('input', () => { message.textContent = ''; });
    input.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing || event.keyCode === 229) return;
        // The panel's own Enter computes the page; this one is the box's.
        event.preventDefault();
        event.stopPropagation();
        const engine = wiring.engine();
        if (!engine) return;
        const text = circumference(engine, input.value, wiring.separator());
        if ('error' in text) {
            message.textContent = text.error;
            return;
        }
        panel.write(field, text.metres);
        wiring.onChange();
    });
    panel.inputs[field].closest('.field-row')?.after(row);
}

/**
 * @param {import('./engine.js').Engine} engine
 * @param {string} written the size as on the tyre
 * @param {string} separator
 * @returns {{metres: string} | {error: string}}
 */
function circumference(engine, written, separator) {
    const size = readTyreSize(written, separator);
    const tyre = engine.calculators.findIndex((c) => c.name === 'tyre');
    if (!size || tyre < 0) return { error: tyreSizeUnreadable };
    const hundredth = (/** @type {string} */ text) => timesPowerOfTen(text, -2, separator) ?? '';
    const calculator = engine.calculators[tyre];
    const texts = calculator.fields.map((f) => ({
        width: hundredth(size.width), aspectRatio: size.aspectRatio, rim: hundredth(size.rim),
    })[f.key] ?? '');
    const outcome = engine.click(tyre, texts, calculator.selectors.indexOf(calculator.fields.findIndex((f) => f.key === 'circumference')), separator);
    if (outcome.kind === 'write') return { metres: timesPowerOfTen(outcome.text, -1, separator) ?? outcome.text };
    if (outcome.kind === 'failure') return { error: outcome.boxText };
    return { error: tyreSizeUnreadable };
}
