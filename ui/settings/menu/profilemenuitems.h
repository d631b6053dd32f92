#ifndef PROFILEMENUITEMS_H
#define PROFILEMENUITEMS_H

// The "USERS_MANAGMENT" branch: the profile lists, the profile editor and
// the two administrator items. Profiles belong to the profile engine
// (OrvUserProfileEngine::instance()); an item's profile pointer lives as
// long as the engine's list, and the lists are rebuilt whenever the engine
// reloads it. PINs are asked through OrvPinCheck only: no item ever holds or
// shows one.

#include "account/orvuserprofile.h"
#include "core/orvid.h"
#include "settings/menu/menuitembase.h"

class OrvSDP;

QString purchasePermissionText(OrvUserProfile::PurchaseAllow allow);
// Not allowed, with confirmation, allowed, then not allowed again.
OrvUserProfile::PurchaseAllow nextPurchasePermission(OrvUserProfile::PurchaseAllow allow);
// Video purchases toggle between with confirmation and allowed.
OrvUserProfile::PurchaseAllow nextPurchaseVodPermission(OrvUserProfile::PurchaseAllow allow);
// Appends the editor of the profile below parent.
void addProfileEditorItems(MenuItemBase *parent, OrvUserProfile *profile);

class ProfileMenuItemBase : public MenuItemBase
{
public:
    explicit ProfileMenuItemBase(OrvUserProfile *profile);
    OrvUserProfile *profile; // not owned
};

class ProfileChangeMenuItem : public MenuItemBase
{
public:
    using MenuItemBase::MenuItemBase;
    void prepareToRefresh() override;
    void refresh() override;
    bool onActivate() override;
};

class ProfileChangeSubMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    bool setData(const QVariant &value) override;
    void onNotification(NotificationEvent event) override;
};

class ProfileEditMenuItem : public MenuItemBase
{
public:
    using MenuItemBase::MenuItemBase;
    void prepareToRefresh() override;
    void refresh() override;
    bool onActivate() override;
};

class ProfileEditSubMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    void onNotification(NotificationEvent event) override;
    void refresh() override;
    // Builds the editor while the master profile is current.
    bool onActivate() override;
    // Sends the profile's changes.
    void onDeactivate() override;
};

class RemoveProfileSubmenu : public MenuItemBase
{
public:
    using MenuItemBase::MenuItemBase;
    void prepareToRefresh() override;
    void refresh() override;
    bool onActivate() override;
};

class RemoveProfileAction : public MenuItemBase
{
public:
    explicit RemoveProfileAction(OrvUserProfile *profile);
    // Refuses the current and the master profile and any removal while
    // another than the master is current; else asks the master's PIN (when
    // it has one) and queues a confirmation.
    bool onActivate() override;

    QString profileId;
};

class ProfileEditNameMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    QVariant editValue() const override;
    bool setData(const QVariant &value) override;
    void refresh() override;
};

class ProfileEditIsPinEnabledMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    bool setData(const QVariant &value) override;
    void refresh() override;
};

// The profile's PIN: the keyboard opens empty, and a typed PIN replaces the
// old one (its first four characters).
class ProfileEditPinMenuItem : public ProfileMenuItemBase
{
public:
    explicit ProfileEditPinMenuItem(OrvUserProfile *profile);
    QVariant editValue() const override;
    bool setData(const QVariant &value) override;
};

class ProfileEditVodPurchaseMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    bool setData(const QVariant &value) override;
    void refresh() override;
};

// The daily viewing time in minutes; 0 for no limit.
class ProfileEditTimeCounterMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    QVariant editValue() const override;
    bool setData(const QVariant &value) override;
    void refresh() override;
};

// The daily adult viewing time in minutes; 0 for no limit.
class ProfileEditAdultTimeMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    QVariant editValue() const override;
    bool setData(const QVariant &value) override;
    void refresh() override;
};

// The parental controls' entry: its value is the name of the profile's
// highest access level.
class ProfileEditParentalControlMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    void refresh() override;
};

class ProfileEditChannelAccessMenuItem : public ProfileMenuItemBase
{
public:
    using ProfileMenuItemBase::ProfileMenuItemBase;
    // One entry per channel of the line-up (OrvSettingsChannelSource).
    void refresh() override;
};

// A channel's access: allowed, with confirmation, not allowed; each
// setData() steps to the next.
class ProfileChannelMenuItem : public ProfileMenuItemBase
{
public:
    ProfileChannelMenuItem(OrvUserProfile *profile, const OrvId &channel);
    // With the title the caller made from the record it holds; the value
    // is left to the caller.
    ProfileChannelMenuItem(OrvUserProfile *profile, const OrvId &channel, const QString &title);
    bool setData(const QVariant &value) override;
    void refresh() override;

    // "007 News": the number padded to three digits, then the name.
    static QString channelTitle(const QVariant &number, const QVariant &name);
    static QString accessText(bool forbidden, bool confirmation);

    QString channelId;
};

// "SYSTEM_SETTINGS": the administrator PIN on hotel accounts, then a
// warning notice.
class SystemMenuItem : public MenuItemBase
{
public:
    SystemMenuItem(const QString &title, OrvSDP *sdp);
    bool onActivate() override;
    OrvSDP *sdp; // not owned
};

// "USERS_MANAGMENT": the administrator PIN on hotel accounts.
class UsersManagementItem : public MenuItemBase
{
public:
    UsersManagementItem(const QString &title, OrvSDP *sdp);
    bool onActivate() override;
    OrvSDP *sdp; // not owned
};

#endif // PROFILEMENUITEMS_H
