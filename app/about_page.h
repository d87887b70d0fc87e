// The About page: the address picture, the text about the program with its "here" link, and
// the translation credit. The form wires the picture's and the link's mouse handlers.
#pragma once

#include <string_view>

#include "platform/colours.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace motrel::app {

// The author's home page, opened by a click on the picture.
inline constexpr std::string_view authorHomePage = "http://www.dorvik.example";
// The calculator's page on the moped enthusiasts' site, opened by a click on "here". The
// address was written with four blanks after it; they are not part of the address.
inline constexpr std::string_view informationPage =
    "http://www.moped-enthusiasts.example/motrel_calculator.php    ";

struct AboutPage {
    QLabel* Image1 = nullptr;
    QLabel* Label22 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* StaticText1 = nullptr;
};

// Creates the page's controls on the sheet in their creation order, each named after its
// component.
AboutPage buildAboutPage(QWidget& sheet);

// The link's two looks: highlighted, underlined in the colour of a link under the pointer; plain
// in the given colour. Either keeps its colour when the desktop's colour scheme changes.
void highlightLink(QLabel& link);
void plainLink(QLabel& link, TColor colour);

}  // namespace motrel::app
