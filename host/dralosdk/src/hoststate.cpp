#include "hoststate_p.h"

#include <dralosdk/dralosdk.h>

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>

namespace DraloSdk {
namespace Host {

QMutex &mutex()
{
    static QMutex lock;
    return lock;
}

State &state()
{
    static State s;
    return s;
}

void record(const QString &call)
{
    appendBounded(state().journal, call);
}

bool result(const QString &call, bool defaultValue)
{
    return state().results.value(call, defaultValue);
}

qint64 clockMs()
{
    if (state().clockFrozen)
        return state().frozenClock;
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

QString envFilePath()
{
    return qEnvironmentVariable("DRALOSDK_PERSISTENT_ENV");
}

void ensureEnvLoaded()
{
    State &s = state();
    if (s.envLoaded)
        return;
    s.envLoaded = true;
    s.env.clear();
    const QString path = envFilePath();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "DraloSdk: cannot read the persistent environment" << path << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        qWarning() << "DraloSdk: the persistent environment" << path << "is not readable:" << error.errorString();
        return;
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            s.env.insert(it.key(), it.value().toString());
    }
}

} // namespace Host

using namespace Host;

void init(int gfxResolution)
{
    QMutexLocker lock(&mutex());
    state().initialised = true;
    record(QStringLiteral("init(%1)").arg(gfxResolution));
}

void cleanup()
{
    QMutexLocker lock(&mutex());
    state().initialised = false;
    record(QStringLiteral("cleanup()"));
}

QString get_persistent_env(const QString &key, bool *ok)
{
    QMutexLocker lock(&mutex());
    ensureEnvLoaded();
    const auto it = state().env.constFind(key);
    if (ok)
        *ok = it != state().env.constEnd();
    return it != state().env.constEnd() ? *it : QString();
}

bool set_persistent_env(const QString &key, const QString &value)
{
    if (key.isEmpty())
        return false;
    QMutexLocker lock(&mutex());
    ensureEnvLoaded();
    if (value.isNull())
        state().env.remove(key);
    else
        state().env.insert(key, value);
    return true;
}

bool flush_persistent_env()
{
    QMutexLocker lock(&mutex());
    ensureEnvLoaded();
    record(QStringLiteral("flush_persistent_env()"));
    const QString path = envFilePath();
    if (path.isEmpty())
        return true;
    QJsonObject object;
    for (auto it = state().env.constBegin(); it != state().env.constEnd(); ++it)
        object.insert(it.key(), it.value());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "DraloSdk: cannot write the persistent environment" << path << file.errorString();
        return false;
    }
    file.write(QJsonDocument(object).toJson());
    if (!file.commit()) {
        qWarning() << "DraloSdk: cannot write the persistent environment" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace DraloSdk
