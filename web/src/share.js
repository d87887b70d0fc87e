// @ts-check
// A setup to share: the address's fragment holds the open page and its field texts, and the
// checked selector, as "page=speed&speed=&rpm=8000&...&select=rpm" (URLSearchParams encoding,
// the calculators' stable names and field keys). Nothing of it goes to a server or is stored.

// A longer fragment is read only up to here: a setup is a few dozen characters. The writer keeps
// within it, so that what is written is what is read.
export const fragmentLimit = 4000;
export const aboutPage = 'about';
export const sheetPage = 'engineSheet';

/**
 * A page with fields to share: a calculator, or the engine sheet, whose inputs have no selectors.
 * @typedef {{name: string, fields: {key: string}[], selectors: number[]}} Form
 */

/**
 * The open page and what it shows.
 * @typedef {object} Setup
 * @property {string} page a form's name, or aboutPage
 * @property {string[]} texts the form's field texts, in field order
 * @property {number | null} selected the index of the field whose selector is ticked
 */

/**
 * A text that would take the fragment beyond the limit is left out, the longest first, and the
 * reader then keeps that field as it is. A text longer than the limit is never encoded, so that
 * the cost does not grow with what a field holds.
 * @param {Form[]} forms
 * @param {Setup} setup
 * @returns {{fragment: string, omitted: number[]}} omitted: the indices of the fields left out
 */
export function setupFragment(forms, setup) {
    const calculator = forms.find((c) => c.name === setup.page);
    /** @type {number[]} */
    const omitted = [];
    /** @type {Map<number, string>} field index to its encoded pair */
    const kept = new Map();
    if (calculator) {
        calculator.fields.forEach((field, i) => {
            const text = setup.texts[i];
            if (text.length > fragmentLimit) omitted.push(i);
            else kept.set(i, new URLSearchParams({ [field.key]: text }).toString());
        });
    }
    const write = () => {
        const pairs = [new URLSearchParams({ page: setup.page }).toString(), ...kept.values()];
        if (calculator && setup.selected !== null) {
            pairs.push(new URLSearchParams({ select: calculator.fields[setup.selected].key }).toString());
        }
        return pairs.join('&');
    };
    let fragment = write();
    while (fragment.length > fragmentLimit && kept.size > 0) {
        const [longest] = [...kept].reduce((a, b) => (b[1].length > a[1].length ? b : a));
        kept.delete(longest);
        omitted.push(longest);
        fragment = write();
    }
    return { fragment: `#${fragment}`, omitted: omitted.sort((a, b) => a - b) };
}

/**
 * What a fragment restores: the page it names, and for a calculator or the sheet the texts of the
 * fields it names and the ticked selector. Anything damaged, foreign or beyond the limit is left
 * out; this never throws.
 * @param {Form[]} forms
 * @param {unknown} fragment the address's fragment, "#" and all
 * @returns {{page: string | null, texts: Map<number, string>, selected: number | null}}
 */
export function readFragment(forms, fragment) {
    /** @type {ReturnType<typeof readFragment>} */
    const restored = { page: null, texts: new Map(), selected: null };
    let text = String(fragment ?? '').replace(/^#/, '');
    if (text.length > fragmentLimit) {
        // The last pair may have been cut: keep only whole ones.
        text = text.slice(0, fragmentLimit);
        text = text.slice(0, Math.max(0, text.lastIndexOf('&')));
    }
    const params = new URLSearchParams(text);
    const page = params.get('page');
    if (page === aboutPage) restored.page = aboutPage;
    const calculator = forms.find((c) => c.name === page);
    if (!calculator) return restored;
    restored.page = calculator.name;
    calculator.fields.forEach((field, i) => {
        const value = params.get(field.key);
        if (value !== null) restored.texts.set(i, value);
    });
    const selected = calculator.fields.findIndex((field) => field.key === params.get('select'));
    if (selected >= 0 && calculator.selectors.includes(selected)) restored.selected = selected;
    return restored;
}
