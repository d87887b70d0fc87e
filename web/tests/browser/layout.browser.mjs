// Layout from a 320-pixel phone up: no horizontal scrolling, touch targets of 44 pixels or
// more, text of 16 pixels or more; and no request leaves the page's own origin.
import { expect, test } from '@playwright/test';
import { openPage, tabNames, watchOrigins } from './page.mjs';

test.use({ viewport: { width: 320, height: 640 } });

for (const tab of tabNames) {
    test(`${tab} fits 320 pixels with targets of 44 pixels and text of 16`, async ({ page }) => {
        await openPage(page);
        await page.getByRole('tab', { name: tab, exact: true }).click();
        expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(320);
        const panel = page.locator('[role=tabpanel]:not([hidden])');
        const targets = page.locator('[role=tab]').or(panel.locator('input[type=text], .selector-cell:has(input), button, a'));
        for (const box of await targets.evaluateAll((nodes) => nodes.map((n) => n.getBoundingClientRect().toJSON()))) {
            expect(box.height).toBeGreaterThanOrEqual(44);
            expect(box.width).toBeGreaterThanOrEqual(44);
        }
        const smallest = await page.evaluate(() => Math.min(...[...document.querySelectorAll('body *')]
            .filter((n) => n.checkVisibility() && [...n.childNodes].some((c) => c.nodeType === 3 && c.textContent.trim()))
            .map((n) => parseFloat(getComputedStyle(n).fontSize))));
        expect(smallest).toBeGreaterThanOrEqual(16);
    });
}

test('at 200 % zoom on a desktop window nothing scrolls sideways', async ({ page }) => {
    // 200 % of a 640-pixel window is a 320-pixel viewport; the page is laid out in rem.
    await page.setViewportSize({ width: 640, height: 480 });
    await openPage(page, '#page=intakeTiming');
    await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(640);
});

test('the page asks nothing of any other origin', async ({ page, baseURL }) => {
    const foreign = watchOrigins(page, new URL(baseURL).origin);
    await openPage(page, '#page=speed&rpm=8000&select=speed');
    for (const tab of tabNames) await page.getByRole('tab', { name: tab, exact: true }).click();
    await page.getByRole('tab', { name: 'Speed , RPM' }).click();
    await page.getByRole('button', { name: 'CALC!' }).click();
    expect(foreign).toEqual([]);
    expect(await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length])).toEqual(['', 0, 0]);
});
