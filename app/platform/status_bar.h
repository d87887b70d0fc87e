// The status bar: one text area along the foot of the window. A text wider than the bar is
// shown cut at a whole character with "…" at its end; the text itself stays as it was set.
#pragma once

#include <QStatusBar>

namespace motrel::app {

class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // What the bar shows of its text: without trailing blanks, elided to fit.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;
};

}  // namespace motrel::app
