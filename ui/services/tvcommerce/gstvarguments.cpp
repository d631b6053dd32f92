#include "services/tvcommerce/gstvarguments.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

namespace gstv {

namespace {

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

template<typename T> QString argument(const T &value, const QString &name)
{
    if (name.isEmpty() || !valueIsValid(value))
        return QString();
    return encoded(name) + QLatin1Char('=') + encoded(valueToString(value));
}

} // namespace

bool valueIsValid(const QString &value)
{
    return !value.isEmpty();
}

bool valueIsValid(qint64 value)
{
    return value >= 0;
}

bool valueIsValid(bool)
{
    return true;
}

QString valueToString(const QString &value)
{
    return value;
}

QString valueToString(qint64 value)
{
    return QString::number(value);
}

QString valueToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString createArgument(const QString &value, const QString &name)
{
    return argument(value, name);
}

QString createArgument(qint64 value, const QString &name)
{
    return argument(value, name);
}

} // namespace gstv
