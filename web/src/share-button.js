// @ts-check
// The share button: the address is the setup, and an installed app shows no address bar, so the
// page hands the link on itself. The system's share sheet where there is one, else the
// clipboard, else the link shown selected in a read-only field to copy by hand.
import { programTitle } from './desktop-texts.js';
import { byId } from './dom.js';
import { linkCopiedLine } from './web-texts.js';

/** @param {import('./status-line.js').StatusLine} statusLine */
export function wireShareButton(statusLine) {
    const button = byId('share');
    const field = byId('share-link', HTMLInputElement);
    button.addEventListener('click', async () => {
        const url = location.href;
        field.hidden = true;
        if (navigator.share) {
            try {
                await navigator.share({ title: programTitle, url });
                return;
            } catch (error) {
                if (error instanceof DOMException && error.name === 'AbortError') return;
            }
        }
        try {
            await navigator.clipboard.writeText(url);
            statusLine.show(linkCopiedLine);
        } catch {
            field.value = url;
            field.hidden = false;
            field.select();
            field.focus();
        }
    });
}
