// @ts-check
// Field texts cross to the calculation engine as bytes, as in the desktop window: UTF-8,
// generalized so that a lone UTF-16 surrogate is written as its own three bytes (WTF-8). So a
// message that quotes a field text gives back exactly the characters of the field.

const encoder = new TextEncoder();
// Keeps a leading byte order mark: it is part of the field's text.
const decoder = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/** @param {string} text */
export function toFieldBytes(text) {
    // Text without lone surrogates is plain UTF-8, which the platform writes faster.
    if (text.isWellFormed?.() ?? !/[\ud800-\udfff]/.test(text)) return encoder.encode(text);
    const bytes = [];
    for (let i = 0; i < text.length; ++i) {
        let code = text.charCodeAt(i);
        if (code >= 0xd800 && code < 0xdc00 && i + 1 < text.length) {
            const low = text.charCodeAt(i + 1);
            if (low >= 0xdc00 && low < 0xe000) {
                code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                ++i;
            }
        }
        if (code < 0x80) {
            bytes.push(code);
        } else if (code < 0x800) {
            bytes.push(0xc0 | (code >> 6), 0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            bytes.push(0xe0 | (code >> 12), 0x80 | ((code >> 6) & 0x3f), 0x80 | (code & 0x3f));
        } else {
            bytes.push(0xf0 | (code >> 18), 0x80 | ((code >> 12) & 0x3f),
                       0x80 | ((code >> 6) & 0x3f), 0x80 | (code & 0x3f));
        }
    }
    return Uint8Array.from(bytes);
}

// The reverse of toFieldBytes; a byte it never writes reads as U+FFFD.
/** @param {Uint8Array} bytes */
export function fromFieldBytes(bytes) {
    try {
        return decoder.decode(bytes);
    } catch {
        // A lone surrogate's bytes, which plain UTF-8 does not allow: read them below.
    }
    let text = '';
    for (let i = 0; i < bytes.length;) {
        const lead = bytes[i];
        const length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        if (lead >= 0x80 && (lead < 0xc0 || i + length > bytes.length)) {
            text += '\ufffd';
            ++i;
            continue;
        }
        let code = length === 1 ? lead : lead & (0x7f >> length);
        for (let k = 1; k < length; ++k) code = (code << 6) | (bytes[i + k] & 0x3f);
        text += code >= 0x10000 ? String.fromCodePoint(code) : String.fromCharCode(code);
        i += length;
    }
    return text;
}
