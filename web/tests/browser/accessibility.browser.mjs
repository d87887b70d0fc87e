// axe-core finds nothing on any tab, in the light and the dark scheme.
import AxeBuilder from '@axe-core/playwright';
import { expect, test } from '@playwright/test';
import { openPage, tabNames } from './page.mjs';

for (const colorScheme of ['light', 'dark']) {
    test(`no accessibility violations on any tab, ${colorScheme}`, async ({ browser }) => {
        const context = await browser.newContext({ colorScheme });
        const page = await context.newPage();
        await openPage(page);
        for (const tab of tabNames) {
            await page.getByRole('tab', { name: tab, exact: true }).click();
            const results = await new AxeBuilder({ page }).analyze();
            expect(results.violations.map((v) => `${tab}: ${v.id} ${v.nodes.map((n) => n.target).join(' ')}`)).toEqual([]);
        }
        await context.close();
    });
}
