// HDMI status, its cache thread and content protection.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdkstb_p.h"

#include "core/orvconfig.h"

#include <dralosdk/outputs.h>

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer timer;
    static bool started = [] {
        timer.start();
        return true;
    }();
    Q_UNUSED(started);
    return timer.elapsed();
}
} // namespace

OrvDraloSdkStbPrivate::HdmiCache::HdmiCache(std::function<qint64()> clock) : m_clock(std::move(clock))
{
    OrvConfig *config = OrvConfig::instance();
    bool ok = false;
    const uint age = config->value(QStringLiteral("HDMI"), QStringLiteral("cacheThreadInvalidationTime"), 1800000u).toUInt(&ok);
    m_invalidationTimeMs = ok ? age : 1800000u;
    m_traceEnabled = config->value(QStringLiteral("HDMI"), QStringLiteral("cacheThreadTraceEnabled"), false).toBool();
    config->insert(QStringLiteral("HDMI"), QStringLiteral("cacheThreadInvalidationTime"), m_invalidationTimeMs);
    config->insert(QStringLiteral("HDMI"), QStringLiteral("cacheThreadTraceEnabled"), m_traceEnabled);
}

OrvDraloSdkStbPrivate::HdmiCache::~HdmiCache()
{
    requestStop();
    wait();
}

qint64 OrvDraloSdkStbPrivate::HdmiCache::now() const
{
    return m_clock ? m_clock() : monotonicMs();
}

OrvStb::HdmiStatus OrvDraloSdkStbPrivate::HdmiCache::status() const
{
    QMutexLocker lock(&m_mutex);
    OrvStb::HdmiStatus status;
    status.state = m_cachedStatus.status;
    status.monitorName = m_cachedStatus.name;
    status.secondState = m_cachedStatus.device;
    return status;
}

void OrvDraloSdkStbPrivate::HdmiCache::invalidate()
{
    if (m_traceEnabled)
        qDebug() << "void OrvDraloSdkStbPrivate::HdmiCache::invalidate()";
    QMutexLocker lock(&m_mutex);
    m_invalid = true;
    m_wake.wakeAll();
}

void OrvDraloSdkStbPrivate::HdmiCache::requestStop()
{
    if (m_traceEnabled)
        qDebug() << "void OrvDraloSdkStbPrivate::HdmiCache::requestStop()";
    QMutexLocker lock(&m_mutex);
    m_stopRequested = true;
    m_wake.wakeAll();
}

void OrvDraloSdkStbPrivate::HdmiCache::run()
{
    static const char sig[] = "virtual void OrvDraloSdkStbPrivate::HdmiCache::run()";
    // A stop requested before the thread ran is kept, so a device destroyed
    // right after construction does not wait for ever.
    m_invalid = true;
    qint64 refreshedAt = now();
    while (!m_stopRequested) {
        if (m_invalid || now() - refreshedAt > qint64(m_invalidationTimeMs)) {
            if (m_traceEnabled)
                qDebug() << sig << "updating HDMI status...";
            m_invalid = false;
            DraloSdk::Outputs::HdmiStatus fresh;
            for (int attempt = 0; attempt < 3; ++attempt) {
                fresh = DraloSdk::Outputs::instance()->hdmiStatus();
                if (fresh.status != 0)
                    break;
            }
            if (fresh.status == 0)
                fresh.status = 2;
            refreshedAt = now();
            {
                QMutexLocker lock(&m_mutex);
                m_cachedStatus = fresh;
            }
            if (m_traceEnabled)
                qDebug() << sig << "HDMI status =" << fresh.status;
        }
        m_passes.fetch_add(1);
        QMutexLocker lock(&m_mutex);
        if (!m_stopRequested && !m_invalid)
            m_wake.wait(&m_mutex, m_pollIntervalMs);
    }
    if (m_traceEnabled)
        qDebug() << sig << "HDMI thread is terminated";
}

bool OrvDraloSdkStb::isCECSupported() const
{
    return false;
}

QSet<OrvStb::OutputMode> OrvDraloSdkStb::hdmiEdidVideoModes() const
{
    QSet<OutputMode> modes;
    const QList<int> sdkModes = DraloSdk::Outputs::instance()->hdmiEdidVideoModes();
    for (int sdkMode : sdkModes)
        modes.insert(OrvDraloSdkStbPrivate::fromSdkVideoMode(sdkMode));
    return modes;
}

OrvStb::HdmiStatus OrvDraloSdkStb::hdmiStatus() const
{
    OrvStb::HdmiStatus status = d->hdmiCache ? d->hdmiCache->status() : OrvStb::HdmiStatus();
    status.reserved1 = -2;
    status.reserved2 = -2;
    return status;
}

bool OrvDraloSdkStb::isHdmiConnected(bool *connected) const
{
    const HdmiStatus status = hdmiStatus();
    if (connected)
        *connected = status.secondState == 1;
    return status.state == 1;
}

QByteArray OrvDraloSdkStb::monitorName() const
{
    return hdmiStatus().monitorName;
}

void OrvDraloSdkStb::setContentProtectionState(ContentProtectionState state)
{
    DraloSdk::Outputs::instance()->setContentProtectionState(state == ContentProtectionOn);
}

OrvStb::ContentProtectionState OrvDraloSdkStb::contentProtectionState() const
{
    return DraloSdk::Outputs::instance()->contentProtectionState() == 1 ? ContentProtectionOn : ContentProtectionOff;
}

bool OrvDraloSdkStb::canPlaybackPremiumContent() const
{
    return DraloSdk::Outputs::instance()->canPlaybackPremiumContent();
}

void OrvDraloSdkStb::emitHdmiEvent(DraloSdk::Outputs::HdmiStatus sdkStatus)
{
    static const char sig[] = "void OrvDraloSdkStb::emitHdmiEvent(DraloSdk::Outputs::HdmiStatus)";
    qDebug() << sig;
    if (d->hdmiCache)
        d->hdmiCache->invalidate();
    else
        qWarning() << sig << __LINE__ << "internal error: HDMI cache is not initialized";
    HdmiStatus status;
    status.state = sdkStatus.status;
    status.monitorName = sdkStatus.name;
    status.secondState = sdkStatus.device;
    status.reserved1 = -2;
    status.reserved2 = -2;
    Q_EMIT hdmiEvent(status);
}

void OrvDraloSdkStb::onHdmiEvent(int type)
{
    static const char sig[] = "void OrvDraloSdkStb::onHdmiEvent(int)";
    if (d->hdmiCache)
        d->hdmiCache->invalidate();
    else
        qWarning() << sig << __LINE__ << "internal error: HDMI cache is not initialized";
    switch (type) {
    case 1: qDebug() << sig << "HDMI connected"; break;
    case 2: qDebug() << sig << "HDMI disconnected"; break;
    case 3: qDebug() << sig << "HDMI modes updated" << DraloSdk::Outputs::instance()->hdmiEdidVideoModes(); break;
    default: break;
    }
}
