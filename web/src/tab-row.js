// @ts-check
// The tab row and its panels, as the build wrote them into the page (page_markup.mjs): one tab
// opens one panel. Left and Right (Home, End) move along the row, wrapping at its ends, and open
// the tab reached.
import { byId } from './dom.js';

export class TabRow {
    /**
     * @param {HTMLElement} row the tab list, with its tabs
     * @param {(name: string) => void} onOpen called when the user opens a tab
     */
    constructor(row, onOpen) {
        /** @type {{name: string, tab: HTMLButtonElement, panel: HTMLElement}[]} */
        this.tabs = [...row.querySelectorAll('[role=tab]')].map((tab) => {
            if (!(tab instanceof HTMLButtonElement)) throw new Error(`the tab #${tab.id} is no button`);
            const name = tab.id.replace(/^tab-/, '');
            tab.addEventListener('click', () => onOpen(name));
            return { name, tab, panel: byId(`panel-${name}`) };
        });
        row.addEventListener('keydown', (event) => {
            const at = this.tabs.findIndex((t) => t.tab === document.activeElement);
            if (at < 0) return;
            const last = this.tabs.length - 1;
            const to = /** @type {Record<string, number>} */ ({
                ArrowLeft: at === 0 ? last : at - 1, ArrowRight: at === last ? 0 : at + 1, Home: 0, End: last,
            })[event.key];
            if (to === undefined) return;
            event.preventDefault();
            onOpen(this.tabs[to].name);
            this.tabs[to].tab.focus();
        });
    }

    /**
     * The named tab's panel.
     * @param {string} name
     */
    panel(name) {
        const found = this.tabs.find((t) => t.name === name);
        if (!found) throw new Error(`the page has no tab "${name}"`);
        return found.panel;
    }

    /** Shows the named tab's panel and hides the others. @param {string} name */
    select(name) {
        for (const t of this.tabs) {
            const on = t.name === name;
            t.tab.setAttribute('aria-selected', String(on));
            t.tab.tabIndex = on ? 0 : -1;
            t.panel.hidden = !on;
        }
    }
}
