// What the scenarios do with a page and read from it, in the terms of the driver's interface.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { inspect, isDeepStrictEqual } from 'node:util';

// Reads fn(...args) in the page until it gives the expected value, then asserts it, so that a
// failure shows what the page last gave.
export const settles = (page, expected, fn, ...args) => settlesWithin(5_000, page, expected, fn, ...args);

export async function settlesWithin(timeout, page, expected, fn, ...args) {
    const deadline = Date.now() + timeout;
    let actual = await page.evaluate(fn, ...args);
    while (!isDeepStrictEqual(actual, expected) && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        actual = await page.evaluate(fn, ...args);
    }
    if (!isDeepStrictEqual(actual, expected)) {
        const shown = (value) => inspect(value, { maxStringLength: 100, breakLength: Infinity });
        const source = `${fn}`.replace(/\s+/g, ' ');
        const what = (source.length > 120 ? `${source.slice(0, 120)}…` : source)
            + (args.length > 0 ? ` with ${args.map(shown).join(', ')}` : '');
        assert.fail(`${what}\n  expected ${shown(expected)}\n  got      ${shown(actual)}`);
    }
}

export const read = (page, fn, ...args) => page.evaluate(fn, ...args);

export const valueSettles = (page, selector, expected) =>
    settles(page, expected, (s) => document.querySelector(s).value, selector);

export const checkedSettles = (page, selector, expected = true) =>
    settles(page, expected, (s) => document.querySelector(s).checked, selector);

export const textSettles = (page, selector, expected) =>
    settles(page, expected, (s) => document.querySelector(s).textContent, selector);

// Whether the focused element is the one the selector names.
export const focusSettles = (page, selector) =>
    settles(page, true, (s) => document.activeElement === document.querySelector(s), selector);

// The tab shown: the one selected, whose panel is the only one visible.
export const shownTabSettles = (page, tabName) => settles(page, tabName, () => {
    const selected = [...document.querySelectorAll('[role=tab][aria-selected=true]')].map((t) => t.id);
    const visible = [...document.querySelectorAll('[role=tabpanel]:not([hidden])')].map((p) => p.id);
    const name = selected.length === 1 ? selected[0].replace(/^tab-/, '') : selected.join();
    return visible.length === 1 && visible[0] === `panel-${name}` ? name : `${selected} showing ${visible}`;
});

// Empties a field as selecting its text and deleting it would, then types the text.
export async function fill(page, selector, text) {
    await page.evaluate((s) => {
        const input = document.querySelector(s);
        input.value = '';
        input.dispatchEvent(new Event('input', { bubbles: true }));
    }, selector);
    if (text !== '') await page.type(selector, text);
}

// Puts the pointer on an element with a real click whose default action is held back, so that
// nothing opens: a link stays where it is.
export async function pointAt(page, selector) {
    await page.evaluate((s) => {
        const target = document.querySelector(s);
        target.addEventListener('click', (event) => event.preventDefault(), { once: true });
    }, selector);
    await page.click(selector);
}

// axe-core's rules and accessible-name computation, put into the page as a function of the
// driver's (drivers bypass the page's security policy, which forbids eval).
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const installAxe = new Function(axeSource);

export async function injectAxe(page) {
    await page.evaluate(installAxe);
    assert.equal(await read(page, () => typeof window.axe?.run), 'function');
}

// Role, accessible name and description of every element the selector finds, by axe-core's
// reading of the page (injectAxe first).
export async function accessibleNames(page, selector) {
    return read(page, (s) => {
        window.axe.setup(document);
        try {
            return [...document.querySelectorAll(s)].map((element) => ({
                role: window.axe.commons.aria.getRole(element),
                name: window.axe.commons.text.accessibleText(element),
                description: (element.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean)
                    .map((id) => document.getElementById(id)?.textContent ?? '').join(' '),
            }));
        } finally {
            window.axe.teardown();
        }
    }, selector);
}
