// @ts-check
// The engine sheet's inputs, grouped as a tuner measures: engine, ports, pipe, ignition. Each
// row is a caption, a text field, its unit and a line for the program's message when the text is
// no number.
import { element } from './dom.js';
import {
    engineInputs, ignitionInputs, pipeInputs, pistonLengthInput, portCaptions, portInputs, ports,
} from './sheet-inputs.js';
import { groupCaptions } from './sheet-texts.js';
import { signControl, takesSign } from './sign-control.js';

/** @typedef {import('./engine.js').Calculator} Calculator */
/** @typedef {import('./sheet-inputs.js').SheetInput} SheetInput */

/**
 * One input's row.
 * @typedef {object} SheetField
 * @property {SheetInput} input
 * @property {HTMLInputElement} element
 * @property {HTMLElement} message the line under the field for the program's message
 */

/**
 * The library field of the same quantity, for its unit, hint and typical values.
 * @param {Calculator[]} calculators
 * @param {SheetInput} input
 */
export function libraryField(calculators, input) {
    const field = calculators.find((c) => c.name === input.field.calculator)?.fields.find((f) => f.key === input.field.key);
    if (!field) throw new Error(`no library field ${input.field.calculator}.${input.field.key} for ${input.key}`);
    return field;
}

/**
 * Builds the form into the panel.
 * @param {HTMLElement} panel
 * @param {Calculator[]} calculators the engine's list
 * @param {import('./status-line.js').StatusLine} statusLine
 * @returns {Map<string, SheetField>} every input's row by key
 */
export function buildSheetForm(panel, calculators, statusLine) {
    /** @type {Map<string, SheetField>} */
    const fields = new Map();
    const row = (/** @type {SheetInput} */ input) => {
        const field = libraryField(calculators, input);
        const id = `engineSheet-${input.key}`;
        const hint = (input.hint ?? field.hint).trim();
        const unit = field.unit.trim();
        const element_ = element('input', {
            type: 'text', id, inputMode: 'decimal', autocomplete: 'off', spellcheck: false,
            'aria-label': `${input.caption} ${unit}`, 'aria-describedby': `${id}-message ${id}-hint`,
        });
        const message = element('span', { id: `${id}-message`, className: 'field-message' });
        let entry = element('span', { className: 'entry' }, [element_]);
        if (takesSign(field)) {
            const sign = signControl(element_, { id: `${id}-sign`, 'aria-label': `Change the sign of ${input.caption}`, 'aria-describedby': `${id}-hint` });
            statusLine.hintOn(sign.button, hint);
            entry = sign.entry;
        }
        const caption = element('label', { htmlFor: id, className: 'caption', text: input.label ?? input.caption });
        const unitLabel = element('span', { className: 'unit', text: unit, 'aria-hidden': 'true' });
        for (const control of [element_, caption, unitLabel]) statusLine.hintOn(control, hint);
        fields.set(input.key, { input, element: element_, message });
        return element('div', { className: 'sheet-field' }, [
            caption, entry, unitLabel, message, element('span', { id: `${id}-hint`, hidden: true, text: hint }),
        ]);
    };
    const group = (/** @type {string} */ legend, /** @type {(HTMLElement)[]} */ rows, className = '') =>
        element('fieldset', { className: `sheet-group ${className}`.trim() }, [element('legend', { text: legend }), ...rows]);
    const portGroups = ports.map((port) => {
        const { height, timing, target } = portInputs[port];
        const inputs = port === 'intake' ? [height, pistonLengthInput, timing, target] : [height, timing, target];
        return element('div', { className: 'sheet-port', role: 'group', 'aria-label': portCaptions[port] }, [
            element('p', { className: 'sheet-port-name', text: portCaptions[port], 'aria-hidden': 'true' }),
            ...inputs.map(row),
        ]);
    });
    panel.append(element('div', { className: 'sheet-form' }, [
        group(groupCaptions.engine, engineInputs.map(row)),
        group(groupCaptions.ports, portGroups, 'ports'),
        group(groupCaptions.pipe, pipeInputs.map(row)),
        group(groupCaptions.ignition, ignitionInputs.map(row)),
    ]));
    return fields;
}
