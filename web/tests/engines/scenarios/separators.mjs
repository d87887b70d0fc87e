// The decimal separator is the browser language's, as the desktop takes the system's: default
// texts are written with it, and results too.
import { openPage } from '../session.mjs';
import { valueSettles } from '../user.mjs';

const languages = [
    { locale: 'de-DE', gearRatio: '4,1    ', speed: '57,21' },
    { locale: 'en-GB', gearRatio: '4.1    ', speed: '57.21' },
];

export const title = 'decimal separators';

export const scenarios = languages.map(({ locale, gearRatio, speed }) => ({
    name: `defaults and results are written with the ${locale} separator`,
    async run(session, t) {
        const browser = await session.launch(t, locale);
        const page = await session.newPage(t, {}, browser);
        await openPage(page, `${session.server.url}#page=speed&select=speed`);
        await valueSettles(page, '#speed-gearRatio', gearRatio);
        await page.type('#speed-rpm', '8000');
        await page.press('Enter');
        await valueSettles(page, '#speed-speed', speed);
    },
}));
