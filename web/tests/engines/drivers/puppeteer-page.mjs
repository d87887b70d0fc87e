// What the Chromium and Firefox drivers share: a page of puppeteer-core behind the interface of
// drivers/index.mjs. Each page has a browser context of its own, so that no page sees another's
// service worker, caches or storage.

const waitTimeout = 10_000;
const pollInterval = 50;

// A fresh page in its own context of the given puppeteer browser, at the given viewport (and
// device pixels per CSS pixel).
export async function openPuppeteerPage(browser, { width, height, deviceScaleFactor = 1 }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, deviceScaleFactor });
    return new PuppeteerPage(page, context);
}

export class PuppeteerPage {
    #page;
    #context;

    constructor(page, context) {
        this.#page = page;
        this.#context = context;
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

    async close() {
        await this.#context.close();
    }
}
