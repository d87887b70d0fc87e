// @ts-check
// Texts of the web edition alone, which the desktop window does not have.
export const unavailableLine = 'This calculator needs WebAssembly, which this browser does not offer.';
export const linkCopiedLine = 'The link to this setup is copied.';

// Under the share button, when texts too long for an address are left out of the link.
/** @param {string[]} captions the captions of the fields left out */
export function leftOutNote(captions) {
    if (captions.length === 0) return '';
    if (captions.length === 1) return `Too long to share: the link leaves out the text of ${captions[0]}.`;
    const names = `${captions.slice(0, -1).join(', ')} and ${captions.at(-1)}`;
    return `Too long to share: the link leaves out the texts of ${names}.`;
}

// The tyre size box beside Circum on the Speed , RPM tab.
export const tyreSizeCaption = 'Tyre size';
export const tyreSizeHint = 'Size as written on the tyre, e.g. 120/70-12 or 2.75-17; Enter writes its circumference into Circum.';
export const tyreSizeUnreadable = 'Not a tyre size: write it as on the tyre, e.g. 120/70-12 or 2.75-17.';
