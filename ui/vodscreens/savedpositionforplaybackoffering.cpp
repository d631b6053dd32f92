#include "vodscreens/savedpositionforplaybackoffering.h"

#include "account/orvuserprofileengine.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/client/orvmediaactionobject.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "vod/orvsdpmoviehelper.h"
#include "vodscreens/playbackservice.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>

namespace Zu {
namespace Vod {
namespace Presentation {

SavedPositionForPlaybackOffering::SavedPositionForPlaybackOffering(const OrvDataStorageItem &movie,
                                                                   PlaybackService *service,
                                                                   OrvUserProfileEngine *profiles,
                                                                   Orv::MyDevicesGroup *devices, bool use3d,
                                                                   QObject *parent)
    : OperationBase(parent), m_movie(movie), m_service(service), m_profiles(profiles), m_devices(devices), m_use3d(use3d)
{
    setLogTag("VOD_PLAYBACK_SERVICE:");
}

SavedPositionForPlaybackOffering::~SavedPositionForPlaybackOffering() = default;

void SavedPositionForPlaybackOffering::run()
{
    Orv::MediaPosition position;
    if (m_profiles)
        position = m_profiles->mediaPosition(QString::number(OrvSdpMovieHelper::id(m_movie)),
                                             QStringLiteral("VIDEOMOVIE"), Orv::AnyAction, false);
    const QString text = tr("VOD_PLAYTYPE_TEXT_%1").arg(whenAndWhereText(position));
    OrvNotificationPtr notification(new OrvNotification(tr("VOD_PLAYTYPE_HEADER"), text, OrvNotification::Highest));
    notification->addAction(tr("VOD_FROM_START_ACTION"), this, "playFromStartOrSeekToStart", false);
    notification->addAction(tr("VOD_FROM_OFFSET_ACTION"), this, "playFromSavedPosition", true);
    // Not taken back with the offering: its actions find no receiver then.
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(notification);
}

QString SavedPositionForPlaybackOffering::whenAndWhereText(const Orv::MediaPosition &position) const
{
    if (position.action == Orv::InvalidAction)
        return tr("EARLIER");
    // A record without a save time has nothing to date.
    const QLocale locale = OrvApplication::instance() ? OrvApplication::instance()->locale() : QLocale();
    QString text = position.time == 0 ? tr("EARLIER")
                                      : locale.toString(QDateTime::fromSecsSinceEpoch(qint64(position.time)),
                                                        QCoreApplication::translate("QObject", "d MMMM 'at' hh:mm"));
    // Saved here: the record carries no device, or this device's own id.
    const bool elsewhere = !position.sourceUid.isEmpty()
                           && position.sourceUid.compare(OrvSDPAPI::myDeviceUID(), Qt::CaseInsensitive) != 0;
    const Orv::GroupDevice *device = elsewhere && m_devices ? m_devices->deviceByUId(position.sourceUid) : nullptr;
    if (device && !device->terminalName.isEmpty())
        text += tr("_ON_%1").arg(device->terminalName);
    return text;
}

void SavedPositionForPlaybackOffering::playFromStartOrSeekToStart()
{
    // An action taken after the offering was replaced starts nothing.
    if (isDisposed() || !m_service)
        return;
    m_service->playFromStartOrSeekToStart(m_movie, m_use3d);
}

void SavedPositionForPlaybackOffering::playFromSavedPosition()
{
    if (isDisposed() || !m_service)
        return;
    m_service->playFromSavedPosition(m_movie, m_use3d);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_savedpositionforplaybackoffering.cpp"
