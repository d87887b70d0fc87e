// The address holds the open page and its texts in its fragment; opening it restores them. A
// damaged, foreign or overlong fragment restores what it can and never stops the page.
import { expect, test } from '@playwright/test';
import { openPage } from './page.mjs';

test('a setup comes back whole from its address', async ({ page, context }) => {
    const odd = ' 1,5E3 & = # % + ü \ud83d\ude00 ';
    await openPage(page);
    await page.getByRole('tab', { name: 'Intake' }).click();
    await page.getByRole('textbox', { name: 'Piston length mm' }).fill(odd);
    await page.getByRole('textbox', { name: 'Deck mm' }).fill('0,5');
    await page.getByRole('radio', { name: 'Select intake height to compute' }).check();
    const address = page.url();
    expect(new URL(address).search).toBe('');

    const other = await context.newPage();
    await openPage(other, new URL(address).hash);
    await expect(other.getByRole('tab', { name: 'Intake' })).toHaveAttribute('aria-selected', 'true');
    await expect(other.getByRole('textbox', { name: 'Piston length mm' })).toHaveValue(odd);
    await expect(other.getByRole('textbox', { name: 'Deck mm' })).toHaveValue('0,5');
    await expect(other.getByRole('textbox', { name: 'Connecting rod mm' })).toHaveValue('85');
    await expect(other.getByRole('radio', { name: 'Select intake height to compute' })).toBeChecked();
});

const hostileFragments = [
    { name: 'markup in the page name', fragment: '#page=<img src=x onerror=alert(1)>', tab: 'About' },
    { name: 'markup in a text', fragment: '#page=speed&rpm=<script>alert(1)</script>', tab: 'Speed , RPM', rpm: '<script>alert(1)</script>' },
    { name: 'broken escapes', fragment: '#page=speed&rpm=%E0%A4%A&%%', tab: 'Speed , RPM', rpm: '\ufffd%A' },
    { name: 'foreign names', fragment: '#page=__proto__&constructor=1&select=toString', tab: 'About' },
    { name: 'a selector the page does not have', fragment: '#page=speed&select=gearRatio', tab: 'Speed , RPM' },
    { name: 'no pairs at all', fragment: '#&&&==&', tab: 'About' },
    { name: 'a calculator without a tab', fragment: '#page=tyre&width=120&select=circumference', tab: 'About' },
    { name: 'too long: the pairs within 4000 characters', fragment: `#page=speed&rpm=8000&speed=${'9'.repeat(5000)}`, tab: 'Speed , RPM', rpm: '8000', speed: '' },
];

for (const c of hostileFragments) {
    test(`a fragment with ${c.name} restores what it can`, async ({ page }) => {
        const problems = [];
        page.on('pageerror', (error) => problems.push(error.message));
        page.on('dialog', (dialog) => { problems.push(dialog.message()); dialog.dismiss(); });
        await openPage(page, c.fragment);
        await expect(page.getByRole('tab', { name: c.tab, exact: true })).toHaveAttribute('aria-selected', 'true');
        if ('rpm' in c) await expect(page.getByRole('textbox', { name: 'RPM rpm' })).toHaveValue(c.rpm);
        if ('speed' in c) await expect(page.getByRole('textbox', { name: 'Speed km/h' })).toHaveValue(c.speed);
        await expect(page.locator('script:not([src]), img')).toHaveCount(0);
        expect(problems).toEqual([]);
    });
}

test('editing the address opens the setup it names', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => { location.hash = 'page=portWidth&bore=45'; });
    await expect(page.getByRole('textbox', { name: 'Bore mm' })).toHaveValue('45');
});
