// What the page must show, taken from the built site's own modules: the engine under Node (the
// calculators' list and what one click gives) and the desktop window's texts. Lists of tabs and
// fields come from here, so that a new tab or field cannot go untested.
import { loadBuiltEngine, siteModule } from '../built-site.mjs';

export { site } from '../built-site.mjs';

export const engine = await loadBuiltEngine();
export const desktopTexts = await siteModule('desktop-texts.js');
const { aboutPage, sheetPage } = await siteModule('share.js');
export const sheetTexts = await siteModule('sheet-texts.js');

// The calculators the page shows as tabs; the others serve the engine sheet.
export const tabCalculators = engine.calculators.filter((calculator) => calculator.hasTab);

// Every tab in the order of the row: the calculators', the engine sheet, then About. selector is
// the tab's element; spoken is its accessible name, the caption without its blanks.
export const tabs = [
    ...tabCalculators.map(({ name, caption }) => ({ name, caption })),
    { name: sheetPage, caption: sheetTexts.sheetCaption },
    { name: aboutPage, caption: desktopTexts.aboutCaption },
].map((tab) => ({ ...tab, selector: `#tab-${tab.name}`, spoken: tab.caption.trim() }));

// The element ids of a calculator's field and of its selector.
export const fieldSelector = (calculator, field) => `#${calculator.name}-${field.key}`;
export const selectorSelector = (calculator, field) => `${fieldSelector(calculator, field)}-select`;
export const calcButton = (calculator) => `#panel-${calculator.name} button.calc`;

export const calculatorNamed = (name) => engine.calculators.find((c) => c.name === name);
