// The page: five tabs, the four calculators built from the engine's list and the About page.
// Every text is the desktop window's and is set as text, never as markup. The model is the
// engine's: a click sends the page's texts and checked selector, and the page shows what comes
// back.
import { fieldName, selectorName } from './accessible-names.js';
import { about, aboutCaption, calcCaption, calcDescription, pageHint, pictureHint } from './desktop-texts.js';
import { showErrorBox, showErrorDialog } from './dialogs.js';
import { aboutPage, readFragment, setupFragment } from './share.js';

function element(tag, properties = {}, children = []) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === 'text') node.textContent = value;
        else if (name === 'role' || name.startsWith('aria-')) node.setAttribute(name, value);
        else node[name] = value;
    }
    node.append(...children);
    return node;
}

export class Page {
    constructor(engine, separator) {
        this.engine = engine;
        this.separator = separator;
        this.status = document.getElementById('status');
        this.tabs = [];      // {name, tab, panel}
        this.forms = [];     // per calculator: {calculator, index, inputs, selectors}
        engine.calculators.forEach((calculator, index) => this.#addCalculator(calculator, index));
        this.#addAbout();
        this.#wireTabKeys();
    }

    // The calculator's default text, written with the separator in force.
    defaultText(field) {
        return field.hasDecimalDefault ? field.defaultText.replaceAll(',', this.separator) : field.defaultText;
    }

    #addTab(name, caption) {
        const tab = element('button', {
            type: 'button', role: 'tab', id: `tab-${name}`, className: 'tab', text: caption,
            'aria-controls': `panel-${name}`, 'aria-selected': 'false', tabIndex: -1,
        });
        const panel = element('section', {
            role: 'tabpanel', id: `panel-${name}`, className: 'panel', hidden: true,
            'aria-labelledby': `tab-${name}`,
        });
        tab.addEventListener('click', () => this.open(name));
        document.getElementById('tabs').append(tab);
        document.getElementById('panels').append(panel);
        this.tabs.push({ name, tab, panel });
        return panel;
    }

    #addCalculator(calculator, index) {
        const panel = this.#addTab(calculator.name, calculator.caption);
        panel.classList.add('calculator');
        const form = { calculator, index, inputs: [], selectors: new Map() };
        calculator.fields.forEach((field, i) => panel.append(this.#fieldRow(form, field, i)));
        const descriptionId = `calc-${calculator.name}`;
        const button = element('button', {
            type: 'button', className: 'calc', text: calcCaption, 'aria-describedby': descriptionId,
        });
        button.addEventListener('click', () => this.calculate(form));
        panel.append(element('div', { className: 'calc-row' }, [
            button, element('span', { id: descriptionId, hidden: true, text: calcDescription }),
        ]));
        panel.addEventListener('pointerover', (event) => {
            if (event.target === panel) this.#showHint(pageHint);
        });
        this.forms.push(form);
    }

    #fieldRow(form, field, i) {
        const id = `${form.calculator.name}-${field.key}`;
        const hintId = `${id}-hint`;
        const input = element('input', {
            type: 'text', id, inputMode: 'decimal', autocomplete: 'off', spellcheck: false,
            value: this.defaultText(field), 'aria-label': fieldName(field), 'aria-describedby': hintId,
        });
        const caption = element('label', { htmlFor: id, className: 'caption', text: field.caption });
        const unit = element('span', { className: 'unit', text: field.unit, 'aria-hidden': 'true' });
        const row = element('div', { className: 'field-row' });
        // A selector's cell is its label, so that the whole cell is its touch target.
        const hasSelector = form.calculator.selectors.includes(i);
        const cell = element(hasSelector ? 'label' : 'span', { className: 'selector-cell' });
        if (hasSelector) {
            const selector = element('input', {
                type: 'radio', name: `select-${form.calculator.name}`, id: `${id}-select`,
                'aria-label': selectorName(field), 'aria-describedby': hintId,
            });
            selector.addEventListener('change', () => this.syncAddress());
            this.#hintOn(selector, field.hint);
            cell.append(selector);
            form.selectors.set(i, selector);
        }
        input.addEventListener('input', () => this.syncAddress());
        input.addEventListener('keydown', (event) => {
            // F4 selects the field's own quantity, as in the desktop window.
            if (event.key === 'F4' && form.selectors.has(i) && !event.shiftKey && !event.ctrlKey && !event.altKey) {
                event.preventDefault();
                form.selectors.get(i).checked = true;
                this.syncAddress();
            }
        });
        row.addEventListener('keydown', (event) => {
            // Enter that ends an input method's composition computes nothing. WebKit ends the
            // composition before that Enter arrives, which then has only the key code 229 to show it.
            const composing = event.isComposing || event.keyCode === 229;
            if (event.key === 'Enter' && !event.shiftKey && !event.ctrlKey && !event.altKey && !composing) {
                event.preventDefault();
                this.calculate(form);
            }
        });
        for (const control of [input, caption, unit]) this.#hintOn(control, field.hint);
        row.append(cell, caption, input, unit,
                   element('span', { id: hintId, hidden: true, text: field.hint.trim() }));
        form.inputs.push(input);
        return row;
    }

    #addAbout() {
        const panel = this.#addTab(aboutPage, aboutCaption);
        panel.classList.add('about');
        const picture = element('a', {
            className: 'picture-link', href: about.authorHomePage, target: '_blank', rel: 'noopener',
            text: new URL(about.authorHomePage).host, 'aria-label': about.pictureName,
        });
        this.#hintOn(picture, pictureHint);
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
            if (event.target === panel) this.#showHint('');
        });
    }

    #hintOn(control, hint) {
        const show = () => this.#showHint(hint);
        control.addEventListener('pointerenter', show);
        control.addEventListener('focus', show);
    }

    #showHint(text) {
        this.status.textContent = text;
    }

    // Left and Right (Home, End) move along the tab row and open the tab reached.
    #wireTabKeys() {
        document.getElementById('tabs').addEventListener('keydown', (event) => {
            const at = this.tabs.findIndex((t) => t.tab === document.activeElement);
            if (at < 0) return;
            const last = this.tabs.length - 1;
            const to = { ArrowLeft: at === 0 ? last : at - 1, ArrowRight: at === last ? 0 : at + 1, Home: 0, End: last }[event.key];
            if (to === undefined) return;
            event.preventDefault();
            this.open(this.tabs[to].name);
            this.tabs[to].tab.focus();
        });
    }

    open(name) {
        for (const t of this.tabs) {
            const on = t.name === name;
            t.tab.setAttribute('aria-selected', String(on));
            t.tab.tabIndex = on ? 0 : -1;
            t.panel.hidden = !on;
        }
        this.current = name;
        this.syncAddress();
    }

    calculate(form) {
        const texts = form.inputs.map((input) => input.value);
        const checked = [...form.selectors].find(([, radio]) => radio.checked);
        const selector = checked ? form.calculator.selectors.indexOf(checked[0]) : null;
        const outcome = this.engine.click(form.index, texts, selector, this.separator);
        if (outcome.kind === 'emptyField') showErrorDialog(outcome.message);
        else if (outcome.kind === 'failure') showErrorBox(outcome);
        else if (outcome.kind === 'write') {
            form.inputs[outcome.field].value = outcome.text;
            this.syncAddress();
        }
    }

    // The address holds the open page and its texts, in its fragment only.
    syncAddress() {
        const form = this.forms.find((f) => f.calculator.name === this.current);
        const setup = { page: this.current, texts: [], selected: null };
        if (form) {
            setup.texts = form.inputs.map((input) => input.value);
            const checked = [...form.selectors].find(([, radio]) => radio.checked);
            setup.selected = checked ? checked[0] : null;
        }
        history.replaceState(null, '', setupFragment(this.engine.calculators, setup));
    }

    // Opens the page a fragment names with its texts; what it does not name stays as it is.
    restore(fragment) {
        const setup = readFragment(this.engine.calculators, fragment);
        const form = this.forms.find((f) => f.calculator.name === setup.page);
        if (form) {
            for (const [i, text] of setup.texts) form.inputs[i].value = text;
            if (setup.selected !== null) form.selectors.get(setup.selected).checked = true;
        }
        this.open(setup.page ?? this.current ?? aboutPage);
    }
}
