#include "platform/colours.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace motrel::app {
namespace {

double relativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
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
    // Text controls paint their ground with Base and their text with Text; everything else
    // uses Window and WindowText.
    const bool textControl =
        qobject_cast<QLineEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget);
    const auto groundRole = textControl ? QPalette::Base : QPalette::Window;
    const auto textRole = textControl ? QPalette::Text : QPalette::WindowText;
    QPalette palette = widget.palette();
    const QColor ground = systemColour(colour);
    palette.setColor(groundRole, ground);
    palette.setColor(textRole, legibleOn(ground, palette.color(textRole)));
    widget.setPalette(palette);
    if (!textControl) widget.setAutoFillBackground(true);
}

}  // namespace motrel::app
