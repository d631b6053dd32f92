#ifndef ORVOBJECTTREEHELPERS_H
#define ORVOBJECTTREEHELPERS_H

#include <QtCore/QVariant>

class QEvent;
class QObject;
class QWidget;

// Properties and events applied to a whole object tree: the object and all
// its descendants, depth first, the object before its children.

// Objects whose class name is exactly className (base classes do not match).
void setPropertyByClassName(QObject *root, const char *className, const char *property, const QVariant &value);
// Objects whose class path ("QWidget>QFrame>QLabel", from the root down)
// ends with classPath as a plain byte suffix.
void setPropertyByClassPath(QObject *root, const char *classPath, const char *property, const QVariant &value);
void setPropertyByObjectName(QObject *root, const char *objectName, const char *property, const QVariant &value);

// Sends (synchronously) the event to every object of the tree.
void sendEventRecursively(QObject *root, QEvent *event);
void sendEventRecursively(QObject *root, int eventType);

// Hides the direct children that are widgets.
void hideAllChildren(QWidget *widget);
// With a focus widget, asks the input method to open the software input panel.
void openSoftwareInputPanel();

#endif // ORVOBJECTTREEHELPERS_H
