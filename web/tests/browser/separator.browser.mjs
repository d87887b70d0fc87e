// The decimal separator is the browser language's, as the desktop takes the system's: default
// texts are written with it, and results too.
import { expect, test } from '@playwright/test';
import { openPage } from './page.mjs';

const languages = [
    { locale: 'de-DE', gearRatio: '4,1    ', speed: '57,21' },
    { locale: 'en-GB', gearRatio: '4.1    ', speed: '57.21' },
];

for (const { locale, gearRatio, speed } of languages) {
    test.describe(locale, () => {
        test.use({ locale });
        test(`defaults and results are written with the ${locale} separator`, async ({ page }) => {
            await openPage(page, '#page=speed&select=speed');
            await expect(page.getByRole('textbox', { name: 'Intern. gear ratio', exact: true })).toHaveValue(gearRatio);
            await page.getByRole('textbox', { name: 'RPM rpm' }).pressSequentially('8000');
            await page.keyboard.press('Enter');
            await expect(page.getByRole('textbox', { name: 'Speed km/h' })).toHaveValue(speed);
        });
    });
}
