// @ts-check
// The page: a tab for each calculator of the engine's list, the engine sheet and the About tab. Every text is the
// desktop window's and is set as text, never as markup. The model is the engine's: a click sends
// a panel's texts and ticked selector, and the page shows what comes back. The address holds the
// setup of the open tab (share.js).
//
// The page is built from the list before the engine has loaded, so that it paints at once; the
// calculator panels stay inert, and the address untouched, until attachEngine() gives them the
// engine, the separator and their default texts.
import { wireAboutPanel } from './about-panel.js';
import { spokenCaption } from './accessible-names.js';
import { CalculatorPanel } from './calculator-panel.js';
import { showErrorBox, showErrorDialog } from './dialogs.js';
import { byId } from './dom.js';
import { aboutPage, readFragment, setupFragment, sheetPage } from './share.js';
import { sheetInputs } from './sheet-inputs.js';
import { SheetPanel } from './sheet-panel.js';
import { StatusLine } from './status-line.js';
import { TabRow } from './tab-row.js';
import { addTyreSizeBox } from './tyre-size-box.js';
import { leftOutNote } from './web-texts.js';

/** @typedef {import('./engine.js').Calculator} Calculator */

export class Page {
    /** @param {Calculator[]} calculators the engine's list; those with a tab get one */
    constructor(calculators) {
        // The address names only tabs: a calculator without one is no page to open.
        this.calculators = calculators.filter((calculator) => calculator.hasTab);
        /** @type {import('./share.js').Form[]} the pages whose fields the address holds */
        this.forms = [...this.calculators, { name: sheetPage, fields: sheetInputs, selectors: [] }];
        /** @type {import('./engine.js').Engine | null} */
        this.engine = null;
        this.separator = '.';
        /** @type {string | null} the open tab's name */
        this.current = null;
        this.statusLine = new StatusLine(byId('status'));
        this.shareNote = byId('share-note');
        this.tabRow = new TabRow(byId('tabs'), (name) => this.open(name));
        const wiring = {
            statusLine: this.statusLine,
            onChange: () => this.syncAddress(),
            onCalculate: (/** @type {CalculatorPanel} */ panel) => this.calculate(panel),
        };
        /** @type {CalculatorPanel[]} */
        this.panels = this.calculators.map((calculator) => {
            const panel = new CalculatorPanel(this.tabRow.panel(calculator.name), calculator, calculators.indexOf(calculator), wiring);
            panel.panel.inert = true;
            return panel;
        });
        // A tyre's circumference in metres can be had from its size as written on the tyre.
        for (const panel of this.panels) {
            const circumference = panel.calculator.fields.findIndex((f) => f.key === 'circumference' && f.unit === 'm');
            if (circumference < 0) continue;
            addTyreSizeBox(panel, circumference, {
                engine: () => this.engine, separator: () => this.separator, statusLine: this.statusLine,
                onChange: () => this.syncAddress(),
            });
        }
        this.sheet = new SheetPanel(this.tabRow.panel(sheetPage), calculators, {
            statusLine: this.statusLine, separator: () => this.separator, onChange: () => this.syncAddress(),
        });
        this.sheet.panel.inert = true;
        wireAboutPanel(this.tabRow.panel(aboutPage), this.statusLine);
    }

    /**
     * The engine has loaded: default texts written with the separator in force, panels live.
     * @param {import('./engine.js').Engine} engine
     * @param {string} separator
     */
    attachEngine(engine, separator) {
        this.engine = engine;
        this.separator = separator;
        for (const panel of this.panels) {
            panel.writeDefaults(separator);
            panel.panel.inert = false;
        }
        this.sheet.attach(engine);
        this.sheet.panel.inert = false;
    }

    /** @param {string} name */
    open(name) {
        this.tabRow.select(name);
        this.current = name;
        this.syncAddress();
    }

    /** @param {CalculatorPanel} panel */
    calculate(panel) {
        if (!this.engine) return;
        const field = panel.selectedField();
        const selector = field === null ? null : panel.calculator.selectors.indexOf(field);
        const outcome = this.engine.click(panel.index, panel.texts(), selector, this.separator);
        if (outcome.kind === 'emptyField') showErrorDialog(outcome.message);
        else if (outcome.kind === 'failure') showErrorBox(outcome);
        else if (outcome.kind === 'write') {
            panel.write(outcome.field, outcome.text);
            this.syncAddress();
        }
    }

    // The address holds the open tab's setup, in its fragment only; the note under the share
    // button names the fields whose texts are too long for it.
    syncAddress() {
        if (!this.engine || this.current === null) return;
        const panel = this.panels.find((p) => p.calculator.name === this.current);
        const onSheet = this.current === sheetPage;
        /** @type {import('./share.js').Setup} */
        const setup = {
            page: this.current,
            texts: onSheet ? this.sheet.shareTexts() : panel?.texts() ?? [],
            selected: panel?.selectedField() ?? null,
        };
        const { fragment, omitted } = setupFragment(this.forms, setup);
        if (fragment !== location.hash) history.replaceState(null, '', fragment);
        const captions = omitted.map((i) => (onSheet ? sheetInputs[i].caption : spokenCaption(panel?.calculator.fields[i].caption ?? '')));
        this.shareNote.textContent = leftOutNote(captions);
        this.shareNote.hidden = captions.length === 0;
    }

    /**
     * Opens the tab a fragment names with its texts; what it does not name stays as it is.
     * @param {string} fragment
     */
    restore(fragment) {
        const setup = readFragment(this.forms, fragment);
        const panel = this.panels.find((p) => p.calculator.name === setup.page);
        if (panel) {
            for (const [i, text] of setup.texts) panel.write(i, text);
            if (setup.selected !== null) panel.select(setup.selected);
        }
        if (setup.page === sheetPage) this.sheet.restore(setup.texts);
        this.open(setup.page ?? this.current ?? aboutPage);
    }
}
