// @ts-check
// The tab row and its panels: one tab opens one panel. Left and Right (Home, End) move along the
// row, wrapping at its ends, and open the tab reached.
import { element } from './dom.js';

export class TabRow {
    /**
     * @param {HTMLElement} row the tab list
     * @param {HTMLElement} panels where the panels go
     * @param {(name: string) => void} onOpen called when the user opens a tab
     */
    constructor(row, panels, onOpen) {
        this.row = row;
        this.panels = panels;
        /** @type {{name: string, tab: HTMLButtonElement, panel: HTMLElement}[]} */
        this.tabs = [];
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
        this.onOpen = onOpen;
    }

    /**
     * A new tab at the end of the row; returns its panel, hidden.
     * @param {string} name
     * @param {string} caption
     */
    add(name, caption) {
        const tab = element('button', {
            type: 'button', role: 'tab', id: `tab-${name}`, className: 'tab', text: caption,
            'aria-controls': `panel-${name}`, 'aria-selected': 'false', tabIndex: -1,
        });
        const panel = element('section', {
            role: 'tabpanel', id: `panel-${name}`, className: 'panel', hidden: true,
            'aria-labelledby': `tab-${name}`,
        });
        tab.addEventListener('click', () => this.onOpen(name));
        this.row.append(tab);
        this.panels.append(panel);
        this.tabs.push({ name, tab, panel });
        return panel;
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

    // Takes every tab and panel down again.
    remove() {
        for (const t of this.tabs) {
            t.tab.remove();
            t.panel.remove();
        }
        this.tabs = [];
    }
}
