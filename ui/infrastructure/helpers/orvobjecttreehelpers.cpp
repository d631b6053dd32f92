#include "infrastructure/helpers/orvobjecttreehelpers.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstring>
#include <functional>

namespace {

// Walks the tree depth first. Each children list is copied before it is
// walked, and children destroyed on the way are skipped.
void walk(QObject *object, const QByteArray &parentPath, const std::function<void(QObject *, const QByteArray &)> &visit)
{
    QByteArray path = parentPath;
    if (!path.isEmpty())
        path += '>';
    path += object->metaObject()->className();
    QPointer<QObject> alive(object);
    visit(object, path);
    if (!alive)
        return;
    QList<QPointer<QObject>> children;
    for (QObject *child : object->children())
        children.append(child);
    for (const QPointer<QObject> &child : children) {
        if (child)
            walk(child, path, visit);
    }
}

} // namespace

void setPropertyByClassName(QObject *root, const char *className, const char *property, const QVariant &value)
{
    if (!root || !className || !property)
        return;
    walk(root, QByteArray(), [&](QObject *object, const QByteArray &) {
        if (std::strcmp(object->metaObject()->className(), className) == 0)
            object->setProperty(property, value);
    });
}

void setPropertyByClassPath(QObject *root, const char *classPath, const char *property, const QVariant &value)
{
    if (!root || !classPath || !property)
        return;
    const QByteArray suffix(classPath);
    walk(root, QByteArray(), [&](QObject *object, const QByteArray &path) {
        if (path.endsWith(suffix))
            object->setProperty(property, value);
    });
}

void setPropertyByObjectName(QObject *root, const char *objectName, const char *property, const QVariant &value)
{
    if (!root || !objectName || !property)
        return;
    const QString name = QString::fromUtf8(objectName);
    walk(root, QByteArray(), [&](QObject *object, const QByteArray &) {
        if (object->objectName() == name)
            object->setProperty(property, value);
    });
}

void sendEventRecursively(QObject *root, QEvent *event)
{
    if (!root || !event)
        return;
    walk(root, QByteArray(), [&](QObject *object, const QByteArray &) { QCoreApplication::sendEvent(object, event); });
}

void sendEventRecursively(QObject *root, int eventType)
{
    QEvent event(static_cast<QEvent::Type>(eventType));
    sendEventRecursively(root, &event);
}

void hideAllChildren(QWidget *widget)
{
    if (!widget)
        return;
    const QObjectList children = widget->children();
    for (QObject *child : children) {
        if (child->isWidgetType())
            static_cast<QWidget *>(child)->setVisible(false);
    }
}

void openSoftwareInputPanel()
{
    // Qt 6 no longer delivers the request-panel event to widgets; the input
    // method shows the panel of the program's input context instead.
    if (!QApplication::focusWidget())
        return;
    QGuiApplication::inputMethod()->show();
}
