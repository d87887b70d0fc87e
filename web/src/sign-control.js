// @ts-check
// A minus sign for a field whose values may be negative, as a deck is when the piston crown
// stands above the cylinder's top edge: a phone's decimal keypad has no minus key.
import { element } from './dom.js';

/**
 * Whether the field gets a sign control: its typical values reach below zero.
 * @param {{typical: [number, number]}} field
 */
export function takesSign(field) {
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

/**
 * The field and its "±" button side by side. The button changes the sign as if typed: the focus
 * stays in the field, so that a phone keeps its keypad open, and the field's input event fires.
 * @param {HTMLInputElement} input
 * @param {Record<string, unknown>} properties the button's id and ARIA attributes
 * @returns {{entry: HTMLElement, button: HTMLButtonElement}}
 */
export function signControl(input, properties) {
    const button = element('button', { type: 'button', className: 'sign', text: '\u00b1', ...properties });
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
        input.value = withSignChanged(input.value);
        if (document.activeElement !== button) input.focus();
        input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    return { entry: element('span', { className: 'entry' }, [input, button]), button };
}
