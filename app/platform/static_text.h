// A static text: a one-line caption that can be placed to the fraction of a pixel, so that it
// lines up with text drawn by another control beneath it.
#pragma once

#include <QLabel>
#include <QPointF>

namespace motrel::app {

class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(const QString& caption, QWidget* parent = nullptr);

    // Where the caption's baseline starts, in the control's own coordinates.
    void setTextOrigin(const QPointF& origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF origin_;
};

}  // namespace motrel::app
