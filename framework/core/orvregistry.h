#ifndef ORVREGISTRY_H
#define ORVREGISTRY_H

#include "orvframework_export.h"

#include <memory>
#include <QtCore/QObject>
#include <QtCore/QVariant>

class OrvRegistryPrivate;

// The typed key-value store of the system. A key is looked up on the command
// line, in the environment and in memory; a device back-end derives from
// this class and adds the persistent domain by overriding the virtual
// operations.
class ORVFRAMEWORK_EXPORT OrvRegistry : public QObject
{
    Q_OBJECT
public:
    enum Domain {
        CommandLine = 0,
        Environment = 1,
        Memory = 2,
        Persistent = 3
    };
    Q_ENUM(Domain)

    static const char SECURITY_CERT_PREFIX[];
    static const char SECURITY_SECRET_KEY_PREFIX[];

    OrvRegistry();
    ~OrvRegistry() override;

    static OrvRegistry *instance();

    virtual QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    virtual void setValue(const QString &key, const QVariant &value, Domain domain = Memory);
    virtual void flush();
    virtual void remove(const QString &key, Domain domain = Memory);

    void enableSignalForKey(const QString &key);
    void disableSignalForKey(const QString &key);

Q_SIGNALS:
    void valueChanged(const QString &key);

protected:
    static bool isRefusedKey(const QString &key);
    // Emits valueChanged when the key is signalled; for back-ends.
    void notifyChanged(const QString &key);

private:
    Q_DISABLE_COPY(OrvRegistry)
    static OrvRegistry *s_instance;
    std::unique_ptr<OrvRegistryPrivate> d;
};

#endif // ORVREGISTRY_H
