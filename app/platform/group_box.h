// A group box without a caption, drawn as an etched rectangle: a dark line with a light one
// inside it, in the palette's shadow and light colours.
#pragma once

#include <QGroupBox>

namespace motrel::app {

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);

protected:
    // The frame is drawn here rather than by the style: the style's group box frame is a
    // picture it decodes at the first paint, loading every image format plugin to do so.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace motrel::app
