/*
 * Converts field texts between QString's UTF-16 units and the byte form sent to the calculation
 * library. toFieldBytes joins each valid surrogate pair into one code point, and fromFieldBytes
 * splits any code point above 0xFFFF back into a pair, so a text's units come back exactly. A lead
 * byte that cannot start a sequence, or a sequence cut off at the end, becomes one replacement
 * character, and decoding goes on at the next byte.
 */
#include "platform/field_text.h"

namespace motrel::app {
namespace {

void appendCodePoint(std::string& bytes, char32_t code) {
    auto byte = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
    // For example, U+00E9 takes the two-byte branch: 0xC0 | (0xE9 >> 6) gives 0xC3, and 0x80 |
    // (0xE9 & 0x3F) gives 0xA9.
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string toFieldBytes(const QString& text) {
    std::string bytes;
    // One byte per unit is exact for ASCII text; other characters make the string grow past it.
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            appendCodePoint(bytes, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
            ++i;
        } else {
            // A lone 0xD800 takes the three-byte branch as ED A0 80 and is read back as the unit
            // 0xD800.
            appendCodePoint(bytes, unit);  // a lone surrogate too, as its own three bytes
        }
    }
    return bytes;
}

QString fromFieldBytes(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Below 0x80 is one byte, below 0xE0 two, below 0xF0 three, and any higher lead four; a
        // lead from 0x80 to 0xBF is a continuation byte, which the next test rejects.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead >= 0x80 && (lead < 0xC0 || i + length > bytes.size())) {
            text.append(QChar(QChar::ReplacementCharacter));  // not written by toFieldBytes
            ++i;
            continue;
        }
        // Shifting 0x7F right by the length keeps the lead's payload bits: 0x1F for two bytes,
        // 0x0F for three, 0x07 for four. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        if (code >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(static_cast<char16_t>(code)));
        }
        i += length;
    }
    return text;
}

}  // namespace motrel::app
