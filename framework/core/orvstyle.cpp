#include "core/orvstyle.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QStringList>

namespace {

QHash<QString, QString> tokenize(const QString &text)
{
    QHash<QString, QString> pairs;
    const QStringList parts = text.trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        qDebug() << part;
        const QStringList pieces = part.trimmed().split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            qDebug() << "Failed pair:" << pieces;
        if (pieces.size() >= 2)
            pairs.insert(pieces.at(0).trimmed(), pieces.at(1).trimmed());
    }
    return pairs;
}

} // namespace

OrvStyle::OrvStyle(const QString &name, QString type, OrvStyle *parent) : m_name(name), m_type(type), m_parent(parent)
{ }

OrvStyle::~OrvStyle() = default;

void OrvStyle::setProperty(const QString &name, const QVariant &value)
{
    m_properties.insert(name, value);
}

int OrvStyle::removeProperty(const QString &name)
{
    return int(m_properties.remove(name));
}

bool OrvStyle::contains(const QString &name) const
{
    return m_properties.contains(name);
}

QVariant OrvStyle::getProperty(const QString &name, const QVariant &defaultValue) const
{
    return m_properties.value(name, defaultValue);
}

float OrvStyle::floatProperty(const QString &name, float defaultValue) const
{
    return float(getProperty(name, QVariant(defaultValue)).toDouble());
}

int OrvStyle::intProperty(const QString &name, int defaultValue) const
{
    return getProperty(name, QVariant(defaultValue)).toInt();
}

bool OrvStyle::boolProperty(const QString &name, bool defaultValue) const
{
    return getProperty(name, QVariant(defaultValue)).toBool();
}

unsigned char OrvStyle::charProperty(const QString &name, unsigned char defaultValue) const
{
    const QVariant value = getProperty(name, QVariant(int(defaultValue)));
    if (value.metaType().id() == QMetaType::QString)
        return 0;
    const QChar c = value.toChar();
    return c.unicode() > 0xff ? 0 : uchar(c.toLatin1());
}

QString OrvStyle::stringProperty(const QString &name, const QString &defaultValue) const
{
    return getProperty(name, QVariant(defaultValue)).toString();
}

unsigned int OrvStyle::rgbProperty(const QString &name, const unsigned int &defaultValue) const
{
    if (!contains(name))
        return defaultValue;
    return getProperty(name).toString().toUInt(nullptr, 16);
}

void OrvStyle::merge(const OrvStyle *other)
{
    if (!other || other == this)
        return;
    for (auto it = other->m_properties.cbegin(); it != other->m_properties.cend(); ++it) {
        const QString mine = m_properties.value(it.key()).toString();
        if (m_properties.contains(it.key()) && !mine.isEmpty() && it.value().toString().contains(QLatin1Char(':'))) {
            QHash<QString, QString> combined = tokenize(mine);
            const QHash<QString, QString> theirs = tokenize(it.value().toString());
            for (auto t = theirs.cbegin(); t != theirs.cend(); ++t)
                combined.insert(t.key(), t.value());
            QString value;
            if (combined.size() == 1) {
                value = combined.cbegin().key() + QLatin1Char(':') + combined.cbegin().value();
            } else {
                const QStringList keys = combined.keys();
                for (const QString &key : keys)
                    value += key + QStringLiteral(": ") + combined.value(key) + QLatin1Char(';');
            }
            m_properties.insert(it.key(), QVariant(value));
        } else {
            m_properties.insert(it.key(), it.value());
        }
    }
}

QDebug operator<<(QDebug debug, const OrvStyle &style)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Name: " << style.name() << ", Type: " << style.type() << " Keys: ";
    for (auto it = style.properties().cbegin(); it != style.properties().cend(); ++it)
        debug << it.key() << ":" << it.value() << ", ";
    return debug;
}
