#ifndef ORVDRALOSDKREGISTRY_H
#define ORVDRALOSDKREGISTRY_H

#include "core/orvregistry.h"
#include "orvframework_export.h"

// The registry of the device: the persistent domain is the SDK's persistent
// environment, and the SDK's own setting keys are read and written in the
// SDK whatever the domain.
class ORVFRAMEWORK_EXPORT OrvDraloSdkRegistry : public OrvRegistry
{
    Q_OBJECT
public:
    OrvDraloSdkRegistry();

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const override;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override;
    void flush() override;
    void remove(const QString &key, Domain domain = Memory) override;

private Q_SLOTS:
    void dumpSettings();
};

#endif // ORVDRALOSDKREGISTRY_H
