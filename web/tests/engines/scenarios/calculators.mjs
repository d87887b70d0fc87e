// Every calculator through the page as a user works it: open its tab, type the texts, tick
// what to compute, press Enter, read the field. The page must write what the engine gives for
// the same texts, with the browser's decimal separator (en-US: a point).
import assert from 'node:assert/strict';
import { calcButton, calculatorNamed, engine, fieldSelector, selectorSelector, tabCalculators } from '../reference.mjs';
import { checkedSettles, fill, settles, valueSettles } from '../user.mjs';

// A tuner's values: the middle of each field's typical range.
function typicalTexts(calculator) {
    return calculator.fields.map(({ typical: [low, high] }) => String(Math.round((low + high) / 2 * 100) / 100));
}

const everySelector = tabCalculators.flatMap((calculator) =>
    calculator.selectors.map((target, selector) => ({
        calculator, index: engine.calculators.indexOf(calculator), selector, target: calculator.fields[target],
    })));

const speed = calculatorNamed('speed');

export const title = 'calculators';

export const scenarios = [
    ...everySelector.map(({ calculator, index, selector, target }) => ({
        name: `${calculator.name}: computes ${target.key} from the other fields`,
        async run(session, t) {
            // State: the page opened on the calculator's tab, texts typed, the quantity ticked.
            const page = await session.open(t);
            await page.click(`#tab-${calculator.name}`);
            const texts = typicalTexts(calculator);
            texts[calculator.fields.indexOf(target)] = '';
            for (const [i, field] of calculator.fields.entries()) await fill(page, fieldSelector(calculator, field), texts[i]);
            await page.click(selectorSelector(calculator, target));
            // Action: Enter in the last field.
            await page.click(fieldSelector(calculator, calculator.fields.at(-1)));
            await page.press('Enter');
            // Expected: the engine's text in the target field.
            const outcome = engine.click(index, texts, selector, '.');
            assert.equal(outcome.kind, 'write');
            await valueSettles(page, fieldSelector(calculator, target), outcome.text);
        },
    })),
    {
        name: 'CALC! with nothing ticked changes no field',
        async run(session, t) {
            const page = await session.open(t, '#page=speed&speed=&rpm=8000');
            await page.click(calcButton(speed));
            await settles(page, ['', false], () => [document.querySelector('#speed-speed').value,
                                                    document.querySelector('#message').open]);
        },
    },
    {
        name: 'F4 in a field ticks its own quantity',
        async run(session, t) {
            const page = await session.open(t, '#page=speed');
            await page.click('#speed-rpm');
            await page.press('F4');
            await checkedSettles(page, '#speed-rpm-select');
        },
    },
];
