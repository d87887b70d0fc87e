// The named system colours the window is described with. They are derived from the toolkit's
// palette, so they follow the desktop's colour scheme, light, dark or high-contrast alike, and
// form one consistent set as on the classic desktop: one face colour for the window, its panels,
// pages and status bar, with the 3D light equal to the face. A control given a named colour keeps
// the name, so that a new scheme of the desktop while the program runs gives it the new colour.
#pragma once

#include <QColor>

class QWidget;

namespace motrel::app {

enum class TColor {
    clDefault,  // the control's own colour; nothing is set
    clBtnFace,
    clBtnHighlight,
    clBtnText,
    clWindow,
    clWindowText,
    cl3DLight,
    clHotLight,  // a link under the pointer: navy
};

QColor systemColour(TColor colour);

// The contrast ratio of two colours, 1 to 21, as accessibility guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

// Text on a ground must reach this contrast to count as legible.
inline constexpr double legibleContrast = 4.5;

// The preferred text colour where it is legible on the ground; otherwise black or white,
// whichever contrasts more. A scheme whose colours were not made for each other stays legible.
QColor legibleOn(const QColor& ground, const QColor& preferred);

// Sets a control's background: the face of a panel or page, the ground of an edit field. Its
// text colour is kept legible on that ground.
void setBackgroundColour(QWidget& widget, TColor colour);

// Sets a control's text colour, kept legible on the ground it stands on: its own background, or
// else that of the nearest control beneath it. A link under the pointer that cannot be navy there
// takes the scheme's link colour.
void setTextColour(QWidget& widget, TColor colour);

// Sets the named colours of the window and of every control on it again, from the scheme now in
// force. Call it when the desktop's colour scheme changes.
void reapplyNamedColours(QWidget& window);

}  // namespace motrel::app
