// @ts-check
// The About panel: the address picture, the memo with its one link, and the translator's line,
// all as in the desktop window.
import { about, pictureHint } from './desktop-texts.js';
import { element } from './dom.js';

/**
 * @param {HTMLElement} panel
 * @param {import('./status-line.js').StatusLine} statusLine
 */
export function fillAboutPanel(panel, statusLine) {
    panel.classList.add('about');
    const picture = element('a', {
        className: 'picture-link', href: about.authorHomePage, target: '_blank', rel: 'noopener',
        text: new URL(about.authorHomePage).host, 'aria-label': about.pictureName,
    });
    statusLine.hintOn(picture, pictureHint);
    const memo = element('div', { className: 'memo' });
    about.memoLines.forEach((line, i) => {
        const block = element('p', { className: line === '' ? 'line empty' : 'line' });
        if (i === about.linkLine) {
            const rest = line.slice(about.linkLead.length + about.linkWord.length);
            const link = element('a', {
                href: about.informationPage.trimEnd(), target: '_blank', rel: 'noopener',
                text: about.linkWord, 'aria-label': about.linkName,
            });
            block.append(about.linkLead, link, rest);
        } else {
            block.textContent = line;
        }
        memo.append(block);
    });
    panel.append(picture, memo, element('p', { className: 'translation', text: about.translation }));
    panel.addEventListener('pointerover', (event) => {
        if (event.target === panel) statusLine.show('');
    });
}
