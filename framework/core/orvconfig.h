#ifndef ORVCONFIG_H
#define ORVCONFIG_H

#include "orvframework_export.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QIODevice;

// Read-only configuration: sections of "key = value" lines merged from one
// or more files; a later file overrides an earlier one key by key.
class ORVFRAMEWORK_EXPORT OrvConfig
{
public:
    static OrvConfig *instance();

    static void init(QIODevice *device);
    static void init(const QString &fileName);

    // Returned by value: a reference to the caller's default would dangle.
    QVariant value(const QString &section, const QString &key, const QVariant &defaultValue = QVariant()) const;
    void insert(const QString &section, const QString &key, const QVariant &value);

private:
    OrvConfig() = default;
    Q_DISABLE_COPY(OrvConfig)

    static OrvConfig *orvConfig;
    QMap<QString, QMap<QString, QVariant>> m_sections;
};

#endif // ORVCONFIG_H
