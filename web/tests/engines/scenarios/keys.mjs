// The keyboard: arrows, Home and End move along the row of tabs, wrapping at its ends; Enter in
// a field computes, unless it ends an input method's composition.
import { tabs } from '../reference.mjs';
import { focusSettles, shownTabSettles, valueSettles } from '../user.mjs';

const [first, second] = tabs;
const last = tabs.at(-1);
const tabMoves = [
    { key: 'ArrowLeft', from: first, to: last, why: 'wraps from the first tab to the last' },
    { key: 'ArrowRight', from: last, to: first, why: 'wraps from the last tab to the first' },
    { key: 'ArrowLeft', from: second, to: first, why: 'moves to the tab before' },
    { key: 'ArrowRight', from: first, to: second, why: 'moves to the tab after' },
    { key: 'End', from: first, to: last, why: 'goes to the last tab' },
    { key: 'Home', from: last, to: first, why: 'goes to the first tab' },
];

// Enter as a page sees it when it ends a composition: flagged as composing, or (in WebKit, which
// ends the composition first) only by the key code 229 that input methods give. Each sign alone
// must hold the page back.
const enterKeys = [
    { why: 'Enter computes', event: { isComposing: false, keyCode: 13 }, speed: '57.21' },
    { why: 'Enter during a composition computes nothing', event: { isComposing: true, keyCode: 13 }, speed: '' },
    { why: 'Enter with an input method\'s key code computes nothing', event: { isComposing: false, keyCode: 229 }, speed: '' },
];

export const title = 'keyboard';

export const scenarios = [
    ...tabMoves.map(({ key, from, to, why }) => ({
        name: `${key} on ${from.spoken} ${why}`,
        async run(session, t) {
            const page = await session.open(t);
            await page.click(from.selector);
            await page.press(key);
            await shownTabSettles(page, to.name);
            await focusSettles(page, to.selector);
        },
    })),
    ...enterKeys.map(({ why, event, speed }) => ({
        name: why,
        async run(session, t) {
            // State: a Speed setup ready to compute speed, the focus in RPM.
            const page = await session.open(t, '#page=speed&rpm=8000&select=speed');
            await page.click('#speed-rpm');
            // Action: the key event as the input method sends it.
            await page.evaluate((init) => {
                document.activeElement.dispatchEvent(new KeyboardEvent('keydown', {
                    key: 'Enter', code: 'Enter', bubbles: true, cancelable: true, ...init }));
            }, event);
            // Expected: the speed written or not (dispatchEvent returns once the page has answered).
            await valueSettles(page, '#speed-speed', speed);
        },
    })),
];
