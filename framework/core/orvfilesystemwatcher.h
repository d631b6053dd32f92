#ifndef ORVFILESYSTEMWATCHER_H
#define ORVFILESYSTEMWATCHER_H

#include <memory>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvFileSystemWatcherPrivate;

// Process-wide directory watcher that calls plain callbacks, one per
// context, when a watched directory changes.
class OrvFileSystemWatcher : public QObject
{
    Q_OBJECT
public:
    typedef void (*Callback)(void *context, const QString &path);

    OrvFileSystemWatcher();
    ~OrvFileSystemWatcher() override;

    // Created on first use.
    static OrvFileSystemWatcher *instance();
    // The instance if one exists; never creates one.
    static OrvFileSystemWatcher *existingInstance();

    void addPath(const QString &path);
    void removePath(const QString &path);

    void registerCallback(void *context, Callback callback);
    void unregisterCallback(void *context);

public Q_SLOTS:
    void dirChanged(const QString &path);

private:
    Q_DISABLE_COPY(OrvFileSystemWatcher)
    static OrvFileSystemWatcher *s_instance;
    std::unique_ptr<OrvFileSystemWatcherPrivate> d;
};

#endif // ORVFILESYSTEMWATCHER_H
