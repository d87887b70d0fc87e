// @ts-check
// Names for assistive technology, by the desktop window's rules (app/accessible_names.cpp):
// a field is its caption and unit, "Speed km/h"; a selector says which quantity it selects,
// "Select port height to compute"; a button or tab is its caption without its blanks.

/** @typedef {import('./engine.js').Field} Field */

// A caption as it is spoken: "Connecting rod:  " is "Connecting rod".
/** @param {string} caption */
export function spokenCaption(caption) {
    let text = caption.trim();
    if (text.endsWith(':')) text = text.slice(0, -1);
    return text.trim();
}

// "Speed" becomes "speed" inside a sentence; an abbreviation such as "RPM" stays as it is.
/** @param {string} caption */
function inSentence(caption) {
    return caption.length > 1 && /\p{Ll}/u.test(caption[1])
        ? caption[0].toLowerCase() + caption.slice(1)
        : caption;
}

/** @param {Field} field */
export function fieldName(field) {
    const caption = spokenCaption(field.caption);
    const unit = spokenCaption(field.unit);
    return unit === '' ? caption : `${caption} ${unit}`;
}

/** @param {Field} field */
export function selectorName(field) {
    return `Select ${inSentence(spokenCaption(field.caption))} to compute`;
}

/** @param {Field} field */
export function signName(field) {
    return `Change the sign of ${spokenCaption(field.caption)}`;
}
