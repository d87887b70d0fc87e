// The share button: the address is the setup, and an installed app shows no address bar, so the
// page hands the link on itself. The system's share sheet where there is one, else the
// clipboard, else the link shown selected in a read-only field to copy by hand.
import { programTitle } from './desktop-texts.js';
import { linkCopiedLine } from './web-texts.js';

/** @param {import('./status-line.js').StatusLine} statusLine */
export function wireShareButton(statusLine) {
    const button = document.getElementById('share');
    const field = document.getElementById('share-link');
    button.addEventListener('click', async () => {
        const url = location.href;
        field.hidden = true;
        if (navigator.share) {
            try {
                await navigator.share({ title: programTitle, url });
                return;
            } catch (error) {
                if (error.name === 'AbortError') return;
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
