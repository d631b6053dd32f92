#include "playback/orvplayermanageraccess.h"

#include "playback/orvplayermanager.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace {

std::unique_ptr<OrvPlayerManagerAccess> g_playerManagerAccess;

} // namespace

OrvPlayerManagerAccess::OrvPlayerManagerAccess(OrvPlayerManager *manager) : m_manager(manager)
{ }

void OrvPlayerManagerAccess::toggleMute()
{
    m_manager->toggleMute();
}

void OrvPlayerManagerAccess::addVolumeLevel(qreal delta)
{
    m_manager->addVolumeLevel(float(delta));
}

void OrvPlayerManagerAccess::stopMedia()
{
    m_manager->stopMedia();
}

bool OrvPlayerManagerAccess::isStopped() const
{
    return m_manager->isStopped();
}

void OrvPlayerManagerAccess::setCasInjectorTimeOut(int mediaType, int msecs)
{
    m_manager->setCasInjectorTimeOut(OrvPlayerManager::MediaType(mediaType), msecs);
}

void OrvPlayerManagerAccess::setPauseLiveValidPosDuration(int secs)
{
    m_manager->setPauseLiveValidPosDuration(secs);
}

void OrvPlayerManagerAccess::setCheckVideoStreamTimeout(int msecs)
{
    m_manager->setCheckVideoStreamTimeout(msecs);
}

void OrvPlayerManagerAccess::setPauseLiveTimeout(int secs)
{
    m_manager->setPauseLiveTimeout(secs);
}

void OrvPlayerManagerAccess::setLocalPLEnabled(bool enabled)
{
    m_manager->setLocalPLEnabled(enabled);
}

void OrvPlayerManagerAccess::setInjectorStartTimeout(int msecs)
{
    m_manager->setInjectorStartTimeout(msecs);
}

int OrvPlayerManagerAccess::lastChannelId() const
{
    return m_manager->lastChannelId().toInt();
}

QString OrvPlayerManagerAccess::lastChannelUrl() const
{
    return m_manager->lastChannelUrl();
}

int OrvPlayerManagerAccess::currentMediaType() const
{
    return m_manager->currentMediaType();
}

int OrvPlayerManagerAccess::lastStopReason() const
{
    return m_manager->lastStopReason();
}

bool OrvPlayerManagerAccess::isTvLive() const
{
    return m_manager->isTvLive();
}

bool OrvPlayerManagerAccess::isBtvOrPauseLive() const
{
    return m_manager->isBtvOrPauseLive();
}

int OrvPlayerManagerAccess::currentItemId() const
{
    return m_manager->currentItem().value("id").toInt();
}

QString OrvPlayerManagerAccess::currentUrl() const
{
    return m_manager->currentUrl();
}

float OrvPlayerManagerAccess::playingPosition() const
{
    return m_manager->position();
}

float OrvPlayerManagerAccess::playingDuration() const
{
    return m_manager->duration();
}

int OrvPlayerManagerAccess::state() const
{
    switch (m_manager->state()) {
    case OrvPlayerManager::Starting:
    case OrvPlayerManager::Playing:
    case OrvPlayerManager::RewindingBackward:
    case OrvPlayerManager::RewindingForward:
    case OrvPlayerManager::NoData: return OrvProfilePlayerState::Playing;
    case OrvPlayerManager::Paused: return OrvProfilePlayerState::Paused;
    default: return OrvProfilePlayerState::Stopped;
    }
}

bool OrvPlayerManagerAccess::isBTV() const
{
    return m_manager->isBTV();
}

bool OrvPlayerManagerAccess::isVodOrTrailer() const
{
    return m_manager->isVodOrTrailer();
}

void OrvPlayerManagerAccess::install()
{
    OrvPlayerManager *manager = OrvPlayerManager::instance();
    g_playerManagerAccess = std::make_unique<OrvPlayerManagerAccess>(manager);
    // The manager goes when the program quits; its view goes first.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, manager, &OrvPlayerManagerAccess::uninstall);
    Zu::PlayerManagerAccess::setInstance(g_playerManagerAccess.get());
    OrvProfilePlayerState::setInstance(g_playerManagerAccess.get());
}

void OrvPlayerManagerAccess::uninstall()
{
    Zu::PlayerManagerAccess::setInstance(nullptr);
    OrvProfilePlayerState::setInstance(nullptr);
    g_playerManagerAccess.reset();
}
