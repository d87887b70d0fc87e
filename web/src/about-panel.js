// @ts-check
// The About panel, as the build wrote it into the page (page_markup.mjs): the address picture,
// the memo with its one link, and the translator's line, all as in the desktop window. Here it
// gets its status-line hints.
import { pictureHint } from './desktop-texts.js';

/**
 * @param {HTMLElement} panel
 * @param {import('./status-line.js').StatusLine} statusLine
 */
export function wireAboutPanel(panel, statusLine) {
    const picture = panel.querySelector('.picture-link');
    if (picture instanceof HTMLElement) statusLine.hintOn(picture, pictureHint);
    panel.addEventListener('pointerover', (event) => {
        if (event.target === panel) statusLine.show('');
    });
}
