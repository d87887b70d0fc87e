// Offline: once the service worker is active, the page starts and computes with no network, at
// its own address and at one with a query; a new build's worker replaces the old cache. Each
// scenario has a server of its own, stopped to take the network away.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { calcButton, calculatorNamed, site } from '../reference.mjs';
import { openPage } from '../session.mjs';
import { read, settlesWithin, shownTabSettles, valueSettles } from '../user.mjs';

const web = join(import.meta.dirname, '..', '..', '..');
const speedButton = calcButton(calculatorNamed('speed'));

// The names of the page's caches once its service worker is active.
const activeCaches = async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).sort();
};

// The build version a service worker file names its cache by.
const versionOf = (workerText) => JSON.parse(workerText.match(/const version = ("[0-9a-f]+");/)[1]);

// A first visit that leaves the service worker active; then the network goes.
async function visitThenGoOffline(session, t) {
    const server = await session.serve(t);
    const page = await session.open(t, '', { server });
    const version = versionOf(readFileSync(join(site, 'sw.js'), 'utf8'));
    assert.deepEqual(await read(page, activeCaches), [`motrel-${version}`]);
    await server.stop();
    return { page, server };
}

export const title = 'offline';

export const scenarios = [
    {
        name: 'after the first visit the page reloads and computes with no network',
        async run(session, t) {
            const { page } = await visitThenGoOffline(session, t);
            await page.reload();
            await page.waitFor(() => document.documentElement.dataset.ready === 'true');
            await page.evaluate(() => { location.hash = 'page=speed&rpm=8000&select=speed'; });
            await shownTabSettles(page, 'speed');
            await page.click(speedButton);
            await valueSettles(page, '#speed-speed', '57.21');
        },
    },
    {
        name: 'after the first visit an address with a query opens with no network',
        async run(session, t) {
            const { page, server } = await visitThenGoOffline(session, t);
            await openPage(page, `${server.url}?ref=1#page=speed&rpm=8000&select=speed`);
            await page.click(speedButton);
            await valueSettles(page, '#speed-speed', '57.21');
        },
    },
    {
        name: 'the worker caches every file of the build under the build\'s hash',
        async run(session, t) {
            const server = await session.serve(t);
            const page = await session.open(t, '', { server });
            const worker = await (await fetch(new URL('sw.js', server.url))).text();
            const files = JSON.parse(worker.match(/const files = (\[.*\]);/)[1]);
            for (const file of ['./', 'index.html', 'main.js', 'engine/motrel.wasm', 'manifest.webmanifest', 'icons/192.png', 'icons/512.png']) {
                assert.ok(files.includes(file), `${file} is not in the worker's list`);
            }
            assert.ok(!files.includes('sw.js'));
            const cached = await read(page, async () => {
                await navigator.serviceWorker.ready;
                const [name] = await caches.keys();
                const keys = await (await caches.open(name)).keys();
                return keys.map((request) => new URL(request.url).pathname.slice(1) || './');
            });
            assert.deepEqual(cached.sort(), [...files].sort());
        },
    },
    {
        name: 'a new build\'s worker replaces the old cache on the next visit',
        async run(session, t) {
            // State: a copy of the site, served on a port of its own and visited once.
            const copy = mkdtempSync(join(tmpdir(), 'motrel-site-'));
            session.whenDone(t, () => rmSync(copy, { recursive: true, force: true }));
            cpSync(site, copy, { recursive: true });
            const server = await session.serve(t, copy);
            const page = await session.open(t, '', { server });
            assert.deepEqual(await read(page, activeCaches), [`motrel-${versionOf(readFileSync(join(copy, 'sw.js'), 'utf8'))}`]);
            // Action: a new build (one file changed, the worker written again), then a visit.
            appendFileSync(join(copy, 'style.css'), '\n/* a new build */\n');
            execFileSync('python3', [join(web, 'build_service_worker.py'), copy, join(web, 'src', 'sw.template.js')]);
            await page.reload();
            // Expected: one cache, the new build's.
            const newVersion = versionOf(readFileSync(join(copy, 'sw.js'), 'utf8'));
            await settlesWithin(15_000, page, [`motrel-${newVersion}`], activeCaches);
        },
    },
];
