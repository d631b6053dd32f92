#ifndef ZU_HOTELEXTENSIONS_H
#define ZU_HOTELEXTENSIONS_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class OrvConfig;
class OrvPlayerManager;
class OrvSDP;
class OrvSdpChannel;

namespace Zu {

class HotelServiceSubscription;
class NotificationsCollection;

// What a hotel account adds to the interface: the hotel wording, the
// hotel's own information channel (its address carries the hotel's id) and
// the guests' purchase of a channel package. Every part answers "no" on
// other accounts. The client, the configuration, the player manager and
// the notices are not owned and may be null.
class HotelExtensions : public QObject
{
    Q_OBJECT
public:
    static constexpr int ChannelAboutHotel_Number = 0;

    HotelExtensions(OrvSDP *sdp, OrvConfig *config, OrvPlayerManager *player, NotificationsCollection *notices,
                    QObject *parent = nullptr);
    ~HotelExtensions() override;

    bool isChannelAboutHotel(const OrvSdpChannel &channel) const;
    // Plays the hotel channel with the account's hotel id in its address,
    // unless that address plays already. True in both cases.
    bool playChannelAboutHotel(const OrvSdpChannel &channel);
    // Adds the hotel wording for a locale name or language code on a hotel
    // account.
    void loadTranslationIfNeeded(const QString &localeName);
    // Offers the package of the channel; null when none can be subscribed.
    // A new offer replaces (and deletes) the previous one.
    HotelServiceSubscription *startServiceSubscriptionFor(const OrvSdpChannel &channel);

    // Where a subscribed channel is played (by id); not set: not played.
    void setChannelPlayer(const std::function<void(int)> &player);

private:
    bool isHotelAccount() const;

    QPointer<OrvSDP> m_sdp;
    OrvConfig *m_config;
    QPointer<OrvPlayerManager> m_player;
    QPointer<NotificationsCollection> m_notices;
    QPointer<HotelServiceSubscription> m_currentSubscription;
    std::function<void(int)> m_playChannel;
};

} // namespace Zu

#endif // ZU_HOTELEXTENSIONS_H
