// The empty-field dialog and the error box: modal, titled as in the desktop window, with the
// desktop's texts and one OK button; the focus returns to where it was; a quoted field text is
// shown as text, never run as markup.
import { expect, test } from '@playwright/test';
import { nodeEngine, openPage } from './page.mjs';

const engine = await nodeEngine();

test('two empty fields show the empty-field dialog, titled Error', async ({ page }) => {
    // State: the Speed page with speed and RPM empty, speed ticked, focus in the RPM field.
    await openPage(page, '#page=speed&speed=&rpm=&select=speed');
    const rpm = page.getByRole('textbox', { name: 'RPM rpm' });
    await rpm.focus();
    // Action: Enter.
    await rpm.press('Enter');
    // Expected: the modal dialog with the desktop's message; OK closes it; focus back in RPM.
    const dialog = page.getByRole('dialog', { name: 'Error' });
    await expect(dialog).toBeVisible();
    await expect(dialog).toContainText(engine.calculators[3].emptyFieldMessage.trim());
    await expect(dialog.getByRole('button', { name: 'OK' })).toBeFocused();
    await dialog.getByRole('button', { name: 'OK' }).click();
    await expect(dialog).toBeHidden();
    await expect(rpm).toBeFocused();
});

test('a text that is no number shows the error box with the program title', async ({ page }) => {
    const hostile = '<img src=x onerror="document.title=1">&amp;';
    await openPage(page, '#page=speed&select=speed');
    const rpm = page.getByRole('textbox', { name: 'RPM rpm' });
    await rpm.fill(hostile);
    await page.getByRole('button', { name: 'CALC!' }).click();
    const dialog = page.getByRole('dialog', { name: "Dorvik's Motrel Calculator" });
    await expect(dialog).toBeVisible();
    const expected = engine.click(3, ['', hostile, '10', '44', '4.1    ', '2.15'], 0, '.');
    await expect(page.locator('#message-text')).toHaveText(expected.boxText);
    await expect(dialog.locator('img')).toHaveCount(0);
    await expect(dialog.locator('bdi')).toHaveText(hostile);
    // Escape closes it too, and the button that was pressed has the focus again.
    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await expect(page.getByRole('button', { name: 'CALC!' })).toBeFocused();
    expect(await page.title()).toBe("Dorvik's Motrel Calculator");
    await expect(rpm).toHaveValue(hostile);
});

test('a computing error shows its message with the full stop of the error box', async ({ page }) => {
    await openPage(page, '#page=speed&speed=57&rpm=&frontSprocket=0&select=rpm');
    await page.getByRole('button', { name: 'CALC!' }).click();
    await expect(page.locator('#message-text')).toHaveText('Floating point division by zero.');
});
