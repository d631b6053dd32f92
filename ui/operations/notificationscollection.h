#ifndef ZU_NOTIFICATIONSCOLLECTION_H
#define ZU_NOTIFICATIONSCOLLECTION_H

#include "app/core/notificationscollectionaccess.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class OrvNetworkController;
class OrvNotification;
class OrvSDP;

namespace Orv {
class SdpService;
}

namespace Zu {

// The notifications several parts of the program show in the same words:
// playback refusals, account blocks, preorder results, payment failures,
// the reboot offer, stereo mode questions, new serial episodes and new
// operator messages. Each builds one record and queues it on the installed
// notification engine (a device group change opens the restart countdown
// instead). Other parts of the program are asked for when a notice is
// built: the platform client given here, the application context's
// controller, settings facade and data modules, the VOD model source, the
// purchase module and the network controller source. GUI thread only.
class NotificationsCollection : public QObject, public NotificationsCollectionAccess
{
    Q_OBJECT
public:
    // The client is not owned; null reads as no account and no error.
    explicit NotificationsCollection(OrvSDP *sdp, QObject *parent = nullptr);
    ~NotificationsCollection() override;

    // Where the reboot offer learns the box's network; none offers no
    // network settings.
    using NetworkControllerSource = std::function<OrvNetworkController *()>;
    void setNetworkControllerSource(const NetworkControllerSource &source);

    void notifyProfileDeniesVideo() override;
    void notifyTimeToWatchVideoExpired() override;
    void notifyErrorSavingProfile() override;
    void notifyNotEnoughQuota() override;
    void notifyMovieNotAvailable() override;
    void notifyCurrentSubscriptionNotAvailable() override;
    void notifyHdmiRequired() override;
    void notifySubscriptionNotAllowed() override;
    void notifyAccountSelfBlocked();
    void notifyAccountBlocked() override;
    // A failed bank card payment: its status, request status and note.
    void notifyPaymentFailed(int status, int requestStatus, const QString &requestNote);
    void notifyPreorderSucceeded(const QDateTime &purchaseTime) override;
    void notifyPreorderFailed() override;
    void notifyForReboot(const QString &header, const QString &text, bool offerNetworkSettings);
    void notifyTurnOn3D(int stereoMode);
    void notifyTurnOff3D();
    void askUserToChangeStereoModeIfNeeded(int stereoMode) override;
    // Fills the record (not queued) for the operator message with the id.
    void prepareMessageNotification(OrvNotification *notification, bool forceAccess, const QString &command,
                                    qint64 messageId, bool suppressRepeats) override;
    void notifyPreorderPurchaseFailed(int reason, int contentId, int contentType) override;
    void notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds) override;
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override;

    // A line per service that costs money: its name, price and period.
    static QString servicesWithFee(const QList<Orv::SdpService> &services);

public Q_SLOTS:
    void notifyGroupOfMyStbChanged(int reason);

private:
    void addPlainDialog(const QString &header, const QString &text);
    bool offersNetworkSettings() const;
    QString movieName(int movieId) const;
    QString seasonName(int seasonId) const;

    OrvSDP *m_sdp;
    NetworkControllerSource m_networkController;
};

} // namespace Zu

#endif // ZU_NOTIFICATIONSCOLLECTION_H
