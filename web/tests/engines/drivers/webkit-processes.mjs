// The processes behind the WebKit driver: an Xvfb display, one WebKitWebDriver per MiniBrowser,
// and a watcher that ends them if this Node process dies without closing them; and the GTK
// module through which MiniBrowser prints (webkit-print-to-file.c), built for the run.
//
// Each helper leads a process group of its own (MiniBrowser and WebKit's web and network
// processes join the driver's), so ending a group ends everything it started. The group ids are
// kept in a file of the run's folder; the watcher, a shell polling this process's id, ends those
// groups and deletes the folder once this process is gone, even after a SIGKILL.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const screenSize = { width: 1600, height: 1200 };
const stopGraceMs = 3000;
const pollMs = 50;
const stderrKept = 4000;
const printModuleSource = join(import.meta.dirname, 'webkit-print-to-file.c');

// glibc's own UTF-8 locale, present on every Debian since 12: a locale named after the wanted
// language is made from it (see localeEnvironment).
const utf8Locale = '/usr/lib/locale/C.utf8';

// MiniBrowser's toolbar (buttons and an address entry) keeps its window at least 447 px wide.
// Shrunk by a user style sheet, it allows 290 px, so phone widths down to 320 px can be had.
// The style sheet touches only GTK's widgets; the page is drawn by WebKit alone.
const toolbarStyle = 'button, entry { padding: 0; margin: 0; border-width: 0; min-width: 0; min-height: 0; font-size: 1px; }\n';

const watcherScript = `
parent=$1; folder=$2
while kill -0 "$parent" 2>/dev/null; do sleep 0.5; done
for group in $(cat "$folder/process-groups" 2>/dev/null); do kill -TERM "-$group" 2>/dev/null; done
sleep 1
for group in $(cat "$folder/process-groups" 2>/dev/null); do kill -KILL "-$group" 2>/dev/null; done
rm -rf "$folder"
`;

const liveRuns = new Set();
let exitHooked = false;

// On exit, however reached, no helper outlives this process. A signal that would end the
// process without an 'exit' event is turned into one.
function hookExit() {
    if (exitHooked) return;
    exitHooked = true;
    process.on('exit', () => {
        for (const run of liveRuns) run.endNow();
    });
    for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
        process.on(signal, function endOnSignal() {
            for (const run of liveRuns) run.endNow();
            if (process.listenerCount(signal) === 1) {
                process.removeListener(signal, endOnSignal);
                process.kill(process.pid, signal);
            }
        });
    }
}

export async function freePort() {
    const server = createServer();
    await new Promise((resolve, reject) => server.listen(0, '127.0.0.1', resolve).once('error', reject));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

// WebKit takes navigator.language from the name of the process's LC_CTYPE locale, and only if
// that locale exists: an unknown name leaves "C" and it reports en-US; C.UTF-8 makes it report
// "C", which Intl rejects. A folder of our own (LOCPATH) holds the wanted name as a link to
// C.utf8, so no system locale needs generating; Intl formats from ICU's data by that name.
function localeEnvironment(folder, locale) {
    if (!/^[a-z]{2,3}(-[A-Z]{2})?$/.test(locale)) throw new Error(`webkit: locale ${JSON.stringify(locale)} is not language-REGION`);
    if (!existsSync(utf8Locale)) throw new Error(`webkit: ${utf8Locale} is missing (Debian's libc-bin provides it)`);
    const name = `${locale.replace('-', '_')}.UTF-8`;
    const locales = join(folder, 'locales');
    mkdirSync(locales);
    symlinkSync(utf8Locale, join(locales, name));
    return { LOCPATH: locales, LC_ALL: name, LANG: name };
}

// The process groups among `groups` that still have a running (not zombie) member.
function liveGroups(groups) {
    const wanted = new Set(groups);
    const live = new Set();
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        let stat;
        try {
            stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        } catch {
            continue;
        }
        // pid (name) state ppid pgrp ...; the name may hold spaces and parentheses.
        const [state, , group] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        if (state !== 'Z' && wanted.has(Number(group))) live.add(Number(group));
    }
    return live;
}

function signalGroups(groups, signal) {
    for (const group of groups) {
        try {
            process.kill(-group, signal);
        } catch {
            // The group has already ended.
        }
    }
}

function sleepSync(ms) {
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, ms);
}

function keepTail(stream, holder) {
    stream.setEncoding('utf8');
    stream.on('data', (text) => {
        holder.text = (holder.text + text).slice(-stderrKept);
    });
    stream.unref?.();
}

// A helper process leading its own group; it does not keep Node's event loop alive, so a test
// that forgets to close still lets the process exit (and the exit hook ends the helper).
class Helper {
    constructor(command, args, { env, extraStdio = [] } = {}) {
        this.command = command;
        this.stderr = { text: '' };
        this.child = spawn(command, args, { detached: true, env, stdio: ['ignore', 'ignore', 'pipe', ...extraStdio] });
        this.exited = new Promise((resolve) => this.child.once('exit', (code, signal) => resolve({ code, signal })));
        this.spawned = new Promise((resolve, reject) => {
            this.child.once('spawn', resolve);
            this.child.once('error', (error) => reject(new Error(`webkit: cannot start ${command}: ${error.message}`)));
        });
        keepTail(this.child.stderr, this.stderr);
        this.child.unref();
    }

    get group() {
        return this.child.pid;
    }

    alive() {
        return this.child.exitCode === null && this.child.signalCode === null;
    }

    // SIGTERM to the whole group, SIGKILL to what is left of it after the grace time.
    async stop() {
        if (this.group === undefined) return;
        signalGroups([this.group], 'SIGTERM');
        const deadline = Date.now() + stopGraceMs;
        while (liveGroups([this.group]).size > 0 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, pollMs));
        signalGroups([this.group], 'SIGKILL');
    }

    describe() {
        const tail = this.stderr.text.trim();
        return tail ? `${this.command} said: ${tail}` : `${this.command} said nothing`;
    }
}

// One WebDriver run: its folder, display, drivers and watcher. `close` ends everything in order
// and waits; `endNow` is synchronous, for the exit hook.
export class ProcessRun {
    static async start({ locale }) {
        hookExit();
        const run = new ProcessRun(mkdtempSync(join(tmpdir(), 'motrel-webkit-')));
        liveRuns.add(run);
        try {
            run.environment = run.#makeEnvironment(locale);
            await run.#startWatcher();
            run.printModule = run.#buildPrintModule();
            await run.#startDisplay();
        } catch (error) {
            await run.close();
            throw error;
        }
        return run;
    }

    constructor(folder) {
        this.folder = folder;
        this.helpers = new Set();
        this.watcher = null;
        this.printModule = null;
    }

    // Built afresh for every run, in a fraction of a second, so that no stale build is loaded.
    #buildPrintModule() {
        const module = join(this.folder, 'print-to-file.so');
        try {
            execFileSync('cc', ['-shared', '-fPIC', '-O2', '-Wall', '-Werror', '-o', module, printModuleSource], { stdio: ['ignore', 'ignore', 'pipe'] });
        } catch (error) {
            throw new Error(`webkit: cannot build the print module: ${error.stderr?.toString().trim() || error.message}`, { cause: error });
        }
        return module;
    }

    #makeEnvironment(locale) {
        const config = join(this.folder, 'config');
        mkdirSync(join(config, 'gtk-3.0'), { recursive: true });
        writeFileSync(join(config, 'gtk-3.0', 'gtk.css'), toolbarStyle);
        const inherited = Object.fromEntries(Object.entries(process.env).filter(([key]) => !/^(LC_|LANG|DISPLAY$|XDG_|GTK_THEME$)/.test(key)));
        return {
            ...inherited,
            ...localeEnvironment(this.folder, locale),
            // Profile, caches and settings of this run only, removed with it.
            HOME: this.folder,
            XDG_CONFIG_HOME: config,
            XDG_DATA_HOME: join(this.folder, 'data'),
            XDG_CACHE_HOME: join(this.folder, 'cache'),
            // No accessibility bus on a bare display.
            NO_AT_BRIDGE: '1',
        };
    }

    #recordGroups() {
        const groups = [...this.helpers].map((helper) => helper.group).filter((group) => group !== undefined);
        writeFileSync(join(this.folder, 'process-groups'), groups.join('\n') + '\n');
    }

    async #startWatcher() {
        this.watcher = new Helper('/bin/sh', ['-c', watcherScript, 'motrel-webkit-watcher', String(process.pid), this.folder]);
        await this.watcher.spawned;
    }

    async #launch(command, args, options) {
        const helper = new Helper(command, args, options);
        this.helpers.add(helper);
        await helper.spawned;
        this.#recordGroups();
        return helper;
    }

    // Xvfb picks a free display number itself and writes it to the descriptor it is given.
    async #startDisplay() {
        const xvfb = await this.#launch('Xvfb', ['-displayfd', '3', '-screen', '0', `${screenSize.width}x${screenSize.height}x24`, '-nolisten', 'tcp'],
                                        { env: this.environment, extraStdio: ['pipe'] });
        const numberPipe = xvfb.child.stdio[3];
        numberPipe.setEncoding('utf8');
        const number = await new Promise((resolve, reject) => {
            let text = '';
            numberPipe.on('data', (chunk) => {
                text += chunk;
                if (text.includes('\n')) resolve(text.trim());
            });
            xvfb.exited.then(() => reject(new Error(`webkit: Xvfb ended before it opened a display; ${xvfb.describe()}`)));
        });
        numberPipe.destroy();
        this.environment.DISPLAY = `:${number}`;
    }

    // A WebKitWebDriver on a free port of 127.0.0.1, ready for a session; the browser it starts
    // inherits its environment, the run's and `extraEnvironment`.
    async startDriver(extraEnvironment = {}) {
        const port = await freePort();
        const driver = await this.#launch('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env: { ...this.environment, ...extraEnvironment } });
        const address = `http://127.0.0.1:${port}`;
        const deadline = Date.now() + 10_000;
        for (;;) {
            if (!driver.alive()) throw new Error(`webkit: WebKitWebDriver ended at start; ${driver.describe()}`);
            try {
                const status = await (await fetch(`${address}/status`, { signal: AbortSignal.timeout(1000) })).json();
                if (status.value?.ready) return { address, driver };
            } catch {
                // Not listening yet.
            }
            if (Date.now() > deadline) throw new Error(`webkit: WebKitWebDriver did not answer on ${address} within 10 s; ${driver.describe()}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    async stopHelper(helper) {
        await helper.stop();
        this.helpers.delete(helper);
        if (existsSync(this.folder)) this.#recordGroups();
    }

    // Drivers (and their browsers) first, the display last, then the folder and the watcher.
    async close() {
        const drivers = [...this.helpers].filter((helper) => helper.command !== 'Xvfb');
        await Promise.all(drivers.map((helper) => this.stopHelper(helper)));
        await Promise.all([...this.helpers].map((helper) => this.stopHelper(helper)));
        if (this.watcher) signalGroups([this.watcher.group], 'SIGKILL');
        rmSync(this.folder, { recursive: true, force: true });
        liveRuns.delete(this);
    }

    // For the exit hook, which cannot wait on events: the same as stopping every helper, polled.
    endNow() {
        const groups = [...this.helpers].map((helper) => helper.group).filter((group) => group !== undefined);
        signalGroups(groups, 'SIGTERM');
        const deadline = Date.now() + stopGraceMs;
        while (liveGroups(groups).size > 0 && Date.now() < deadline) sleepSync(pollMs);
        signalGroups(groups, 'SIGKILL');
        if (this.watcher) signalGroups([this.watcher.group], 'SIGKILL');
        rmSync(this.folder, { recursive: true, force: true });
        liveRuns.delete(this);
    }
}
