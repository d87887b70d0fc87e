// The form's components by name, as the control tables and the About page name them. The form
// is built once and never changes, so each component is indexed as it is created and later
// found by its name without searching the widget tree.
#pragma once

#include <QWidget>
#include <string_view>
#include <unordered_map>

namespace motrel::app {

class ComponentIndex {
public:
    // Indexes the component under its name and gives it that name as its objectName. The name
    // must outlive the index: the names are the static texts of the tables.
    void add(std::string_view name, QWidget& component);

    // The named component of the given kind. A name that the form does not hold, or that
    // names another kind of control, is a fault in the tables: the program stops at start.
    template <class Control>
    Control& get(std::string_view name) const;

private:
    QWidget* find(std::string_view name) const;
    [[noreturn]] static void missing(std::string_view name, const char* kind);

    std::unordered_map<std::string_view, QWidget*> byName_;
};

template <class Control>
Control& ComponentIndex::get(std::string_view name) const {
    auto* control = qobject_cast<Control*>(find(name));
    if (control == nullptr) missing(name, Control::staticMetaObject.className());
    return *control;
}

}  // namespace motrel::app
