/*
 * Paints the label's text at a stored baseline origin given in fractional pixels, instead of
 * through the label's own alignment. The starting origin, at the font's ascent, puts the text's
 * top at the control's top.
 */
#include "platform/static_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace motrel::app {

TStaticText::TStaticText(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    origin_ = QPointF(0, QFontMetricsF(font()).ascent());
}

void TStaticText::setTextOrigin(const QPointF& origin) {
    origin_ = origin;
    update();
}

void TStaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(origin_, text());
}

}  // namespace motrel::app
