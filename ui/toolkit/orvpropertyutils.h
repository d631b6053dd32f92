#ifndef ORVPROPERTYUTILS_H
#define ORVPROPERTYUTILS_H

class QObject;

// The object's property of that name as int; 0 when it is missing or is no
// number.
int propertyAsInt(const QObject *object, const char *name);

#endif // ORVPROPERTYUTILS_H
