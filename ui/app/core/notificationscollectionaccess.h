#ifndef ZU_NOTIFICATIONSCOLLECTIONACCESS_H
#define ZU_NOTIFICATIONSCOLLECTIONACCESS_H

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QVector>

class OrvNotification;

namespace Zu {

// The standard notifications as the layers below the operations subsystem
// (playback, video on demand) ask for them. The operations subsystem's
// collection installs itself; without one nothing is shown.
class NotificationsCollectionAccess
{
public:
    virtual ~NotificationsCollectionAccess() = default;

    virtual void notifyProfileDeniesVideo() = 0;
    virtual void notifyTimeToWatchVideoExpired() = 0;
    virtual void notifyErrorSavingProfile() = 0;
    virtual void notifyNotEnoughQuota() = 0;
    virtual void notifyMovieNotAvailable() = 0;
    virtual void notifyCurrentSubscriptionNotAvailable() = 0;
    virtual void notifyHdmiRequired() = 0;
    virtual void notifySubscriptionNotAllowed() = 0;
    virtual void notifyAccountBlocked() = 0;
    virtual void notifyPreorderSucceeded(const QDateTime &purchaseTime) = 0;
    virtual void notifyPreorderFailed() = 0;
    // The stereo mode (OrvStb::StereoMode) the content needs.
    virtual void askUserToChangeStereoModeIfNeeded(int stereoMode) = 0;
    // contentType: Sdp::ContentType.
    virtual void notifyPreorderPurchaseFailed(int reason, int contentId, int contentType) = 0;
    virtual void notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds) = 0;
    virtual void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() = 0;
    // Fills (does not queue) the notice of the operator message with the
    // id: texts, actions and repetition. Collections that announce no
    // messages leave the record as it is.
    virtual void prepareMessageNotification(OrvNotification *notification, bool forceAccess, const QString &command,
                                            qint64 messageId, bool suppressRepeats)
    {
        Q_UNUSED(notification)
        Q_UNUSED(forceAccess)
        Q_UNUSED(command)
        Q_UNUSED(messageId)
        Q_UNUSED(suppressRepeats)
    }

    // Not owned; null until installed.
    static NotificationsCollectionAccess *instance();
    static void setInstance(NotificationsCollectionAccess *access);
};

} // namespace Zu

#endif // ZU_NOTIFICATIONSCOLLECTIONACCESS_H
