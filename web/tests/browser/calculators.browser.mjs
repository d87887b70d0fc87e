// Every calculator through the page as a user works it: open its tab, type the texts, tick
// what to compute, press Enter or CALC!, read the field. The page must write what the engine
// gives for the same texts, and with the browser's decimal separator.
import { expect, test } from '@playwright/test';
import { fieldName, nodeEngine, openPage, tabNames } from './page.mjs';

const engine = await nodeEngine();

// A tuner's values: the middle of each field's typical range.
function typicalTexts(calculator) {
    return calculator.fields.map(({ typical: [low, high] }) => String(Math.round((low + high) / 2 * 100) / 100));
}

for (const [index, calculator] of engine.calculators.entries()) {
    if (!calculator.hasTab) continue;
    for (const [selector, target] of calculator.selectors.entries()) {
        const field = calculator.fields[target];
        test(`${calculator.name}: computes ${field.key} from the other fields`, async ({ page }) => {
            // State: the page opened on the calculator's tab, texts typed, the quantity ticked.
            await openPage(page);
            await page.getByRole('tab', { name: tabNames[index] }).click();
            const texts = typicalTexts(calculator);
            texts[target] = '';
            for (const [i, f] of calculator.fields.entries()) {
                const box = page.getByRole('textbox', { name: fieldName(f), exact: true });
                await box.fill('');
                await box.pressSequentially(texts[i]);
            }
            await page.getByRole('radio', { name: new RegExp(`^Select .* to compute$`) }).nth(selector).check();
            // Action: Enter in the last field.
            await page.getByRole('textbox', { name: fieldName(calculator.fields.at(-1)), exact: true }).press('Enter');
            // Expected: the engine's text in the target field.
            const outcome = engine.click(index, texts, selector, '.');
            expect(outcome.kind).toBe('write');
            await expect(page.getByRole('textbox', { name: fieldName(field), exact: true })).toHaveValue(outcome.text);
        });
    }
}

test('CALC! with nothing ticked changes no field', async ({ page }) => {
    await openPage(page, '#page=speed&speed=&rpm=8000');
    await page.getByRole('button', { name: 'CALC!' }).click();
    await expect(page.getByRole('textbox', { name: 'Speed km/h' })).toHaveValue('');
    await expect(page.getByRole('dialog')).toHaveCount(0);
});

test('F4 in a field ticks its own quantity', async ({ page }) => {
    await openPage(page, '#page=speed');
    await page.getByRole('textbox', { name: 'RPM rpm' }).press('F4');
    await expect(page.getByRole('radio', { name: 'Select RPM to compute' })).toBeChecked();
});

test('names for assistive technology are the desktop window\'s', async ({ page }) => {
    await openPage(page, '#page=portTiming');
    for (const name of tabNames) await expect(page.getByRole('tab', { name, exact: true })).toHaveCount(1);
    await expect(page.getByRole('tab')).toHaveCount(tabNames.length);
    await expect(page.getByRole('radio', { name: 'Select port height to compute', exact: true })).toHaveCount(1);
    await expect(page.getByRole('textbox', { name: 'Connecting rod mm', exact: true })).toHaveAccessibleDescription(engine.calculators[0].fields[4].hint.trim());
    await expect(page.getByRole('button', { name: 'CALC!', exact: true })).toBeVisible();
});

test('a field\'s hint shows on the status line on focus and under the pointer', async ({ page }) => {
    await openPage(page, '#page=speed');
    const status = page.locator('#status');
    await page.getByRole('textbox', { name: 'RPM rpm' }).focus();
    await expect(status).toHaveText(engine.calculators[3].fields[1].hint.trim());
    await page.getByRole('textbox', { name: 'Circum m' }).hover();
    await expect(status).toHaveText(engine.calculators[3].fields[5].hint.trim());
});
