// One engine's run of the scenarios: its browser, the site's server, and the pages and servers a
// scenario opens, each closed when its test ends.
import { launchBrowser as launchEngine } from './drivers/index.mjs';
import { site } from './reference.mjs';
import { serveSite } from './server.mjs';

export class Session {
    #cleanups = new WeakMap();

    constructor(engineName) {
        this.engineName = engineName;
    }

    // The site most scenarios share is served without its service worker, as on a first visit:
    // every page is fresh, and a worker would fetch the whole site again behind each scenario.
    // The offline scenarios serve the site with its worker, each on a server of its own.
    async start() {
        this.browser = await launchEngine(this.engineName, { locale: 'en-US' });
        this.server = await serveSite(site, { serviceWorker: false });
    }

    async stop() {
        await this.server?.stop();
        await this.browser?.close();
    }

    // A fresh page of the session's browser (or of the given one).
    async newPage(t, options, browser = this.browser) {
        const page = await browser.newPage(options);
        this.whenDone(t, () => page.close());
        return page;
    }

    // A fresh page opened at the address (a fragment, a query) of the shared site or of the
    // given server, once the page is ready.
    async open(t, address = '', { server = this.server, ...pageOptions } = {}) {
        const page = await this.newPage(t, pageOptions);
        await openPage(page, new URL(address, server.url).href);
        return page;
    }

    // Another browser of the same engine, in another language.
    async launch(t, locale) {
        const browser = await launchEngine(this.engineName, { locale });
        this.whenDone(t, () => browser.close());
        return browser;
    }

    // A server of the test's own: a site on a port, so an origin, no other test uses.
    async serve(t, root = site, options = {}) {
        const server = await serveSite(root, options);
        this.whenDone(t, () => server.stop());
        return server;
    }

    // Runs close when the test ends, passed or failed; what was opened last is closed first.
    whenDone(t, close) {
        if (!this.#cleanups.has(t)) {
            const stack = [];
            this.#cleanups.set(t, stack);
            t.after(async () => {
                while (stack.length > 0) await stack.pop()();
            });
        }
        this.#cleanups.get(t).push(close);
    }
}

// Navigates and waits until the page has built its tabs from the engine.
export async function openPage(page, url) {
    await page.goto(url);
    await page.waitFor(() => document.documentElement.dataset.ready === 'true');
}
