#ifndef FILEREGISTRY_H
#define FILEREGISTRY_H

#include "core/orvregistry.h"

#include <QtCore/QMap>

// A registry whose persistent domain lives in a JSON file: stands in for the
// device back-end in tests.
class FileRegistry : public OrvRegistry
{
public:
    explicit FileRegistry(const QString &path);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const override;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override;
    void flush() override;
    void remove(const QString &key, Domain domain = Memory) override;

private:
    QString m_path;
    QMap<QString, QVariant> m_persistent;
};

#endif // FILEREGISTRY_H
