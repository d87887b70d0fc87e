// @ts-check
// The two modal messages of the desktop window: the empty-field dialog, titled "Error", and the
// error box, titled with the program's title. Both have one OK button; Enter and Escape close
// them, and the focus returns to where it was. Texts are set as text, never as markup.
import { errorDialogTitle, okCaption, programTitle } from './desktop-texts.js';
import { byId } from './dom.js';

const dialog = () => byId('message', HTMLDialogElement);

/**
 * @param {string} title
 * @param {(text: HTMLElement) => void} fillText writes the message into its element
 */
function show(title, fillText) {
    const box = dialog();
    const returnTo = document.activeElement;
    byId('message-title').textContent = title;
    fillText(byId('message-text'));
    const ok = byId('message-ok');
    ok.textContent = okCaption;
    box.addEventListener('close', () => {
        if (returnTo instanceof HTMLElement && returnTo.isConnected) returnTo.focus();
    }, { once: true });
    box.showModal();
    ok.focus();
}

export function wireDialogs() {
    byId('message-ok').addEventListener('click', () => dialog().close());
}

/** @param {string} message */
export function showErrorDialog(message) {
    show(errorDialogTitle, (text) => { text.textContent = message; });
}

// The quoted field text is set apart for bidirectional display, so that the sentence reads
// left to right whatever it quotes.
/** @param {import('./engine.js').Failure} failure */
export function showErrorBox(failure) {
    show(programTitle, (text) => {
        const { boxText, quoteStart, quoteLength } = failure;
        text.replaceChildren();
        if (quoteLength === 0) {
            text.textContent = boxText;
            return;
        }
        const quote = document.createElement('bdi');
        quote.className = 'quote';
        quote.textContent = boxText.slice(quoteStart, quoteStart + quoteLength);
        text.append(boxText.slice(0, quoteStart), quote, boxText.slice(quoteStart + quoteLength));
    });
}
