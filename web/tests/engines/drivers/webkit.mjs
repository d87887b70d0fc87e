// WebKit: WebKitGTK's MiniBrowser, driven through WebKitWebDriver (W3C WebDriver over HTTP, with
// Node's fetch) on an Xvfb display. webkit-processes.mjs starts and ends the processes.
//
// Each page is a session of its own: a WebKitWebDriver holds one session, a session is one
// MiniBrowser process, and its storage lives and ends with it. So every page starts with no
// storage, and its colour scheme is a MiniBrowser option. WebKitWebDriver cannot print; a GTK
// module loaded into MiniBrowser does (webkit-print-to-file.c).
import { existsSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { paperFormats } from './index.mjs';
import { ProcessRun, screenSize } from './webkit-processes.mjs';

export const name = 'webkit';

export const unsupportedSteps = {
    fullScalePrint: 'WebKitGTK prints a CSS millimetre as 1.067 mm (a box 100 mm wide prints 106.7 mm wide): '
        + 'WebCore lays the page out 1.25 times as wide as the paper\'s printable width in points taken as CSS pixels, '
        + 'where 4/3 would be full scale; under @page margins of 15 mm at the sides the box measures 117.1 mm, as WebKitGTK '
        + 'lays the page out within those margins but prints it across the printable width GTK gives',
};

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
const commandTimeoutMs = 60_000;
const printTimeoutMs = 30_000;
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

// GTK's names of the paper formats.
const paperNames = { A4: 'iso_a4', Letter: 'na_letter' };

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

// The X screen the pages' windows share. Commands of all pages run one sequence at a time,
// each with its page's window in front.
//
// With no window manager, X gives the keyboard to the window under the pointer, which Xvfb keeps
// at the middle of the screen; only that window is active, and only in an active window do
// :focus and :focus-visible match and document.hasFocus() hold. So the window in front is
// centred on the pointer, and the one it replaces is moved off it.
class Screen {
    queue = Promise.resolve();
    front = null;

    exclusive(session, work) {
        return this.#inTurn(async () => {
            await this.#bringForward(session);
            return work(session);
        });
    }

    // Ends the session in its turn; what comes forward next need move nothing out of its way.
    retire(session) {
        return this.#inTurn(async () => {
            if (this.front === session) this.front = null;
            await session.end();
        });
    }

    #inTurn(work) {
        const turn = this.queue.then(work);
        this.queue = turn.catch(() => {});
        return turn;
    }

    async #bringForward(session) {
        if (this.front === session) return;
        try {
            await this.front?.command('POST', '/window/rect', { x: pointer.x + 1, y: pointer.y + 1 });
        } catch {
            // Its browser has ended, and its window with it.
        }
        await Screen.centre(session);
        this.front = session;
    }

    static async centre(session) {
        const { width, height } = await session.command('GET', '/window/rect');
        await session.command('POST', '/window/rect', { x: pointer.x - Math.floor(width / 2), y: pointer.y - Math.floor(height / 2) });
    }
}

// One WebDriver session: a WebKitWebDriver, the MiniBrowser it started, and that one window.
class Session {
    static async start(run, colorScheme) {
        // Where the print module of this session's MiniBrowser takes its requests and leaves its
        // files.
        const printFolder = mkdtempSync(join(run.folder, 'print-'));
        const { address, driver } = await run.startDriver({ MOTREL_PRINT_REQUEST: join(printFolder, 'request') });
        const session = new Session(run, driver, address, printFolder);
        try {
            const created = await session.#request('POST', '/session', {
                capabilities: {
                    alwaysMatch: {
                        browserName: 'MiniBrowser',
                        'webkitgtk:browserOptions': {
                            binary: miniBrowser,
                            args: ['--automation', `--gtk-module=${run.printModule}`, ...schemeArguments[colorScheme]],
                        },
                        timeouts: { script: 30_000, pageLoad: 30_000, implicit: 0 },
                    },
                },
            });
            session.path = `/session/${created.sessionId}`;
        } catch (error) {
            await run.stopHelper(driver);
            throw error;
        }
        return session;
    }

    constructor(run, driver, address, printFolder) {
        this.run = run;
        this.driver = driver;
        this.address = address;
        this.printFolder = printFolder;
        this.path = null;
    }

    // The window's page as a PDF on the given paper (GTK's name), from the print module.
    async print(paperName) {
        const request = join(this.printFolder, 'request');
        const pdf = join(this.printFolder, 'printed.pdf');
        const failure = `${pdf}.error`;
        for (const file of [pdf, failure]) rmSync(file, { force: true });
        // Written whole, then renamed, so the module never reads half a request.
        writeFileSync(`${request}.new`, `${paperName}\n${pdf}\n`);
        renameSync(`${request}.new`, request);
        const deadline = Date.now() + printTimeoutMs;
        for (;;) {
            if (existsSync(pdf)) {
                const bytes = readFileSync(pdf);
                rmSync(pdf);
                return bytes;
            }
            if (existsSync(failure)) throw new Error(`webkit: printing failed: ${readFileSync(failure, 'utf8')}`);
            if (!this.driver.alive()) throw new Error(`webkit: WebKitWebDriver ended while printing; ${this.driver.describe()}`);
            if (Date.now() > deadline) {
                const taken = existsSync(request) ? 'MiniBrowser never took the request (is its print module loaded?)' : 'no PDF came';
                throw new Error(`webkit: printing took over ${printTimeoutMs / 1000} s: ${taken}; ${this.driver.describe()}`);
            }
            await new Promise((resolve) => setTimeout(resolve, pollMs));
        }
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
            throw new Error(`webkit: ${method} ${path} failed (${error.message}); WebKitWebDriver ${state}; ${this.driver.describe()}`, { cause: error });
        }
        const failure = payload.value?.error;
        if (failure) throw new Error(`webkit: ${method} ${path}: ${failure}${payload.value.message ? `: ${payload.value.message}` : ''}`);
        return payload.value;
    }

    command(method, path, body) {
        return this.#request(method, `${this.path}${path}`, body);
    }

    // Deleting the session closes its MiniBrowser; the driver's process group is ended after it
    // in any case.
    async end() {
        try {
            await this.#request('DELETE', this.path);
        } catch {
            // A browser that does not answer ends with the group.
        }
        await this.run.stopHelper(this.driver);
    }
}

class WebKitPage {
    #session;
    #screen;
    #onClose;
    #closed = false;

    constructor(session, screen, onClose) {
        this.#session = session;
        this.#screen = screen;
        this.#onClose = onClose;
    }

    #run(work) {
        if (this.#closed) return Promise.reject(new Error('webkit: the page is closed'));
        return this.#screen.exclusive(this.#session, work);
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
            throw new Error(`webkit: ${what} did not finish loading; ${error.message}`, { cause: error });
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
        for (;;) {
            let lastError = null;
            try {
                const value = await this.evaluate(fn, ...args);
                if (value) return value;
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
                throw new Error(`webkit: no element to click for ${selector} (${error.message})`, { cause: error });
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

    // WebKitGTK's own print operation, as "Print to File" in a browser's print dialog would: the
    // margins GTK gives the paper (WebKitGTK places the page by those, not by @page), and
    // backgrounds printed (WebKitGTK's default).
    async printToPdf({ format = 'A4' } = {}) {
        if (!paperFormats.includes(format)) throw new Error(`webkit: no paper format ${JSON.stringify(format)}; known: ${paperFormats.join(', ')}`);
        return this.#run((s) => s.print(paperNames[format]));
    }

    async close() {
        if (this.#closed) return;
        this.#closed = true;
        await this.#onClose();
    }
}

class WebKitBrowser {
    #run;
    #screen = new Screen();
    #pages = new Set();
    #closed = false;

    constructor(run) {
        this.#run = run;
    }

    async newPage({ width = 1280, height = 800, colorScheme = 'light' } = {}) {
        if (this.#closed) throw new Error('webkit: the browser is closed');
        if (!(colorScheme in schemeArguments)) throw new Error(`webkit: no colour scheme ${JSON.stringify(colorScheme)}`);
        const session = await Session.start(this.#run, colorScheme);
        let ending = null;
        const end = () => {
            this.#pages.delete(end);
            ending ??= this.#screen.retire(session);
            return ending;
        };
        this.#pages.add(end);
        const page = new WebKitPage(session, this.#screen, end);
        try {
            await page.fitViewport(width, height);
        } catch (error) {
            await page.close();
            throw error;
        }
        return page;
    }

    async close() {
        if (this.#closed) return;
        this.#closed = true;
        await Promise.all([...this.#pages].map((end) => end()));
        await this.#run.close();
    }
}

export async function launchBrowser({ locale = 'en-US' } = {}) {
    return new WebKitBrowser(await ProcessRun.start({ locale }));
}
