// Offline: once the service worker is active, the page starts and computes with no network;
// a new build's worker replaces the old cache.
import { execFileSync, spawn } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from '@playwright/test';
import { openPage, site } from './page.mjs';

test.use({ serviceWorkers: 'allow' });

test('after the first visit the page works with no network', async ({ page, context }) => {
    await openPage(page);
    const version = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return (await caches.keys()).join();
    });
    expect(version).toMatch(/^motrel-[0-9a-f]{16}$/);
    await context.setOffline(true);
    await page.reload();
    await openPage(page, '#page=speed&rpm=8000&select=speed');
    await page.getByRole('button', { name: 'CALC!' }).click();
    await expect(page.getByRole('textbox', { name: 'Speed km/h' })).toHaveValue('57.21');
});

test('the worker caches every file of the build under the build\'s hash', async ({ page, request }) => {
    await openPage(page);
    const sw = await (await request.get('sw.js')).text();
    const files = JSON.parse(sw.match(/const files = (\[.*\]);/)[1]);
    for (const file of ['./', 'index.html', 'main.js', 'engine/motrel.wasm', 'manifest.webmanifest', 'icons/192.png', 'icons/512.png']) {
        expect(files).toContain(file);
    }
    expect(files).not.toContain('sw.js');
    const cached = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const [name] = await caches.keys();
        const keys = await (await caches.open(name)).keys();
        return keys.map((r) => new URL(r.url).pathname.slice(1) || './');
    });
    expect(cached.sort()).toEqual([...files].sort());
});

test('a new build\'s worker replaces the old cache on the next visit', async ({ page }, testInfo) => {
    // State: a copy of the site served on a port of its own, visited once.
    const copy = mkdtempSync(join(tmpdir(), 'motrel-site-'));
    cpSync(site, copy, { recursive: true });
    const port = 8300 + testInfo.workerIndex;
    const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', copy], { stdio: 'ignore' });
    try {
        const address = `http://127.0.0.1:${port}/`;
        await expect.poll(async () => (await fetch(address).catch(() => null))?.ok ?? false).toBe(true);
        await page.goto(address);
        const cacheNames = () => page.evaluate(async () => (await caches.keys()).sort());
        await page.evaluate(() => navigator.serviceWorker.ready);
        const [first] = await cacheNames();
        // Action: a new build (one file changed, the worker written again), then a visit.
        appendFileSync(join(copy, 'style.css'), '\n/* a new build */\n');
        execFileSync('python3', [join(import.meta.dirname, '..', '..', 'build_service_worker.py'), copy,
                                 join(import.meta.dirname, '..', '..', 'src', 'sw.template.js')]);
        await page.reload();
        // Expected: one cache, the new build's.
        await expect.poll(cacheNames, { timeout: 15_000 }).toEqual([expect.not.stringMatching(first)]);
    } finally {
        server.kill();
        rmSync(copy, { recursive: true, force: true });
    }
});
