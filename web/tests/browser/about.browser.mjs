// The About page's links, the page's safety rules, its manifest, and the one line shown where
// WebAssembly is missing.
import { expect, test } from '@playwright/test';
import { openPage } from './page.mjs';

test('the About page\'s links open in a new tab without a handle on this one', async ({ page }) => {
    await openPage(page);
    const picture = page.getByRole('link', { name: "www.dorvik.example: the author's home page" });
    const here = page.getByRole('link', { name: "here: more information on the calculator's web page" });
    await expect(picture).toHaveAttribute('href', 'http://www.dorvik.example');
    await expect(here).toHaveAttribute('href', 'http://www.moped-enthusiasts.example/motrel_calculator.php');
    for (const link of [picture, here]) {
        await expect(link).toHaveAttribute('target', '_blank');
        await expect(link).toHaveAttribute('rel', 'noopener');
    }
    await picture.hover();
    await expect(page.locator('#status')).toHaveText('Klick to visit my website.');
});

test('the page runs no inline script and no eval', async ({ page }) => {
    await openPage(page);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    expect(policy).toContain("script-src 'self' 'wasm-unsafe-eval'");
    expect(policy).not.toMatch(/unsafe-inline|'unsafe-eval'/);
    await expect(page.locator('script:not([src])')).toHaveCount(0);
});

test('the manifest names the program, its icons, its start address and standalone display', async ({ request }) => {
    const manifest = await (await request.get('manifest.webmanifest')).json();
    expect(manifest).toMatchObject({ name: "Dorvik's Motrel Calculator", start_url: './', display: 'standalone' });
    for (const size of ['192x192', '512x512']) {
        const icon = manifest.icons.find((i) => i.sizes === size);
        expect((await request.get(icon.src)).ok()).toBe(true);
    }
});

test('without WebAssembly the page says so in one line instead of a dead form', async ({ page }) => {
    await page.addInitScript(() => { delete globalThis.WebAssembly; });
    await page.goto('./');
    await expect(page.locator('#unavailable')).toHaveText('This calculator needs WebAssembly, which this browser does not offer.');
    await expect(page.getByRole('tab')).toHaveCount(0);
});
