#include "sdk/orvdralosdkregistry.h"

#include <dralosdk/dralosdk.h>
#include <dralosdk/settings.h>

#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {
bool isSdkKey(const QString &key)
{
    return DraloSdk::Settings::instance()->availableKeys().contains(key);
}
} // namespace

OrvDraloSdkRegistry::OrvDraloSdkRegistry()
{
    QTimer::singleShot(0, this, &OrvDraloSdkRegistry::dumpSettings);
}

QVariant OrvDraloSdkRegistry::value(const QString &key, const QVariant &defaultValue) const
{
    // Certificates and secret keys never come from the persistent store.
    if (isRefusedKey(key))
        return OrvRegistry::value(key, defaultValue);
    QVariant result;
    if (isSdkKey(key)) {
        result = DraloSdk::Settings::instance()->value(key);
    } else {
        result = OrvRegistry::value(key, QVariant());
        // A null text still counts as a value there, so test both.
        if (!result.isValid() || (result.typeId() == QMetaType::QString && result.toString().isNull())) {
            bool found = false;
            const QString stored = DraloSdk::get_persistent_env(key, &found);
            result = found ? QVariant(stored) : QVariant();
        }
    }
    if (!result.isValid() || (result.typeId() == QMetaType::QString && result.toString().isNull()))
        return defaultValue;
    return result;
}

void OrvDraloSdkRegistry::setValue(const QString &key, const QVariant &value, Domain domain)
{
    static const char sig[] = "virtual void OrvDraloSdkRegistry::setValue(const QString&, const QVariant&, OrvRegistry::Domain)";
    if (isSdkKey(key)) {
        if (domain == Persistent)
            qWarning() << sig << "persistent domain is not supported for" << key << ", fallback to memory domain";
        DraloSdk::Settings *settings = DraloSdk::Settings::instance();
        const QVariant current = settings->value(key);
        if (value.metaType() == current.metaType()) {
            settings->setValue(key, value);
            return;
        }
        QVariant converted = value;
        if (converted.canConvert(current.metaType()) && converted.convert(current.metaType())) {
            settings->setValue(key, converted);
            return;
        }
        qWarning() << sig << "failed to convert new value from" << value.typeName() << "to" << current.typeName();
        return;
    }
    if (domain != Persistent) {
        OrvRegistry::setValue(key, value, domain);
        return;
    }
    if (isRefusedKey(key)) {
        qWarning() << sig << "setting" << key << "is not permitted";
        return;
    }
    OrvRegistry::remove(key, Persistent);
    DraloSdk::set_persistent_env(key, value.toString());
}

void OrvDraloSdkRegistry::flush()
{
    DraloSdk::flush_persistent_env();
}

void OrvDraloSdkRegistry::remove(const QString &key, Domain domain)
{
    if (isSdkKey(key)) {
        qWarning() << "virtual void OrvDraloSdkRegistry::remove(const QString&, OrvRegistry::Domain)"
                   << "can't remove player tuning parameter" << key << ", ignoring ...";
        return;
    }
    if (domain != Persistent) {
        OrvRegistry::remove(key, domain);
        return;
    }
    DraloSdk::set_persistent_env(key, QString());
}

void OrvDraloSdkRegistry::dumpSettings()
{
    static const char sig[] = "void OrvDraloSdkRegistry::dumpSettings()";
    qDebug() << "DraloSdk settings";
    DraloSdk::Settings *settings = DraloSdk::Settings::instance();
    const QStringList keys = settings->availableKeys();
    for (const QString &key : keys)
        qDebug().nospace() << sig << "\t\"" << key << "\"=" << settings->value(key);
}

#include "moc_orvdralosdkregistry.cpp"
