/*
 * Replaces the group box's whole paint with a sunken one-pixel shaded rectangle along its edges,
 * so no title is drawn.
 */
#include "platform/group_box.h"

#include <qdrawutil.h>

#include <QPainter>

namespace motrel::app {

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1);
}

}  // namespace motrel::app
