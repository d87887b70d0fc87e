// Every caption and unit on the page is the engine's, to the blank: the tabs' captions and each
// field's caption and unit, as the calculators' list gives them.
import assert from 'node:assert/strict';
import { fieldSelector, tabCalculators, tabs } from '../reference.mjs';
import { read } from '../user.mjs';

export const title = 'texts';

export const scenarios = [
    {
        name: 'every tab\'s caption, blanks included',
        async run(session, t) {
            const page = await session.open(t);
            const shown = await read(page, (ids) => ids.map((id) => document.querySelector(id).textContent),
                                     tabs.map((tab) => tab.selector));
            assert.deepEqual(shown, tabs.map((tab) => tab.caption));
        },
    },
    ...tabCalculators.map((calculator) => ({
        name: `${calculator.name}: every field's caption and unit, blanks included`,
        async run(session, t) {
            const page = await session.open(t, `#page=${calculator.name}`);
            const shown = await read(page, (ids) => ids.map((id) => {
                const row = document.querySelector(id).closest('.field-row');
                return { caption: row.querySelector('.caption').textContent, unit: row.querySelector('.unit').textContent };
            }), calculator.fields.map((field) => fieldSelector(calculator, field)));
            assert.deepEqual(shown, calculator.fields.map(({ caption, unit }) => ({ caption, unit })));
        },
    })),
];
