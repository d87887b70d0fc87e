// @ts-check
// Exact arithmetic on decimal texts by their digits, never through a binary number: a power of
// ten moves the separator, and a product with an integer is a product of whole numbers.

/**
 * The text's digits as a whole number and how many of them are decimals, or null for a text
 * that is not plain digits with at most one separator.
 * @param {string} text
 * @param {string} separator
 */
function digitsOf(text, separator) {
    const [whole, fraction = '', ...rest] = text.split(separator);
    if (rest.length > 0 || !/^\d+$/.test(whole + fraction || 'x')) return null;
    return { digits: BigInt(whole + fraction), places: fraction.length };
}

/**
 * @param {bigint} digits
 * @param {number} places how many of the digits are decimals
 * @param {string} separator
 */
function written(digits, places, separator) {
    const text = digits.toString().padStart(places + 1, '0');
    if (places === 0) return text;
    const decimals = text.slice(-places).replace(/0+$/, '');
    return decimals === '' ? text.slice(0, -places) : `${text.slice(0, -places)}${separator}${decimals}`;
}

/**
 * The text times 10^power (power may be negative), or null for a text that is no plain number.
 * @param {string} text e.g. "17" or "69,85"
 * @param {number} power
 * @param {string} separator
 */
export function timesPowerOfTen(text, power, separator) {
    const number = digitsOf(text, separator);
    if (!number) return null;
    const places = number.places - power;
    return places >= 0
        ? written(number.digits, places, separator)
        : written(number.digits * 10n ** BigInt(-places), 0, separator);
}

/**
 * The text times factor / 10^factorPlaces, or null for a text that is no plain number.
 * @param {string} text
 * @param {bigint} factor
 * @param {number} factorPlaces
 * @param {string} separator
 */
export function timesDecimal(text, factor, factorPlaces, separator) {
    const number = digitsOf(text, separator);
    if (!number) return null;
    return written(number.digits * factor, number.places + factorPlaces, separator);
}
