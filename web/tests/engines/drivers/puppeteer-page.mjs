// What the Chromium and Firefox drivers share: a page of puppeteer-core behind the interface of
// drivers/index.mjs. Each page has a browser context of its own, so that no page sees another's
// service worker, caches or storage.
import { paperFormats } from './index.mjs';

const waitTimeout = 10_000;
const pollInterval = 50;

// A fresh page in its own context of the given puppeteer browser, at the given viewport (and
// device pixels per CSS pixel); pdfOptions are the driver's own for puppeteer's page.pdf.
export async function openPuppeteerPage(browser, { width, height, deviceScaleFactor = 1, pdfOptions = {} }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, deviceScaleFactor });
    return new PuppeteerPage(page, context, pdfOptions);
}

export class PuppeteerPage {
    #page;
    #context;
    #pdfOptions;

    constructor(page, context, pdfOptions) {
        this.#page = page;
        this.#context = context;
        this.#pdfOptions = pdfOptions;
    }

    // The puppeteer page, for what only one engine's driver does with it.
    get puppeteerPage() {
        return this.#page;
    }

    async goto(url) {
        await this.#page.goto(url, { waitUntil: 'load' });
    }

    async reload() {
        await this.#page.reload({ waitUntil: 'load' });
    }

    // Read from the page: puppeteer's own record misses history.replaceState in some engines.
    async url() {
        return this.#page.evaluate(() => location.href);
    }

    async evaluate(fn, ...args) {
        return this.#page.evaluate(fn, ...args);
    }

    async waitFor(fn, ...args) {
        const deadline = Date.now() + waitTimeout;
        for (;;) {
            if (await this.evaluate(fn, ...args)) return;
            if (Date.now() > deadline) throw new Error(`waited ${waitTimeout / 1000} s in vain for ${fn}`);
            await new Promise((resolve) => setTimeout(resolve, pollInterval));
        }
    }

    async click(selector) {
        await this.#page.click(selector);
    }

    async type(selector, text) {
        await this.click(selector);
        await this.#page.keyboard.type(text);
    }

    async press(key) {
        await this.#page.keyboard.press(key);
    }

    async screenshot() {
        return Buffer.from(await this.#page.screenshot({ type: 'png' }));
    }

    // puppeteer's defaults are the browser's own: scale 1, no backgrounds, no header or footer;
    // its margins of 0 give way to the page's @page rule in both browsers.
    async printToPdf({ format = 'A4' } = {}) {
        if (!paperFormats.includes(format)) throw new Error(`no paper format ${JSON.stringify(format)}; known: ${paperFormats.join(', ')}`);
        return Buffer.from(await this.#page.pdf({ ...this.#pdfOptions, format }));
    }

    async close() {
        await this.#context.close();
    }
}
