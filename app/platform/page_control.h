// The page control: a row of tabs over the pages. The window lets its parents cut the control
// off on the right, so the tab row is fitted into the part that shows: captions keep the
// classic padding while the row fits, narrower padding when it does not, and drop their
// padding blanks only when even that is too wide. Every caption shows whole in any font.
#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace motrel::app {

class TTabRow : public QTabBar {
    Q_OBJECT

public:
    explicit TTabRow(QWidget* parent = nullptr);

    // Space between a tab's edge and its caption, both sides together, as fitted.
    int captionPadding() const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;

private:
    struct Fit {
        int padding;
        bool withoutBlanks;  // captions are shown without their leading and trailing blanks
    };
    Fit fit() const;
    QString shownCaption(int index, bool withoutBlanks) const;
    int captionWidth(int index, bool withoutBlanks) const;
    // The width of the part of the row that the window shows.
    int shownWidth() const;
};

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);
};

}  // namespace motrel::app
