#include "orvrcuparserthread.h"
#include "orvrcukeytables.h"

#include <QtCore/QDebug>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

struct OrvRCUParserThread::Private
{
    Private(int repeatDelay, int repeatRate, bool debug) : repeatDelay(repeatDelay), repeatRate(repeatRate), debug(debug) { }

    int repeatDelay;
    int repeatRate;
    bool debug;
    mutable QMutex mutex;
    QString exclusiveRcu;
};

OrvRCUParserThread::OrvRCUParserThread(int repeatDelay, int repeatRate, bool debug, QObject *parent)
    : QThread(parent)
    , d(new Private(repeatDelay, repeatRate, debug))
{
    qDebug() << "OrvRCUParserThread::OrvRCUParserThread(int, int, bool, QObject*)"
             << "repeatDelay" << repeatDelay << "ms "
             << "repeatRate" << repeatRate << "ms"
             << "debug" << (debug ? "true" : "false");
}

OrvRCUParserThread::~OrvRCUParserThread() = default;

int OrvRCUParserThread::repeatDelay() const
{
    return d->repeatDelay;
}

int OrvRCUParserThread::repeatRate() const
{
    return d->repeatRate;
}

bool OrvRCUParserThread::debug() const
{
    return d->debug;
}

void OrvRCUParserThread::setExclusiveRCU(const QString &exclusive)
{
    if (exclusive.isNull())
        qDebug() << "exclusive RCU mode is disabled";
    else
        qDebug() << "exclusive RCU mode is set for" << exclusive;
    QMutexLocker locker(&d->mutex);
    d->exclusiveRcu = exclusive;
}

QString OrvRCUParserThread::exclusiveRCU() const
{
    QMutexLocker locker(&d->mutex);
    return d->exclusiveRcu;
}

int OrvRCUParserThread::parseRCU(const QString &name)
{
    return OrvRcuKeyTables::parseRCU(name);
}

int OrvRCUParserThread::parseKey(const QString &name)
{
    return OrvRcuKeyTables::parseKey(name);
}

QStringList OrvRCUParserThread::supportedRCUs()
{
    return OrvRcuKeyTables::supportedRCUs();
}

#include "moc_orvrcuparserthread.cpp"
