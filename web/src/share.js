// A setup to share: the address's fragment holds the open page and its field texts, and the
// checked selector, as "page=speed&speed=&rpm=8000&...&select=rpm" (URLSearchParams encoding,
// the calculators' stable names and field keys). Nothing of it goes to a server or is stored.

// A longer fragment is read only up to here: a setup is a few dozen characters.
export const fragmentLimit = 4000;
export const aboutPage = 'about';

// setup: {page, texts: [string] in field order, selected: field index or null}
export function setupFragment(calculators, setup) {
    const params = new URLSearchParams({ page: setup.page });
    const calculator = calculators.find((c) => c.name === setup.page);
    if (calculator) {
        calculator.fields.forEach((field, i) => params.append(field.key, setup.texts[i]));
        if (setup.selected !== null) params.append('select', calculator.fields[setup.selected].key);
    }
    return `#${params}`;
}

// What a fragment restores: {page, texts: Map of field index to text, selected}. Anything
// damaged, foreign or beyond the limit is left out; this never throws.
export function readFragment(calculators, fragment) {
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
    const calculator = calculators.find((c) => c.name === page);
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
