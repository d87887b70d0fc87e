// @ts-check
// A tyre size as written on the tyre's wall, read into the texts of the library's tyre
// calculator: width (mm), aspect ratio (%) and rim (in).
//   metric   "120/70-12", "80/90-16", "120/70 R12", "120/70R12 58S", "90/90-18 51P"
//   inch     "2.75-17", "3.00-10", "2,50-16 42J": the width in inches, the ratio 100 %
// The inch width is turned into mm by exact decimal arithmetic on its digits (25.4 mm to the
// inch), so the calculator receives the same number a tuner would type.
import { timesDecimal } from './decimal-text.js';

const metric = /^(\d{2,3})\s*\/\s*(\d{2,3})(?:\s*-?\s*Z?R\s*|\s*-\s*|\s+)(\d{1,2}(?:[.,]\d)?)(?:\s+\d{2,3}(?:\/\d{2,3})?\s*[A-Z]{1,2})?$/i;
const inch = /^(\d{1,2}[.,]\d{2})(?:\s*-?\s*R\s*|\s*-\s*)(\d{1,2})(?:\s+\d{2,3}\s*[A-Z]{1,2})?$/i;

/**
 * @param {string} text as written on the tyre
 * @param {string} separator the decimal separator in force
 * @returns {{width: string, aspectRatio: string, rim: string} | null} null: not a size
 */
export function readTyreSize(text, separator) {
    const size = text.trim().replace(/\s+/g, ' ');
    const withSeparator = (/** @type {string} */ number) => number.replace(/[.,]/, separator);
    let match = metric.exec(size);
    if (match) return { width: match[1], aspectRatio: match[2], rim: withSeparator(match[3]) };
    match = inch.exec(size);
    // 25.4 mm to the inch, exactly.
    if (match) return { width: timesDecimal(withSeparator(match[1]), 254n, 1, separator) ?? '', aspectRatio: '100', rim: match[2] };
    return null;
}
