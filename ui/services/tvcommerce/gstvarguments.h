#ifndef GSTVARGUMENTS_H
#define GSTVARGUMENTS_H

#include <QtCore/QString>

// Query arguments of the TV-commerce requests: "name=value", both parts
// percent-encoded from UTF-8 (every byte but ASCII letters, digits, "-",
// ".", "_" and "~"), so no value can add or split an argument.
namespace gstv {

// Whether a value is sent at all: a text when it is not empty, a number
// when it is 0 or more, a flag always.
bool valueIsValid(const QString &value);
bool valueIsValid(qint64 value);
bool valueIsValid(bool value);

QString valueToString(const QString &value);
QString valueToString(qint64 value);
QString valueToString(bool value);

// The argument, or an empty text when the name is empty or the value is
// not sent.
QString createArgument(const QString &value, const QString &name);
QString createArgument(qint64 value, const QString &name);

} // namespace gstv

#endif // GSTVARGUMENTS_H
