#ifndef ORVSDPBONUSES_H
#define ORVSDPBONUSES_H

#include "platform/client/orvauthorizationdata.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

namespace Sdp {
class BackendGateway;
}

namespace Orv {

class BonusOption;
class SdpBonusesPrivate;

// The account's bonus programme: its bonus type, the balance and the bonus
// price options of that type, kept current after authorization, on a push
// command and once a day.
class SdpBonuses : public QObject
{
    Q_OBJECT
public:
    // Requests go through the gateway's shared loader; without a gateway
    // (null) nothing is requested.
    explicit SdpBonuses(Sdp::BackendGateway *gateway, QObject *parent = nullptr);
    ~SdpBonuses() override;

    bool isBonusProgramActive() const;
    bool needPromotion() const;
    bool isVisible() const;
    bool hasBonusOptions() const;
    int balance() const;
    QString bonusType() const;

    // Valid until the next option reload.
    BonusOption *firstBonusOption(const QByteArray &priceGroup) const;
    QList<BonusOption> bonusOptions(const QByteArray &priceGroup) const;
    BonusOption *bonusOptionById(int bonusId) const;
    // Takes ownership.
    void addBonusOption(BonusOption *option);

    void setOfferBonusProgram(bool offer);
    void setNeedReloadingOfBalanceDaily(bool daily);

    void setBonusType(const QString &type);
    void setBonusTypeAndReload(const QString &type);
    void reloadBalance();
    void enqueueReloadingOfOptionsAfterBalance();
    void reloadBonusOptions();

public Q_SLOTS:
    void startDailyReloading();
    void onSDPNotification(const QString &notification);
    void onAuthorizationDataLoaded(Orv::AuthorizationData data);
    void onBonusBalanceLoaded();

Q_SIGNALS:
    void bonusTypeChanged();
    void balanceUpdated();
    void bonusOptionsLoaded();

private:
    friend class SdpBonusesPrivate;
    std::unique_ptr<SdpBonusesPrivate> d;
};

} // namespace Orv

#endif // ORVSDPBONUSES_H
