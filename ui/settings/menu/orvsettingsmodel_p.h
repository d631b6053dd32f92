#ifndef ORVSETTINGSMODEL_P_H
#define ORVSETTINGSMODEL_P_H

#include "settings/menu/menuitembase.h"
#include "settings/menu/orvsettingsmodel.h"

#include <QtCore/QString>

#include <memory>

class AboutMenuItem;
class HddStatusMenuItem;
class LanguageMenuItem;
class ProfileChangeMenuItem;
class ProfileEditMenuItem;
class RemoveProfileSubmenu;
class SystemMenuItem;

// The model's state and the builders of the tree. Also the tree's observer:
// item rebuilds become the model's row signals.
class OrvSettingsModelPrivate : public MenuItemTreeObserver
{
public:
    OrvSettingsModelPrivate(OrvSettingsModel *model, const OrvSettingsModel::Context &context);
    ~OrvSettingsModelPrivate() override;

    void init(bool wirelessAvailable);
    void initVideoOutputMenu(MenuItemBase *parent);
    void initRFChannelsMenu(MenuItemBase *parent);
    void initOutputResolutionsMenu(MenuItemBase *parent);
    void initAspectRatioMenu(MenuItemBase *parent);
    void initOutputAspectRatioMenu(MenuItemBase *parent);
    void initHddMenu(MenuItemBase *parent);
    void initSocialNetworkMenu(MenuItemBase *parent);
    void initLanguageMenu(MenuItemBase *parent);
    void initReceiptOptionMenu(MenuItemBase *parent);

    bool boxSupportsHD() const;
    bool externalIrdaSupports() const;

    void beginInsertChildren(MenuItemBase *parent, int first, int last) override;
    void endInsertChildren() override;
    void beginRemoveChildren(MenuItemBase *parent, int first, int last) override;
    void endRemoveChildren() override;

    OrvSettingsModel *q;
    OrvSDP *sdp;
    MenuItemBase *root;
    ProfileChangeMenuItem *profileChangeMenu = nullptr;
    ProfileEditMenuItem *profileEditMenu = nullptr;
    RemoveProfileSubmenu *removeProfileMenu = nullptr;
    LanguageMenuItem *languageMenu = nullptr;
    MenuItemBase *socialAccountMenu = nullptr;
    HddStatusMenuItem *hddStatusItem = nullptr;
    QString imageUrlPrefix;
    QString lastEditError;
    SystemMenuItem *systemSettingsItem = nullptr;

    OrvZuAppConfig *appConfig = nullptr;
    std::unique_ptr<OrvZuAppConfig> ownAppConfig;
    OrvZuSettingsFacade *settings = nullptr;
};

#endif // ORVSETTINGSMODEL_P_H
