#ifndef ORVPURCHASEHISTORYMODEL_H
#define ORVPURCHASEHISTORYMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QPointer>

namespace Sdp {
class PurchaseHistory;
}
class OrvUserProfileEngine;

// The account's purchases, newest first, with a separator row before each
// month (set the separator role to 37 for that). Roles: 0 the description,
// 1 the gift or purchase picture under the icon path, 33 the purchase id,
// 34 the price, 35 the purchase time, 36 the gift line, 37 the month and
// year, 38 the bank-card picture of a card payment. The history is not
// owned and may be null (no rows). The gift line names the recipient by
// the profile's name when the profiles know it, by its id otherwise.
class OrvPurchaseHistoryModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    explicit OrvPurchaseHistoryModel(Sdp::PurchaseHistory *history, QObject *parent = nullptr);
    ~OrvPurchaseHistoryModel() override;

    void setPurchaseImage(const QString &fileName);
    void setGiftImage(const QString &fileName);
    // Not owned; null names recipients by id.
    void setProfiles(OrvUserProfileEngine *profiles);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    // Takes the history's rows again.
    void update();

protected:
    QByteArray fieldName(int role) const override;

private:
    QString recipientName(uint profileId) const;
    void profileNamesChanged();

    QPointer<Sdp::PurchaseHistory> m_history;
    QPointer<OrvUserProfileEngine> m_profiles;
    QList<QMetaObject::Connection> m_profileConnections;
    QString m_purchaseImage;
    QString m_giftImage;
};

#endif // ORVPURCHASEHISTORYMODEL_H
