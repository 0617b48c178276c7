#include "platform/ui/Component.h"

#include <QWidget>
#include <algorithm>
#include <atomic>

namespace ui {

namespace {
std::atomic<quint64> nextOrder{1};
}

Component::Component(QObject* self, const char* className)
    : self_(self), className_(QString::fromLatin1(className)), order_(nextOrder++) {}

Component::~Component() = default;

QString Component::Name() const { return self_->objectName(); }

void Component::SetName(const QString& name) { self_->setObjectName(name); }

QString Component::Caption() const {
    if (auto* w = qobject_cast<QWidget*>(self_)) return w->windowTitle();
    return {};
}

void Component::SetCaption(const QString& text) {
    if (auto* w = qobject_cast<QWidget*>(self_)) w->setWindowTitle(text);
}

QString Component::Hint() const {
    if (auto* w = qobject_cast<QWidget*>(self_)) return w->toolTip();
    return {};
}

void Component::SetHint(const QString& text) {
    if (auto* w = qobject_cast<QWidget*>(self_)) w->setToolTip(text);
}

Component* AsComponent(const QObject* object) {
    return dynamic_cast<Component*>(const_cast<QObject*>(object));
}

QString ClassNameOf(const QObject* object) {
    if (!object) return {};
    if (auto* c = AsComponent(object)) return c->ClassName();
    return QString::fromLatin1(object->metaObject()->className());
}

namespace {
// Another window below root (a form owned by a form) is one component of root; its
// own components belong to it.
void Collect(const QObject* parent, std::vector<Component*>& found) {
    for (QObject* o : parent->children()) {
        if (auto* c = AsComponent(o)) found.push_back(c);
        auto* w = qobject_cast<QWidget*>(o);
        if (!(w && w->isWindow())) Collect(o, found);
    }
}
}  // namespace

std::vector<Component*> ComponentsOf(const QObject* root) {
    std::vector<Component*> found;
    Collect(root, found);
    std::sort(found.begin(), found.end(),
              [](Component* a, Component* b) { return a->CreationOrder() < b->CreationOrder(); });
    return found;
}

Component* FindComponent(const QObject* root, const QString& name) {
    if (name.isEmpty()) return nullptr;
    for (Component* c : ComponentsOf(root))
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

std::vector<Component*> ComponentsOfClass(const QObject* root, const QString& className) {
    std::vector<Component*> found;
    for (Component* c : ComponentsOf(root))
        if (c->ClassName() == className) found.push_back(c);
    return found;
}

}  // namespace ui
