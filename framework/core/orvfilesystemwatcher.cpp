#include "core/orvfilesystemwatcher.h"

#include <QtCore/QDebug>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QMap>

class OrvFileSystemWatcherPrivate
{
public:
    QFileSystemWatcher *watcher = nullptr;
    QMap<void *, OrvFileSystemWatcher::Callback> callbacks;
};

OrvFileSystemWatcher *OrvFileSystemWatcher::s_instance = nullptr;

OrvFileSystemWatcher::OrvFileSystemWatcher() : d(new OrvFileSystemWatcherPrivate)
{
    d->watcher = new QFileSystemWatcher(this);
    connect(d->watcher, &QFileSystemWatcher::directoryChanged, this, &OrvFileSystemWatcher::dirChanged);
    if (s_instance) {
        qCritical() << "OrvFileSystemWatcher::OrvFileSystemWatcher()"
                    << "Only one instance of OrvFileSystemWatcher is allowed";
    }
    s_instance = this;
}

OrvFileSystemWatcher::~OrvFileSystemWatcher()
{
    delete d->watcher;
    d->callbacks.clear();
    if (s_instance == this)
        s_instance = nullptr;
}

OrvFileSystemWatcher *OrvFileSystemWatcher::instance()
{
    if (!s_instance)
        new OrvFileSystemWatcher();
    return s_instance;
}

OrvFileSystemWatcher *OrvFileSystemWatcher::existingInstance()
{
    return s_instance;
}

void OrvFileSystemWatcher::addPath(const QString &path)
{
    d->watcher->addPath(path);
}

void OrvFileSystemWatcher::removePath(const QString &path)
{
    d->watcher->removePath(path);
}

void OrvFileSystemWatcher::registerCallback(void *context, Callback callback)
{
    d->callbacks.insert(context, callback);
}

void OrvFileSystemWatcher::unregisterCallback(void *context)
{
    d->callbacks.remove(context);
}

void OrvFileSystemWatcher::dirChanged(const QString &path)
{
    // A copy: callbacks may register or unregister while they run.
    const QMap<void *, Callback> callbacks = d->callbacks;
    for (auto it = callbacks.cbegin(); it != callbacks.cend(); ++it) {
        if (it.value())
            it.value()(it.key(), path);
    }
}

#include "moc_orvfilesystemwatcher.cpp"
