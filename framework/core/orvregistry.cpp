#include "core/orvregistry.h"

#include "core/orvlogmessage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QStringList>

const char OrvRegistry::SECURITY_CERT_PREFIX[] = "security.certificates.";
const char OrvRegistry::SECURITY_SECRET_KEY_PREFIX[] = "security.secret-keys.";
OrvRegistry *OrvRegistry::s_instance = nullptr;

class OrvRegistryPrivate
{
public:
    QStringList arguments;
    QMap<QString, QVariant> memory;
    QSet<QString> signalledKeys;
};

OrvRegistry::OrvRegistry() : d(new OrvRegistryPrivate)
{
    d->arguments = QCoreApplication::arguments();
    if (s_instance)
        qCritical() << "OrvRegistry::OrvRegistry()"
                    << "Only one instance of OrvRegistry is allowed";
    s_instance = this;
}

OrvRegistry::~OrvRegistry()
{
    if (s_instance == this)
        s_instance = nullptr;
}

OrvRegistry *OrvRegistry::instance()
{
    if (!s_instance)
        qCritical() << "static OrvRegistry* OrvRegistry::instance()"
                    << "no registry created";
    return s_instance;
}

bool OrvRegistry::isRefusedKey(const QString &key)
{
    return key.startsWith(QLatin1String(SECURITY_CERT_PREFIX)) || key.startsWith(QLatin1String(SECURITY_SECRET_KEY_PREFIX));
}

QVariant OrvRegistry::value(const QString &key, const QVariant &defaultValue) const
{
    if (isRefusedKey(key)) {
        qWarning() << "virtual QVariant OrvRegistry::value(const QString&, const QVariant&) const"
                   << "platform does not support key" << key;
        return defaultValue;
    }
    const QString option = QLatin1Char('-') + key;
    for (qsizetype i = 1; i < d->arguments.size(); ++i) {
        if (d->arguments.at(i) == option) {
            if (i + 1 < d->arguments.size())
                return QVariant(d->arguments.at(i + 1));
            break;
        }
    }
    const QByteArray name = key.toLocal8Bit();
    if (qEnvironmentVariableIsSet(name.constData()))
        return QVariant(QString::fromLocal8Bit(qgetenv(name.constData())));
    const auto it = d->memory.constFind(key);
    if (it != d->memory.constEnd())
        return *it;
    return defaultValue;
}

void OrvRegistry::setValue(const QString &key, const QVariant &value, Domain domain)
{
    static const char signature[] = "virtual void OrvRegistry::setValue(const QString&, const QVariant&, OrvRegistry::Domain)";
    if (isRefusedKey(key)) {
        qWarning() << signature << "setting" << key << "is not permitted";
        return;
    }
    if (domain == CommandLine) {
        OrvLogMessage(OrvLog::Error, OrvLog::Common) << signature << "command line domain does not support write operation";
        return;
    }
    if (domain == Environment) {
        OrvLogMessage(OrvLog::Error, OrvLog::Common) << signature << "Environment domain does not support write operation";
        return;
    }
    d->memory.insert(key, value);
    notifyChanged(key);
}

void OrvRegistry::flush()
{ }

void OrvRegistry::remove(const QString &key, Domain domain)
{
    static const char signature[] = "virtual void OrvRegistry::remove(const QString&, OrvRegistry::Domain)";
    if (domain == CommandLine) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << "command line domain does not support write operation";
        return;
    }
    if (domain == Environment) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << "environment domain does not support write operation";
        return;
    }
    d->memory.remove(key);
    notifyChanged(key);
}

void OrvRegistry::enableSignalForKey(const QString &key)
{
    d->signalledKeys.insert(key);
}

void OrvRegistry::disableSignalForKey(const QString &key)
{
    d->signalledKeys.remove(key);
}

void OrvRegistry::notifyChanged(const QString &key)
{
    if (d->signalledKeys.contains(key))
        Q_EMIT valueChanged(key);
}

#include "moc_orvregistry.cpp"
