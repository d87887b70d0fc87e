// axe-core finds nothing on any tab, in the light and the dark scheme; names for assistive
// technology are the desktop window's; a field's hint shows on the status line.
import assert from 'node:assert/strict';
import { openPage } from '../session.mjs';
import { calculatorNamed, tabs } from '../reference.mjs';
import { accessibleNames, injectAxe, pointAt, read, shownTabSettles, textSettles } from '../user.mjs';

const speed = calculatorNamed('speed');
const hintOf = (calculator, key) => calculator.fields.find((field) => field.key === key).hint;

export const title = 'accessibility';

export const scenarios = [
    ...['light', 'dark'].map((colorScheme) => ({
        name: `no accessibility violations on any tab, ${colorScheme}`,
        needs: colorScheme === 'dark' ? ['colorScheme'] : [],
        async run(session, t) {
            const page = await session.newPage(t, { colorScheme });
            await openPage(page, session.server.url);
            assert.equal(await read(page, () => matchMedia('(prefers-color-scheme: dark)').matches), colorScheme === 'dark');
            await injectAxe(page);
            const violations = [];
            for (const tab of tabs) {
                await page.click(tab.selector);
                await shownTabSettles(page, tab.name);
                const found = await read(page, async () => (await window.axe.run()).violations
                    .map((v) => `${v.id} ${v.nodes.map((n) => n.target).join(' ')}`));
                violations.push(...found.map((violation) => `${tab.spoken}: ${violation}`));
            }
            assert.deepEqual(violations, []);
        },
    })),
    {
        name: 'names for assistive technology are the desktop window\'s',
        async run(session, t) {
            const page = await session.open(t, '#page=portTiming');
            await injectAxe(page);
            const names = await accessibleNames(page, '[role=tab], #panel-portTiming :is(input, button)');
            const rod = calculatorNamed('portTiming').fields.find((field) => field.key === 'connectingRod');
            assert.deepEqual(names.map(({ role, name }) => `${role}: ${name}`), [
                ...tabs.map((tab) => `tab: ${tab.spoken}`),
                'radio: Select timing to compute', 'textbox: Timing deg.',
                'radio: Select port height to compute', 'textbox: Port height mm',
                'textbox: Deck mm', 'button: Change the sign of Deck', 'textbox: Strk mm', 'textbox: Connecting rod mm',
                'button: CALC!',
            ]);
            assert.equal(names.find(({ name }) => name === 'Connecting rod mm').description, rod.hint.trim());
        },
    },
    {
        name: 'a field\'s hint shows on the status line on focus and under the pointer',
        async run(session, t) {
            const page = await session.open(t, '#page=speed');
            await page.evaluate(() => document.querySelector('#speed-rpm').focus());
            await textSettles(page, '#status', hintOf(speed, 'rpm'));
            await pointAt(page, '#panel-speed .field-row:has(#speed-circumference) .unit');
            await textSettles(page, '#status', hintOf(speed, 'circumference'));
        },
    },
];
