/*
 * Maps component names to widgets for lookup by the tables, and stops the program on a duplicate
 * name or a failed lookup.
 */
#include "component_index.h"

#include <QWidget>

#include "qstring_view.h"

namespace motrel::app {

void ComponentIndex::add(std::string_view name, QWidget& component) {
    component.setObjectName(toQString(name));
    // On a duplicate name the map keeps the first widget and the program stops.
    if (!byName_.emplace(name, &component).second)
        qFatal("two components are named %s", toQString(name).toUtf8().constData());
}

QWidget* ComponentIndex::find(std::string_view name) const {
    const auto found = byName_.find(name);
    // Returns null for an unknown name, so get reports it as missing.
    return found == byName_.end() ? nullptr : found->second;
}

void ComponentIndex::missing(std::string_view name, const char* kind) {
    qFatal("no %s named %s", kind, toQString(name).toUtf8().constData());
}

}  // namespace motrel::app
