#ifndef ZU_VOD_PURCHASEDPREORDEROFFERING_H
#define ZU_VOD_PURCHASEDPREORDEROFFERING_H

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

class OrvSDPVodModule;

namespace Sdp {
class PurchaseRecords;
}

namespace Zu {

class NotificationsCollectionAccess;

namespace Vod {

// Runs once when the platform reports that preordered movies and seasons
// were bought (released): reloads the rights, waits for the module's
// refreshed purchased list, reloads that content (its "coming soon" mark)
// and then tells the user. Nothing is owned; without a notifications
// collection (null) the installed one is asked at the end.
class PurchasedPreorderOffering : public QObject
{
    Q_OBJECT
public:
    PurchasedPreorderOffering(const QVector<int> &movieIds, const QVector<int> &seasonIds, OrvSDPVodModule *module,
                              Sdp::PurchaseRecords *records, NotificationsCollectionAccess *notifications,
                              QObject *parent = nullptr);
    ~PurchasedPreorderOffering() override;

    void run();

public Q_SLOTS:
    void onVodModuleDataUpdated(const QString &categoryId);
    void reloadPurchasedContentToRefreshSkoro();
    void offerPurchasedPreorder();

private:
    QVector<int> m_movieIds;
    QVector<int> m_seasonIds;
    QPointer<OrvSDPVodModule> m_module;
    Sdp::PurchaseRecords *m_records = nullptr;
    NotificationsCollectionAccess *m_notifications = nullptr;
    QMetaObject::Connection m_updates;
};

} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PURCHASEDPREORDEROFFERING_H
