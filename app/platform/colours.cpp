#include "platform/colours.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace motrel::app {
namespace {

// The names a control's colours were set by, kept on the control itself.
constexpr char namedBackground[] = "namedBackground";
constexpr char namedText[] = "namedText";

struct Roles {
    QPalette::ColorRole ground;
    QPalette::ColorRole text;
};

// Text controls paint their ground with Base and their text with Text; everything else uses
// Window and WindowText.
bool isTextControl(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget);
}

Roles rolesOf(const QWidget& widget) {
    if (isTextControl(widget)) return {QPalette::Base, QPalette::Text};
    return {QPalette::Window, QPalette::WindowText};
}

// The named colour a control was given, or clDefault where it was given none. Looking among the
// control's dynamic properties first spares the search of its class's properties by name.
TColor namedColour(const QWidget& widget, const char* which) {
    if (!widget.dynamicPropertyNames().contains(which)) return TColor::clDefault;
    return static_cast<TColor>(widget.property(which).toInt());
}

double relativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The ground a control's text stands on: its own background or, where it paints none, that of
// the nearest control beneath it.
QColor groundOf(const QWidget& widget, TColor background) {
    if (background != TColor::clDefault) return systemColour(background);
    const QWidget* beneath = widget.parentWidget();
    if (beneath == nullptr || isTextControl(widget))
        return QApplication::palette(&widget).color(rolesOf(widget).ground);
    return groundOf(*beneath, namedColour(*beneath, namedBackground));
}

// A named text colour where it reads on the ground. Navy for a link that does not read there
// gives way to the scheme's link colour; any other colour to black or white.
QColor textColourOn(const QColor& ground, TColor colour, const QWidget& widget) {
    const QColor named = systemColour(colour);
    if (colour == TColor::clHotLight && contrastRatio(ground, named) < legibleContrast)
        return legibleOn(ground, QApplication::palette(&widget).color(QPalette::Link));
    return legibleOn(ground, named);
}

// Gives a control the colours its names stand for in the scheme now in force. A control without
// a text colour of its own gets the scheme's, kept legible on its ground.
void applyNamedColours(QWidget& widget, TColor background, TColor text) {
    const Roles roles = rolesOf(widget);
    QPalette palette = widget.palette();
    if (background != TColor::clDefault) palette.setColor(roles.ground, systemColour(background));
    const QColor ground = groundOf(widget, background);
    palette.setColor(roles.text,
                     text != TColor::clDefault
                         ? textColourOn(ground, text, widget)
                         : legibleOn(ground, QApplication::palette(&widget).color(roles.text)));
    widget.setPalette(palette);
}

}  // namespace

QColor systemColour(TColor colour) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
        case TColor::clDefault:
            return {};
        // The classic scheme draws the 3D light in the face colour itself, so a control in
        // either colour cannot be told from the other's ground.
        case TColor::clBtnFace:
        case TColor::cl3DLight:
            return palette.color(QPalette::Window);
        case TColor::clBtnHighlight:
            return palette.color(QPalette::Light);
        case TColor::clBtnText:
            return palette.color(QPalette::ButtonText);
        case TColor::clWindow:
            return palette.color(QPalette::Base);
        case TColor::clWindowText:
            return palette.color(QPalette::WindowText);
        case TColor::clHotLight:
            return QColor(0, 0, 128);
    }
    return {};
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor legibleOn(const QColor& ground, const QColor& preferred) {
    if (contrastRatio(ground, preferred) >= legibleContrast) return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(ground, black) >= contrastRatio(ground, white) ? black : white;
}

void setBackgroundColour(QWidget& widget, TColor colour) {
    if (colour == TColor::clDefault) return;
    widget.setProperty(namedBackground, static_cast<int>(colour));
    applyNamedColours(widget, colour, namedColour(widget, namedText));
    if (!isTextControl(widget)) widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, TColor colour) {
    if (colour == TColor::clDefault) return;
    widget.setProperty(namedText, static_cast<int>(colour));
    applyNamedColours(widget, namedColour(widget, namedBackground), colour);
}

void reapplyNamedColours(QWidget& window) {
    auto reapply = [](QWidget& control) {
        const TColor background = namedColour(control, namedBackground);
        const TColor text = namedColour(control, namedText);
        if (background != TColor::clDefault || text != TColor::clDefault)
            applyNamedColours(control, background, text);
    };
    reapply(window);
    for (QWidget* control : window.findChildren<QWidget*>()) reapply(*control);
}

}  // namespace motrel::app
