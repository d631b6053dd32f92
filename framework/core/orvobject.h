#ifndef ORVOBJECT_H
#define ORVOBJECT_H

#include "orvframework_export.h"

#include <QtCore/QObject>

// Common QObject base of the device, player and statistics classes; it only
// names the object. Derived classes set their own name after construction.
class ORVFRAMEWORK_EXPORT OrvObject : public QObject
{
    Q_OBJECT
public:
    explicit OrvObject(QObject *parent = nullptr);
    ~OrvObject() override;
};

#endif // ORVOBJECT_H
