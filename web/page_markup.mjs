// @ts-check
// The page's markup that needs no engine, written into index.html by the build
// (build_page.mjs), so that it paints before any script has run: the row of tabs, an empty panel
// for each calculator's tab, and the About panel, shown at start. The page's scripts take them
// over (tab-row.js, about-panel.js) and fill the calculator panels.

/** @param {string} text */
const escaped = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

/**
 * @param {string} tag
 * @param {Record<string, string | boolean>} attributes true: present with no value; false: absent
 * @param {string} [content] markup
 */
function markup(tag, attributes, content = '') {
    const written = Object.entries(attributes).filter(([, value]) => value !== false)
        .map(([name, value]) => (typeof value === 'string' ? ` ${name}="${escaped(value)}"` : ` ${name}`)).join('');
    return `<${tag}${written}>${content}</${tag}>`;
}

/**
 * @param {{name: string, caption: string}[]} tabs in the order of the row
 * @param {string} shown the name of the tab shown at start
 */
export function tabRowMarkup(tabs, shown) {
    return tabs.map(({ name, caption }) => markup('button', {
        type: 'button', role: 'tab', id: `tab-${name}`, class: 'tab', 'aria-controls': `panel-${name}`,
        'aria-selected': String(name === shown), tabindex: name === shown ? '0' : '-1',
    }, escaped(caption))).join('');
}

/**
 * @param {string} name
 * @param {boolean} shown
 * @param {string} [className]
 * @param {string} [content] markup
 */
export function panelMarkup(name, shown, className = 'panel', content = '') {
    return markup('section', {
        role: 'tabpanel', id: `panel-${name}`, class: className, 'aria-labelledby': `tab-${name}`, hidden: !shown,
    }, content);
}

/**
 * The About panel's content, as in the desktop window: the address picture, the memo with its
 * one link, and the translator's line.
 * @param {typeof import('./src/desktop-texts.js').about} about
 */
export function aboutMarkup(about) {
    const picture = markup('a', {
        class: 'picture-link', href: about.authorHomePage, target: '_blank', rel: 'noopener',
        'aria-label': about.pictureName,
    }, escaped(new URL(about.authorHomePage).host));
    const lines = about.memoLines.map((line, i) => {
        let content = escaped(line);
        if (i === about.linkLine) {
            const rest = line.slice(about.linkLead.length + about.linkWord.length);
            const link = markup('a', {
                href: about.informationPage.trimEnd(), target: '_blank', rel: 'noopener', 'aria-label': about.linkName,
            }, escaped(about.linkWord));
            content = escaped(about.linkLead) + link + escaped(rest);
        }
        return markup('p', { class: line === '' ? 'line empty' : 'line' }, content);
    });
    return picture + markup('div', { class: 'memo' }, lines.join('')) +
        markup('p', { class: 'translation' }, escaped(about.translation));
}
