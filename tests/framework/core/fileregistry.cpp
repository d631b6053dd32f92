#include "fileregistry.h"

#include "core/json.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

FileRegistry::FileRegistry(const QString &path) : m_path(path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_persistent = QtJson::Json::parse(QString::fromUtf8(file.readAll())).toMap();
}

QVariant FileRegistry::value(const QString &key, const QVariant &defaultValue) const
{
    if (isRefusedKey(key))
        return OrvRegistry::value(key, defaultValue);
    const QVariant base = OrvRegistry::value(key, QVariant());
    if (!base.isNull())
        return base;
    return m_persistent.value(key, defaultValue);
}

void FileRegistry::setValue(const QString &key, const QVariant &value, Domain domain)
{
    if (domain != Persistent || isRefusedKey(key)) {
        OrvRegistry::setValue(key, value, domain);
        return;
    }
    m_persistent.insert(key, value);
    notifyChanged(key);
}

void FileRegistry::flush()
{
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QtJson::Json::serialize(QVariant(m_persistent)));
        file.commit();
    }
}

void FileRegistry::remove(const QString &key, Domain domain)
{
    if (domain != Persistent) {
        OrvRegistry::remove(key, domain);
        return;
    }
    m_persistent.remove(key);
    notifyChanged(key);
}
