#ifndef ORVSETTINGSMODULE_P_H
#define ORVSETTINGSMODULE_P_H

#include "settings/menu/menuitembase.h"
#include "settings/menu/orvsettingsmodule.h"

#include <QtCore/QByteArray>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <QtCore/QVariant>

class QTimer;
class OrvSDP;
class OrvUserProfile;
class OrvUserProfileEngine;

// The settings module's state and its actions, one per item id. The
// dispatch and the shared operations live in orvsettingsmodule.cpp, the
// device actions in orvsettingsmodule_device.cpp, the profile and
// preference actions in orvsettingsmodule_profiles.cpp.
class OrvSettingsModulePrivate
{
public:
    OrvSettingsModulePrivate(OrvSettingsModule *module, OrvZuSettingsFacade *facade);
    ~OrvSettingsModulePrivate();

    void init();

    // Dispatch by item id.
    void onAction(MenuItemBase *item);
    void onSubmenuEntering(MenuItemBase *item);
    int onDataItemActivated(MenuItemBase *parent, MenuItemBase *item);
    void updateMySettingsMenu(MenuItemBase *mySettings);

    // Check marks and the registry.
    void setItemChecked(MenuItemBase *item);
    void setItemCheckedById(MenuItemBase *parent, const QVariant &id);
    bool itemChecked(const MenuItemBase *item) const;
    void markCurrent(MenuItemBase *parent, const QString &key);
    MenuItemBase *findChildById(MenuItemBase *parent, const QVariant &id) const;
    QVariant valueFromRegistry(const QString &key) const;
    void saveToRegistry(const QString &key, const QVariant &value);

    // The opened profile.
    OrvUserProfileEngine *profileEngine() const;
    OrvUserProfile *lastOpenedProfile() const;
    OrvUserProfile *currentProfile() const;
    void saveOpenedProfileId(const QVariant &id);
    void resetSavedProfileId();
    void saveLastOpenedProfile();
    void cleanup();

    // Questions and notices.
    void addConfirmNotification(const QString &header, const QString &text, const QString &argument, const QByteArray &slot);
    void addNotice(const QString &header, const QString &text);
    // True when a device-wide reset may go on: the current profile is the
    // master, the master has no PIN, or its PIN was entered now.
    bool confirmMasterPinForDeviceReset();
    static QString tr(const char *text);

    // Video and device actions.
    void processVideoOut(int type);
    void processVideoOutResolution(MenuItemBase *item);
    void addVideoOutConfirmNotification();
    void processAspectRatio(MenuItemBase *item);
    void fillGraphicResolution(MenuItemBase *item);
    void notificateGraphicResolution(MenuItemBase *item);
    void setAudioDownmix(MenuItemBase *item);
    void setOutputPowerControl(MenuItemBase *item);
    void fillScreenMargins(MenuItemBase *item);
    void setScreenMargins(MenuItemBase *item);
    void fillRemoteControl(MenuItemBase *item);
    void setRCUMode(MenuItemBase *item);
    void fillExternalIrda(MenuItemBase *item);
    void setExternalIrda(MenuItemBase *item);
    void updateWaitModeCheckbox(MenuItemBase *item);
    void switchWaitModeEnabled(MenuItemBase *item);
    void updateTvQualityMonitoringCheckbox(MenuItemBase *item);
    void switchTvQualityMonitoring(MenuItemBase *item);
    void updateChannelPreviewCheckbox(MenuItemBase *item);
    void switchChannelPreview(MenuItemBase *item);
    void updateRateMovieCheckbox(MenuItemBase *item);
    void switchRateMovie(MenuItemBase *item);
    void updateMessagesBanCheckbox(MenuItemBase *item);
    void toggleMessagesBan(MenuItemBase *item);
    void updateGetShopTvCheckbox(MenuItemBase *item);
    void toggleGetShopTv(MenuItemBase *item);
    void formatHdd();
    void formatHddFinished(const QString &text);
    void notificateFactorySettings();

    // Profile and preference actions.
    void createProfile(MenuItemBase *item);
    void exitFromCreateProfile(MenuItemBase *item);
    void deleteUnsubmittedProfile();
    void fillAccessLevels(MenuItemBase *item);
    void fillAvailableAccessLevels(MenuItemBase *item);
    void setMaxAccessLevel(MenuItemBase *item);
    void setCurrentAccessLevel(MenuItemBase *item);
    void fillPurchaseLimit(MenuItemBase *item);
    void setIsPurchaseLimit(MenuItemBase *item);
    void setPurchaseLimitPeriod(MenuItemBase *item);
    void setPurchaseLimitQuota(MenuItemBase *item);
    void fillRangeWatchVideo(MenuItemBase *item);
    void setRangeWatchVideo(MenuItemBase *item);
    void resetRangeWatchVideo(MenuItemBase *parent);
    void setTimeValue(const QTime &time, MenuItemBase *item);
    void setSubscribePermission(MenuItemBase *item);
    void setShowPurchasedEroticEnabled(MenuItemBase *item);
    void setSavePauseLivePosition(MenuItemBase *item);
    void fillSortOrders(MenuItemBase *item);
    MenuItemBase *createSortOrderOption(const QString &title, int sortOrder);
    void setSortOrder(MenuItemBase *item);
    void fillWeatherCities(MenuItemBase *item);
    void setWeatherCity(MenuItemBase *item);
    void fillTimezoneCities(MenuItemBase *item);
    void setTimezoneCity(MenuItemBase *item);
    void fillReceiptEmail(MenuItemBase *item);
    void fillReceiptPhone(MenuItemBase *item);
    void setReceiptEmail(MenuItemBase *item);
    void setReceiptPhone(MenuItemBase *item);

    OrvSettingsModule *module;
    bool keepStateOnActivate = false;
    OrvSDP *sdp = nullptr;
    OrvSettingsModel *model = nullptr;
    OrvSettingsWidget *widget = nullptr;
    OrvZuSettingsFacade *facade;
    QPointer<OrvNetworkController> networkController;
    QVariant openedProfileId;
    OrvUserProfile *unsubmittedProfile = nullptr;
    // "CREATE", whose rows edit the unsubmitted profile.
    QPersistentModelIndex unsubmittedProfileItem;
    QVariantList marginList;
    QTimer *resolutionConfirmTimer = nullptr;
};

#endif // ORVSETTINGSMODULE_P_H
