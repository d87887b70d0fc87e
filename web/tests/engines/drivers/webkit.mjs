// WebKit: WebKitGTK's MiniBrowser, driven through WebKitWebDriver (W3C WebDriver over HTTP, with
// Node's fetch) on an Xvfb display. webkit-processes.mjs starts and ends the processes.
//
// A WebKitWebDriver holds one session, and a session is one MiniBrowser process. The colour
// scheme is a MiniBrowser option, so the browser keeps one session per scheme; its pages are
// windows of that session and share its storage, as tabs do.
import { ProcessRun, screenSize } from './webkit-processes.mjs';

export const name = 'webkit';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
const commandTimeoutMs = 60_000;
const waitTimeoutMs = 10_000;
const pollMs = 50;

// WebDriver's codes for the keys the scenarios press.
const keyCodes = {
    Enter: '\uE007',
    Escape: '\uE00C',
    Tab: '\uE004',
    ArrowLeft: '\uE012',
    ArrowRight: '\uE014',
    Home: '\uE011',
    End: '\uE010',
    F4: '\uE034',
    Backspace: '\uE003',
};

const schemeArguments = { light: [], dark: ['--dark-mode'] };

// Where Xvfb's pointer rests: the middle of its screen (webkit-processes.mjs sizes it).
const pointer = { x: screenSize.width / 2, y: screenSize.height / 2 };

// Runs a function's source in the page with JSON arguments and hands back its (awaited) value,
// or the text of what it threw.
const evaluateScript = (source) => `
const done = arguments[arguments.length - 1];
Promise.resolve()
    .then(() => (${source})(...arguments[0]))
    .then((value) => done({ value: value === undefined ? null : value }),
          (error) => done({ thrown: error instanceof Error ? error.name + ': ' + error.message : String(error) }));
`;

function withoutFragment(url) {
    const parsed = new URL(url);
    parsed.hash = '';
    return parsed.href;
}

// A navigation only to another fragment of the same document loads nothing.
function isFragmentNavigation(from, to) {
    try {
        return new URL(to).hash !== '' && withoutFragment(from) === withoutFragment(to);
    } catch {
        return false;
    }
}

// The X screen the browser's windows share. Commands of all its sessions run one sequence at a
// time, each with its window current and in front.
//
// With no window manager, X gives the keyboard to the window under the pointer, which Xvfb keeps
// at the middle of the screen; only that window is active, and only in an active window do
// :focus and :focus-visible match and document.hasFocus() hold. So the window in front is
// centred on the pointer, and the one it replaces is moved off it.
class Screen {
    queue = Promise.resolve();
    front = null;

    exclusive(session, handle, work) {
        const turn = this.queue.then(async () => {
            await this.#bringForward(session, handle);
            return work(session);
        });
        this.queue = turn.catch(() => {});
        return turn;
    }

    async #bringForward(session, handle) {
        if (this.front?.session === session && this.front.handle === handle) return;
        // A session's current window is the one it last brought forward.
        if (this.front) await this.front.session.command('POST', '/window/rect', { x: pointer.x + 1, y: pointer.y + 1 });
        if (session.current !== handle) {
            await session.command('POST', '/window', { handle });
            session.current = handle;
        }
        await Screen.centre(session);
        this.front = { session, handle };
    }

    static async centre(session) {
        const { width, height } = await session.command('GET', '/window/rect');
        await session.command('POST', '/window/rect', { x: pointer.x - Math.floor(width / 2), y: pointer.y - Math.floor(height / 2) });
    }

    // The window is gone: whatever comes forward next need move nothing out of its way.
    forget(session, handle) {
        if (this.front?.session === session && this.front.handle === handle) this.front = null;
        if (session.current === handle) session.current = null;
    }
}

// One WebDriver session: its driver process and its windows, one for each open page. The first
// window serves the first page; later pages get windows of their own.
class Session {
    static async start(run, screen, colorScheme) {
        const { address, driver } = await run.startDriver();
        const session = new Session(screen, driver, address);
        try {
            const created = await session.#request('POST', '/session', {
                capabilities: {
                    alwaysMatch: {
                        browserName: 'MiniBrowser',
                        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', ...schemeArguments[colorScheme]] },
                        timeouts: { script: 30_000, pageLoad: 30_000, implicit: 0 },
                    },
                },
            });
            session.path = `/session/${created.sessionId}`;
            session.current = await session.command('GET', '/window');
            session.spare = session.current;
        } catch (error) {
            await run.stopHelper(driver);
            throw error;
        }
        return session;
    }

    constructor(screen, driver, address) {
        this.screen = screen;
        this.driver = driver;
        this.address = address;
        this.path = null;
        this.current = null;
        this.spare = null;
        this.pages = new Set();
    }

    async #request(method, path, body) {
        const init = { method, signal: AbortSignal.timeout(commandTimeoutMs) };
        if (method === 'POST') {
            init.headers = { 'content-type': 'application/json' };
            init.body = JSON.stringify(body ?? {});
        }
        let payload;
        try {
            payload = await (await fetch(`${this.address}${path}`, init)).json();
        } catch (error) {
            const state = this.driver.alive() ? 'running' : 'ended';
            throw new Error(`webkit: ${method} ${path} failed (${error.message}); WebKitWebDriver ${state}; ${this.driver.describe()}`);
        }
        const failure = payload.value?.error;
        if (failure) throw new Error(`webkit: ${method} ${path}: ${failure}${payload.value.message ? `: ${payload.value.message}` : ''}`);
        return payload.value;
    }

    command(method, path, body) {
        return this.#request(method, `${this.path}${path}`, body);
    }

    exclusive(handle, work) {
        return this.screen.exclusive(this, handle, work);
    }

    async openWindow() {
        let handle = this.spare;
        this.spare = null;
        if (!handle) {
            const [any] = this.pages;
            handle = (await this.exclusive(any, (session) => session.command('POST', '/window/new', { type: 'window' }))).handle;
        }
        this.pages.add(handle);
        return handle;
    }

    // Closing the session's last window would end the session and its storage, so that window
    // is blanked and kept for the next page instead.
    async closeWindow(handle) {
        this.pages.delete(handle);
        if (this.pages.size === 0) {
            await this.exclusive(handle, (session) => session.command('POST', '/url', { url: 'about:blank' }));
            this.spare = handle;
            return;
        }
        await this.exclusive(handle, async (session) => {
            await session.command('DELETE', '/window');
            session.screen.forget(session, handle);
        });
    }

    async end(run) {
        try {
            await this.#request('DELETE', this.path);
        } catch {
            // The browser is ended with its driver in any case.
        }
        await run.stopHelper(this.driver);
    }
}

class WebKitPage {
    #session;
    #handle;
    #closed = false;

    constructor(session, handle) {
        this.#session = session;
        this.#handle = handle;
    }

    #run(work) {
        if (this.#closed) return Promise.reject(new Error('webkit: the page is closed'));
        return this.#session.exclusive(this.#handle, work);
    }

    // Sizes the window so that the page's viewport is width × height: the window's extra (the
    // toolbar) is measured, not assumed.
    async fitViewport(width, height) {
        const viewport = () => this.evaluate(() => [window.innerWidth, window.innerHeight]);
        for (let attempt = 0; attempt < 3; attempt++) {
            const [[innerWidth, innerHeight], rect] = await Promise.all([viewport(), this.#run((s) => s.command('GET', '/window/rect'))]);
            if (innerWidth === width && innerHeight === height) return;
            await this.#run(async (s) => {
                await s.command('POST', '/window/rect', { width: width + rect.width - innerWidth, height: height + rect.height - innerHeight });
                await Screen.centre(s);
            });
            // The web process learns the new size a moment after the window has it.
            const deadline = Date.now() + 1000;
            while (Date.now() < deadline) {
                const [seenWidth, seenHeight] = await viewport();
                if (seenWidth === width && seenHeight === height) return;
                await new Promise((resolve) => setTimeout(resolve, pollMs));
            }
        }
        const [innerWidth, innerHeight] = await viewport();
        throw new Error(`webkit: a ${width}×${height} viewport cannot be had; MiniBrowser's window gives ${innerWidth}×${innerHeight}`);
    }

    async goto(url) {
        const from = await this.url();
        const fragmentOnly = isFragmentNavigation(from, url);
        if (!fragmentOnly) await this.evaluate(() => { window.__webkitDriverOldDocument = true; });
        await this.#run((s) => s.command('POST', '/url', { url }));
        await this.#loaded(url);
    }

    async reload() {
        await this.evaluate(() => { window.__webkitDriverOldDocument = true; });
        await this.#run((s) => s.command('POST', '/refresh'));
        await this.#loaded('the reload');
    }

    // WebDriver's navigation may return before the load event, so the load is awaited in the
    // new document: the old one was marked, the new one is not.
    async #loaded(what) {
        try {
            await this.waitFor(() => !window.__webkitDriverOldDocument && document.readyState === 'complete');
        } catch (error) {
            throw new Error(`webkit: ${what} did not finish loading; ${error.message}`);
        }
    }

    url() {
        return this.#run((s) => s.command('GET', '/url'));
    }

    async evaluate(fn, ...args) {
        if (typeof fn !== 'function') throw new TypeError('webkit: evaluate takes a function');
        const outcome = await this.#run((s) => s.command('POST', '/execute/async', { script: evaluateScript(fn.toString()), args: [args] }));
        if ('thrown' in outcome) throw new Error(`webkit: the page threw ${outcome.thrown}`);
        return outcome.value;
    }

    async waitFor(fn, ...args) {
        const deadline = Date.now() + waitTimeoutMs;
        let lastError = null;
        for (;;) {
            try {
                const value = await this.evaluate(fn, ...args);
                if (value) return value;
                lastError = null;
            } catch (error) {
                // A page between documents cannot run scripts for a moment.
                lastError = error;
            }
            if (Date.now() > deadline) {
                const cause = lastError ? ` (last: ${lastError.message})` : '';
                throw new Error(`webkit: waited ${waitTimeoutMs / 1000} s for ${fn.toString()}${cause}`);
            }
            await new Promise((resolve) => setTimeout(resolve, pollMs));
        }
    }

    // WebDriver's Element Click scrolls the element into view and clicks at its in-view centre
    // with the platform's pointer events; it fails if another element would take the click.
    click(selector) {
        return this.#run(async (s) => {
            let element;
            try {
                element = await s.command('POST', '/element', { using: 'css selector', value: selector });
            } catch (error) {
                throw new Error(`webkit: no element to click for ${selector} (${error.message})`);
            }
            await s.command('POST', `/element/${element[elementKey]}/click`);
        });
    }

    async type(selector, text) {
        await this.click(selector);
        const actions = [...text].flatMap((character) => [
            { type: 'keyDown', value: character },
            { type: 'keyUp', value: character },
        ]);
        await this.#keys(actions);
    }

    async press(key) {
        const code = keyCodes[key];
        if (!code) throw new Error(`webkit: no key named ${JSON.stringify(key)}; known: ${Object.keys(keyCodes).join(', ')}`);
        await this.#keys([{ type: 'keyDown', value: code }, { type: 'keyUp', value: code }]);
    }

    #keys(actions) {
        return this.#run((s) => s.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] }));
    }

    // WebKitGTK's screenshot is the last frame drawn, which can predate the latest changes by
    // more than one frame: two animation frames are awaited first.
    async screenshot() {
        await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        return Buffer.from(await this.#run((s) => s.command('GET', '/screenshot')), 'base64');
    }

    async close() {
        if (this.#closed) return;
        this.#closed = true;
        await this.#session.closeWindow(this.#handle);
    }
}

class WebKitBrowser {
    #run;
    #screen = new Screen();
    #sessions = new Map();
    #closed = false;

    constructor(run) {
        this.#run = run;
    }

    #session(colorScheme) {
        if (!this.#sessions.has(colorScheme)) {
            const starting = Session.start(this.#run, this.#screen, colorScheme);
            starting.catch(() => this.#sessions.delete(colorScheme));
            this.#sessions.set(colorScheme, starting);
        }
        return this.#sessions.get(colorScheme);
    }

    async newPage({ width = 1280, height = 800, colorScheme = 'light' } = {}) {
        if (this.#closed) throw new Error('webkit: the browser is closed');
        if (!(colorScheme in schemeArguments)) throw new Error(`webkit: no colour scheme ${JSON.stringify(colorScheme)}`);
        const session = await this.#session(colorScheme);
        const page = new WebKitPage(session, await session.openWindow());
        await page.fitViewport(width, height);
        return page;
    }

    async close() {
        if (this.#closed) return;
        this.#closed = true;
        const sessions = await Promise.allSettled(this.#sessions.values());
        await Promise.all(sessions.filter(({ status }) => status === 'fulfilled').map(({ value }) => value.end(this.#run)));
        await this.#run.close();
    }
}

export async function launchBrowser({ locale = 'en-US' } = {}) {
    return new WebKitBrowser(await ProcessRun.start({ locale }));
}
