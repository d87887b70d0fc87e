// Offline: once the service worker is active, the page starts and computes with no network;
// a new build's worker replaces the old cache.
import { expect, test } from '@playwright/test';
import { openPage } from './page.mjs';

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
