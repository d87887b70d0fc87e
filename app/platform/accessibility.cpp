#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace motrel::app {
namespace {

constexpr char linkProperty[] = "motrelLink";

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(QWidget* control) : QAccessibleWidget(control, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // A press and release in the middle of the control: the click the pointer would make.
        const QPointF middle = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(middle);
        QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget(), &press);
        QApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* accessibleRole(const QString&, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only labels are made links; asking a property of every object would cost at start-up.
    if (qobject_cast<QLabel*>(widget) != nullptr && widget->property(linkProperty).toBool())
        return new AccessibleLink(widget);
    // A plain widget as a window is a form; dialogs and menus describe themselves.
    if (widget->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() { QAccessible::installFactory(accessibleRole); }

void markAsLink(QWidget& control) {
    control.setProperty(linkProperty, true);
    control.setFocusPolicy(Qt::NoFocus);
}

}  // namespace motrel::app
