#ifndef DEVICEMENUITEMS_H
#define DEVICEMENUITEMS_H

// Items that show and switch the device's state, and the personal
// preferences: device information, disk status, outputs and their modes,
// aspect ratios, RF channels, languages, social networks and receipts.
// A choice item is one alternative of its parent's list; the marked one
// carries "CURRENT" and refuses to be chosen again.

#include "core/orvstb.h"
#include "core/orvvideooutput.h"
#include "player/orvplayer.h"
#include "settings/menu/menuitembase.h"

#include <QtCore/QLocale>

class OrvSDP;
class OrvZuSettingsFacade;

// Appends the device information rows below parent.
void addAboutItems(MenuItemBase *parent, OrvSDP *sdp);

class AboutMenuItem : public MenuItemBase
{
public:
    AboutMenuItem(const QString &title, OrvSDP *sdp);
    // Rebuilds the information rows.
    bool onActivate() override;
    OrvSDP *sdp; // not owned
};

class HddStatusMenuItem : public MenuItemBase
{
public:
    explicit HddStatusMenuItem(const QString &title);
    bool setData(const QVariant &value) override;
    void refresh() override;
    // The running disk operation's text; empty when it ends.
    void setCurrentOperation(const QString &operation);

    QString currentOperation;
};

class VideoOutputMenuItem : public MenuItemBase
{
public:
    VideoOutputMenuItem(const OrvVideoOutput &output, bool current);
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;

    OrvVideoOutput output;
};

class OutputResolutionMenuItem : public MenuItemBase
{
public:
    // Without a facade the marks follow the device's selected output.
    OutputResolutionMenuItem(const OrvVideoOutput &output, OrvStb::OutputMode mode, bool current,
                             OrvZuSettingsFacade *settings = nullptr);
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;

    OrvVideoOutput output;
    OrvStb::OutputMode mode;
    OrvZuSettingsFacade *settings; // not owned
};

class AspectRatioMenuItem : public MenuItemBase
{
public:
    AspectRatioMenuItem();
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;

    OrvPlayer::AspectRatio ratio = OrvPlayer::AspectRatio_Auto;
};

class OutputAspectRatioMenuItem : public MenuItemBase
{
public:
    OutputAspectRatioMenuItem();
    // Sets the ratio on the device itself.
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;

    OrvStb::OutputAspectRatio ratio = OrvStb::AspectUnknown;
};

class RFChannelMenuItem : public MenuItemBase
{
public:
    RFChannelMenuItem();
    // Tunes the modulator.
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;
    void refreshInfoValue();

    OrvStb::RfChannel channel{0, 0.0f};
};

// Its value is the name of the interface language marked among its
// children.
class LanguageMenuItem : public MenuItemBase
{
public:
    LanguageMenuItem();
    void refresh() override;
};

class LanguageSubMenuItem : public MenuItemBase
{
public:
    explicit LanguageSubMenuItem(const QLocale &locale);
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;
    void refresh() override;
    QLocale getLocale() const;
};

// The time zone entry (id 14): its value is the label of the zone the
// device keeps (the chosen one, else the one it was given), or the zone's
// name where the list has no label for it; "AUTO" when there is none.
class TimezoneMenuItem : public MenuItemBase
{
public:
    TimezoneMenuItem();
    void refresh() override;
};

// The social networks entry: its value names the networks of its login
// entries (SocialAccountSubMenuItem, at any depth below it) that are
// logged in, in their order; "NO_ACTIVE_NETWORKS" when none is.
class SocialNetworkMenuItem : public MenuItemBase
{
public:
    SocialNetworkMenuItem();
    void refresh() override;
};

// A network's login (OrvSocialModelSource::instance()); with no source the
// entry reads "NOT_ACTIVE" and does nothing.
class SocialAccountSubMenuItem : public MenuItemBase
{
public:
    SocialAccountSubMenuItem(const QString &title, int network);
    bool setData(const QVariant &value) override;
    void refresh() override;
    int network;
};

class SocialFeedbackSubMenuItem : public MenuItemBase
{
public:
    SocialFeedbackSubMenuItem(const QString &title, int network);
    bool setData(const QVariant &value) override;
    void refresh() override;
    int network;
};

// The current profile's nickname in the operator's own network; a nickname
// the platform refuses is not taken.
class InternalNetworkSubMenuItem : public MenuItemBase
{
public:
    explicit InternalNetworkSubMenuItem(const QString &title);
    QVariant editValue() const override;
    bool setData(const QVariant &value) override;
    void refresh() override;
};

// A receipt address; the row shows the hint while none is set, while the
// keyboard opens empty and data() reads empty.
class ReceiptOptionsMenuItem : public MenuItemBase
{
public:
    ReceiptOptionsMenuItem(const QString &title, const QVariant &id);
    QVariant editValue() const override;
    bool setData(const QVariant &value) override;
    QVariant data() override;

    QString hint;
};

#endif // DEVICEMENUITEMS_H
