// The thin browser driver: one interface, three engines. Each driver module in this folder
// exports
//
//   name                                 'chromium' | 'firefox' | 'webkit'
//   launchBrowser({locale = 'en-US'})    -> Browser
//   unsupportedSteps (optional)          {step: why}: the steps below that this driver cannot do
//
// Browser:
//   newPage({width = 1280, height = 800, colorScheme = 'light'}) -> Page
//       a fresh page with storage of its own; width and height are the CSS viewport the page
//       lays out in (document.documentElement.clientWidth); a colour scheme the driver cannot
//       give is an Error('unsupported: ...'), never silently ignored
//   close()    ends the browser and every helper process it started
//
// Page:
//   goto(url), reload()          resolve once the load event fired
//   url()                        the current address, fragment included
//   evaluate(fn, ...args)        runs fn (sent as its source text) in the page with JSON args;
//                                resolves to its JSON result, awaiting a returned promise
//   waitFor(fn, ...args)         polls evaluate until truthy; rejects after 10 s naming fn
//   click(selector)              a real pointer click at the centre of the first match,
//                                scrolled into view first
//   type(selector, text)         clicks the element, then one real key event per character
//   press(key)                   a real key press on the focused element: Enter, Escape, Tab,
//                                ArrowLeft, ArrowRight, Home, End, F4, Backspace
//   screenshot()                 a PNG of the viewport, as a Buffer
//   printToPdf({format = 'A4'})  the page printed as the browser prints it, as a PDF in a
//                                Buffer: on paper of a format of paperFormats, at 100 %, with
//                                the margins of the page's @page rule where the engine honours
//                                it (else the engine's own), backgrounds as the engine prints
//                                them by default, no headers or footers
//   close()
//
// Offline is no driver feature: the scenarios stop the site's server (server.mjs).

export const engineNames = ['chromium', 'firefox', 'webkit'];

// The paper printToPdf prints on.
export const paperFormats = ['A4', 'Letter'];

// What a driver may be unable to do. A scenario names the steps it needs; where its engine's
// driver lists one in unsupportedSteps, the run says so with the driver's reason instead of
// running that scenario. Only a true limit of the driver belongs there.
export const steps = {
    colorScheme: 'a page in the dark colour scheme',
    viewport: 'a page laid out at a given CSS width',
    fullScalePrint: 'a print at full scale, a CSS millimetre a millimetre on paper',
};

// The driver module of an engine. A missing or broken driver is an error, so that its engine's
// scenarios fail rather than go unrun.
export async function loadDriver(engineName) {
    if (!engineNames.includes(engineName)) {
        throw new Error(`no browser engine "${engineName}": the engines are ${engineNames.join(', ')}`);
    }
    const driver = await import(`./${engineName}.mjs`);
    for (const step of Object.keys(driver.unsupportedSteps ?? {})) {
        if (!(step in steps)) throw new Error(`the ${engineName} driver names an unknown step "${step}"`);
    }
    return driver;
}

export async function launchBrowser(engineName, options) {
    return (await loadDriver(engineName)).launchBrowser(options);
}
