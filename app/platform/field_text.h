// Field texts cross to the calculation library as UTF-8 bytes. A text may hold anything that
// can be typed or pasted, a lone UTF-16 surrogate among them, which plain UTF-8 cannot carry; such
// a unit is written as its own three bytes (generalized UTF-8, also called WTF-8), so that a
// message quoting the text gives back exactly the characters of the field.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace motrel::app {

std::string toFieldBytes(const QString& text);
QString fromFieldBytes(std::string_view bytes);

}  // namespace motrel::app
