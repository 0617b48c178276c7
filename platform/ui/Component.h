#pragma once
// Every control, menu item and non-visual component of the form layer is a Component:
// a QObject that reports the VCL class name it stands for, carries a name (its
// objectName), a tag, and the texts translation replaces (caption and hint).
// Screens find components by name and compare class names exactly: a screen's own
// descendant of a platform class reports its own name through SetClassName, so the
// read-only lock of the record forms, which matches "TDBGrid" exactly, skips it.
#include <QObject>
#include <QString>
#include <vector>

#include "platform/sys/Abort.h"

namespace ui {

class TARVO_PLATFORM_API Component {
public:
    Component(QObject* self, const char* className);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    QObject* Object() const { return self_; }
    QString Name() const;
    void SetName(const QString& name);
    QString ClassName() const { return className_; }
    void SetClassName(const QString& name) { className_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // Order of creation across the process: the component order of an owner.
    quint64 CreationOrder() const { return order_; }

    virtual QString Caption() const;
    virtual void SetCaption(const QString& text);
    virtual QString Hint() const;
    virtual void SetHint(const QString& text);

private:
    QObject* self_;
    QString className_;
    int tag_ = 0;
    quint64 order_;
};

// The component behind a Qt object, or nullptr for a plain Qt object.
TARVO_PLATFORM_API Component* AsComponent(const QObject* object);
// The VCL class name of an object: its component's, else the Qt class name.
TARVO_PLATFORM_API QString ClassNameOf(const QObject* object);
// The components below root at any depth (root excluded), in creation order.
TARVO_PLATFORM_API std::vector<Component*> ComponentsOf(const QObject* root);
// The component named name below root (names compare without regard to case, as
// the system's look-ups do), or nullptr.
TARVO_PLATFORM_API Component* FindComponent(const QObject* root, const QString& name);
// The components below root whose class name is exactly className.
TARVO_PLATFORM_API std::vector<Component*> ComponentsOfClass(const QObject* root, const QString& className);

}  // namespace ui
