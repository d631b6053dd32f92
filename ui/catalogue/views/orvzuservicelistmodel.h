#ifndef ORVZUSERVICELISTMODEL_H
#define ORVZUSERVICELISTMODEL_H

#include "models/orvservicelistmodel.h"

#include <QtCore/QPointer>

namespace Orv {
class SdpBonuses;
}
namespace Sdp {
class VodAbonementSelector;
}

// The service list of the account screens: the base's categories plus the
// account's own ones (11 the bonus programme row, 14 special offers, 15 to
// 18 the subscribed packages, 19 to 21 the TV packages to choose from, 22
// the VOD subscriptions once per package), and the texts the service card
// and the lists show. Extra roles: 36 the price with its period, 38 the
// price, 49 and 50 the used and free storage, 51 the service offers
// actions, 52 the bonus programme is promoted with it, 53 the record as an
// Orv::SdpService, 54 the account number. The bonus programme row has the
// id BonusProgramId in role 32 and no service behind it.
class OrvZuServiceListModel : public OrvServiceListModel
{
    Q_OBJECT
public:
    static const char BonusProgramId[];

    explicit OrvZuServiceListModel(QObject *parent = nullptr);
    ~OrvZuServiceListModel() override;

    // Neither is owned; null means no bonus prices (resp. no subscriptions).
    void setBonuses(Orv::SdpBonuses *bonuses);
    void setAbonementSelector(Sdp::VodAbonementSelector *selector);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // "Account: <number>" of the client's account (role 54's text); empty
    // without a number.
    static QString accountNumberText();

public Q_SLOTS:
    void onServiceControllerChangeEvent(OrvSDPServiceControllerEvent event) override;

protected:
    QList<OrvDataStorageItem> servicesByCategory(int category) const override;

private:
    QList<OrvDataStorageItem> tvPackages(bool basic, bool active) const;
    QList<OrvDataStorageItem> activeAdditionalPackages() const;
    QList<OrvDataStorageItem> specialOffers(bool active) const;
    QVariant bonusProgramData(int role) const;

    QPointer<Orv::SdpBonuses> m_bonuses;
    Sdp::VodAbonementSelector *m_abonementSelector = nullptr;
};

#endif // ORVZUSERVICELISTMODEL_H
