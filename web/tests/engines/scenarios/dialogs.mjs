// The empty-field dialog and the error box: modal, titled as in the desktop window, with the
// desktop's texts and one OK button; the focus returns to where it was; a quoted field text is
// shown as text, never run as markup.
import assert from 'node:assert/strict';
import { calcButton, calculatorNamed, desktopTexts, engine, fieldSelector } from '../reference.mjs';
import { fill, focusSettles, read, settles, textSettles, valueSettles } from '../user.mjs';

const speed = calculatorNamed('speed');
const speedIndex = engine.calculators.indexOf(speed);

// The message box as a user meets it: open and modal, its title, its text, its one button.
const messageBox = () => {
    const box = document.querySelector('#message');
    return {
        open: box.open && box.matches(':modal'),
        title: document.getElementById(box.getAttribute('aria-labelledby')).textContent,
        text: document.querySelector('#message-text').textContent,
        buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
    };
};
const isOpen = () => document.querySelector('#message').open;

export const title = 'dialogs';

export const scenarios = [
    {
        name: 'two empty fields show the empty-field dialog, titled Error',
        async run(session, t) {
            // State: the Speed page with speed and RPM empty, speed ticked, focus in the RPM field.
            const page = await session.open(t, '#page=speed&speed=&rpm=&select=speed');
            await page.click('#speed-rpm');
            // Action: Enter.
            await page.press('Enter');
            // Expected: the modal dialog with the desktop's message; OK closes it; focus back in RPM.
            await settles(page, { open: true, title: desktopTexts.errorDialogTitle, text: speed.emptyFieldMessage,
                                  buttons: [desktopTexts.okCaption] }, messageBox);
            await focusSettles(page, '#message-ok');
            await page.click('#message-ok');
            await settles(page, false, isOpen);
            await focusSettles(page, '#speed-rpm');
        },
    },
    {
        name: 'a text that is no number shows the error box with the program title',
        async run(session, t) {
            const hostile = '<img src=x onerror="document.title=1">&amp;';
            const page = await session.open(t, '#page=speed&select=speed');
            await fill(page, '#speed-rpm', hostile);
            await page.click(calcButton(speed));
            const texts = await read(page, (ids) => ids.map((id) => document.querySelector(id).value),
                                     speed.fields.map((field) => fieldSelector(speed, field)));
            const expected = engine.click(speedIndex, texts, 0, '.');
            assert.equal(expected.kind, 'failure');
            await settles(page, { open: true, title: desktopTexts.programTitle, text: expected.boxText,
                                  buttons: [desktopTexts.okCaption] }, messageBox);
            assert.deepEqual(await read(page, () => [document.querySelectorAll('#message img').length,
                                                     document.querySelector('#message bdi')?.textContent]), [0, hostile]);
            // Escape closes it too, and the button that was pressed has the focus again.
            await page.press('Escape');
            await settles(page, false, isOpen);
            await focusSettles(page, calcButton(speed));
            assert.equal(await read(page, () => document.title), desktopTexts.programTitle);
            await valueSettles(page, '#speed-rpm', hostile);
        },
    },
    {
        name: 'a computing error shows its message with the full stop of the error box',
        async run(session, t) {
            const page = await session.open(t, '#page=speed&speed=57&rpm=&frontSprocket=0&select=rpm');
            await page.click(calcButton(speed));
            await textSettles(page, '#message-text', 'Floating point division by zero.');
        },
    },
];
