// The named system colours the window is described with. They are derived from the toolkit's
// palette, so they follow the desktop's colour scheme, light, dark or high-contrast alike, and
// form one consistent set as on the classic desktop: one face colour for the window, its panels,
// pages and status bar, with the 3D light equal to the face.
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

}  // namespace motrel::app
