// @ts-check
// The status line at the foot of the page: it explains the control under the pointer or in
// focus, as the desktop window's status bar does.

export class StatusLine {
    /** @param {HTMLElement} line */
    constructor(line) {
        this.line = line;
    }

    /** @param {string} text */
    show(text) {
        this.line.textContent = text;
    }

    /**
     * Shows the hint while the pointer is over the control or the control has the focus.
     * @param {HTMLElement} control
     * @param {string} hint
     */
    hintOn(control, hint) {
        const show = () => this.show(hint);
        control.addEventListener('pointerenter', show);
        control.addEventListener('focus', show);
    }
}
