#ifndef ZU_VOD_PURCHASEDPREORDEROFFERING_H
#define ZU_VOD_PURCHASEDPREORDEROFFERING_H

#include "operations/operationbase.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QVector>

class OrvSDPVodModule;

namespace Sdp {
class PurchaseModule;
}

namespace Zu {

class NotificationsCollectionAccess;

namespace Vod {

// Runs once when the platform reports that preordered movies and seasons
// were bought (released): reloads the rights, waits for the module's
// refreshed purchased list, reloads that content (its "coming soon" mark)
// and then tells the user. The money is already charged, so the notice is
// never lost: a failed rights reload, or no refreshed list within
// UpdateWaitMs, moves on as the list would. Nothing is owned; without a
// notifications collection (null) the installed one is asked at the end.
class PurchasedPreorderOffering : public OperationBase
{
    Q_OBJECT
    // True once the user was told: a later report need not repeat its ids.
    Q_PROPERTY(bool offered READ isOffered)
public:
    PurchasedPreorderOffering(const QVector<int> &movieIds, const QVector<int> &seasonIds, OrvSDPVodModule *module,
                              Sdp::PurchaseModule *purchases, NotificationsCollectionAccess *notifications,
                              QObject *parent = nullptr);
    ~PurchasedPreorderOffering() override;

    void run() override;
    bool isOffered() const { return m_offered; }

    static constexpr int UpdateWaitMs = 60 * 1000;

public Q_SLOTS:
    void onVodModuleDataUpdated(const QString &categoryId);
    void reloadPurchasedContentToRefreshSkoro();
    void offerPurchasedPreorder();

private Q_SLOTS:
    void onPurchaseRecordsReloadFailed();
    void onUpdateWaitEnded();

private:
    // Leaves the waiting once, whatever ended it.
    void stopWaiting();

    QVector<int> m_movieIds;
    QVector<int> m_seasonIds;
    QPointer<OrvSDPVodModule> m_module;
    QPointer<Sdp::PurchaseModule> m_purchases;
    NotificationsCollectionAccess *m_notifications = nullptr;
    QMetaObject::Connection m_updates;
    QTimer *m_updateWait;
    bool m_waiting = false;
    bool m_offered = false;
};

} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PURCHASEDPREORDEROFFERING_H
