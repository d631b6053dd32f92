#include "settings/menu/orvsettingsmodule.h"

#include "account/orvpincheck.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/orvfirmwaremessagecontroller.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/settingsoperationfactory.h"
#include "app/core/timezonescontroller.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "network/control/orvnetworkcontroller.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingsmodule_p.h"
#include "settings/menu/orvsettingswidget.h"
#include "settings/menu/profilemenuitems.h"
#include "settings/system/orvrcumanagement.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

#include <utility>

namespace {

const char SettingsModuleTag[] = "[Settings]";

// True and the number for an int variant; false for anything else.
bool settingsModuleGetInt(const QVariant &id, int *value)
{
    if (!id.isValid() || id.typeId() != QMetaType::Int)
        return false;
    *value = id.toInt();
    return true;
}

Zu::ApplicationControllerInterface *settingsModuleController()
{
    Zu::ApplicationContext *context = appContext();
    return context ? context->appController() : nullptr;
}

} // namespace

OrvSettingsModulePrivate::OrvSettingsModulePrivate(OrvSettingsModule *owner, OrvZuSettingsFacade *settingsFacade)
    : module(owner)
    , facade(settingsFacade)
{ }

OrvSettingsModulePrivate::~OrvSettingsModulePrivate()
{
    deleteUnsubmittedProfile();
}

void OrvSettingsModulePrivate::init()
{
    keepStateOnActivate = false;
    Zu::ApplicationContext *context = appContext();
    sdp = context ? context->sdp() : OrvSDP::instance();
    resolutionConfirmTimer = new QTimer(module);
    resolutionConfirmTimer->setObjectName(QStringLiteral("resolutionConfirmTimer"));
    resolutionConfirmTimer->setSingleShot(true);
    resolutionConfirmTimer->setInterval(OrvSettingsModule::ResolutionConfirmMs);
    QObject::connect(resolutionConfirmTimer, &QTimer::timeout, module, &OrvSettingsModule::resetVideoOutResolution);
    module->setAppearanceAnimationEnabled(true);
    // The remote chosen earlier is the only one obeyed from start-up on.
    Zu::OrvRCUManagement::setExclusiveMode(valueFromRegistry(QStringLiteral("exclusiveRCU")).toString());
}

void OrvSettingsModulePrivate::onAction(MenuItemBase *item)
{
    int id = 0;
    if (!settingsModuleGetInt(item->id, &id))
        return;
    switch (id) {
    case 7:
        switchWaitModeEnabled(item);
        break;
    case 8:
        keepStateOnActivate = true;
        module->openOverlappingModule(QStringLiteral("NetworkSettings"));
        break;
    case 15: {
        QObject *change = facade ? facade->createLocationChanging(false) : nullptr;
        Zu::SettingsOperationFactory *factory = Zu::SettingsOperationFactory::instance();
        if (change && factory)
            factory->run(change);
        break;
    }
    case 22:
        switchTvQualityMonitoring(item);
        break;
    case 23:
        switchChannelPreview(item);
        break;
    case 24:
        switchRateMovie(item);
        break;
    case 31:
        formatHdd();
        break;
    case 35:
        toggleMessagesBan(item);
        break;
    case 36:
        toggleGetShopTv(item);
        break;
    case 46: {
        keepStateOnActivate = true;
        QString name = QStringLiteral("MultiScreen");
        if (sdp && sdp->isOtt())
            name = sdp->murlaBound() ? QStringLiteral("MurlaLogout") : QStringLiteral("MurlaLogin");
        if (Zu::ApplicationControllerInterface *controller = settingsModuleController())
            controller->activateModuleWithoutAnimation(name);
        break;
    }
    case 47:
        if (Zu::ApplicationControllerInterface *controller = settingsModuleController())
            controller->activateModule(QStringLiteral("Diagnostics"), QString());
        break;
    default:
        break;
    }
}

void OrvSettingsModulePrivate::onSubmenuEntering(MenuItemBase *item)
{
    int id = 0;
    if (!settingsModuleGetInt(item->id, &id))
        return;
    switch (id) {
    case 1:
        createProfile(item);
        break;
    case 3:
        fillAccessLevels(item);
        break;
    case 4:
        fillAvailableAccessLevels(item);
        break;
    case 5:
        fillSortOrders(item);
        break;
    case 6:
        fillScreenMargins(item);
        markCurrent(item, QStringLiteral("screenMargin"));
        break;
    case 10:
        if (facade)
            facade->checkForNewFirmware(OrvCallback(module, "onFirmwareChecked"));
        break;
    case 11: {
        const bool notify = !item->data().toBool();
        if (facade)
            facade->setNewFirmwareNotification(notify);
        item->setData(notify);
        break;
    }
    case 12:
        notificateFactorySettings();
        break;
    case 13:
        fillWeatherCities(item);
        markCurrent(item, QStringLiteral("weatherCity"));
        break;
    case 14: {
        fillTimezoneCities(item);
        Zu::TimezonesController *zones = nullptr;
        if (Zu::ApplicationContext *context = appContext())
            zones = context->dataModules() ? context->dataModules()->timezones() : nullptr;
        if (zones)
            setItemCheckedById(item, zones->currentTimezone());
        break;
    }
    case 16:
        fillRangeWatchVideo(item);
        break;
    case 20:
        fillGraphicResolution(item);
        break;
    case 21:
        setSavePauseLivePosition(item);
        break;
    case 25:
        fillPurchaseLimit(item);
        break;
    case 26:
        setIsPurchaseLimit(item);
        break;
    case 29:
        setSubscribePermission(item);
        break;
    case 30:
        setShowPurchasedEroticEnabled(item);
        break;
    case 37:
        fillExternalIrda(item);
        break;
    case 45:
        if (facade)
            facade->runNetworkSpeedTest(1);
        break;
    case 48:
        fillReceiptEmail(item);
        fillReceiptPhone(item);
        break;
    case 53:
        fillRemoteControl(item);
        break;
    default:
        break;
    }
}

int OrvSettingsModulePrivate::onDataItemActivated(MenuItemBase *parent, MenuItemBase *item)
{
    int parentId = 0;
    if (!settingsModuleGetInt(parent->id, &parentId))
        return 0;
    // A profile's own entry carries the profile's id, which says nothing
    // about the list its editor rows belong to.
    if (dynamic_cast<ProfileMenuItemBase *>(parent))
        return 0;
    switch (parentId) {
    case 2:
        saveOpenedProfileId(item->id);
        return 1;
    case 3:
        setMaxAccessLevel(item);
        return 1;
    case 4:
        setCurrentAccessLevel(item);
        return 1;
    case 5:
        setSortOrder(item);
        return 1;
    case 6:
        setScreenMargins(item);
        return 1;
    case 13:
        setWeatherCity(item);
        return 1;
    case 14:
        setTimezoneCity(item);
        return 1;
    case 16: {
        int entry = 0;
        if (settingsModuleGetInt(item->id, &entry) && entry == 19)
            resetRangeWatchVideo(parent);
        else
            setRangeWatchVideo(item);
        return 1;
    }
    case 20:
        if (!itemChecked(item))
            notificateGraphicResolution(item);
        return 1;
    case 34:
        if (!itemChecked(item))
            processVideoOutResolution(item);
        return 1;
    case 37:
        if (!itemChecked(item))
            setExternalIrda(item);
        return 1;
    case 38: {
        int type = 0;
        if (!itemChecked(item) && settingsModuleGetInt(item->id, &type) && type != 40)
            processVideoOut(type);
        return 1;
    }
    case 39:
        if (!itemChecked(item))
            processAspectRatio(item);
        return 1;
    case 40:
        if (!itemChecked(item))
            processVideoOut(0x400);
        return 1;
    case 51:
        setAudioDownmix(item);
        return 1;
    case 52:
        setOutputPowerControl(item);
        return 1;
    case 53:
        setRCUMode(item);
        return 1;
    default:
        return 0;
    }
}

void OrvSettingsModulePrivate::updateMySettingsMenu(MenuItemBase *mySettings)
{
    // The entries that work out their own values: language, time zone,
    // social networks.
    mySettings->refreshChildren();
    const auto child = [this, mySettings](int id) { return findChildById(mySettings, id); };
    if (MenuItemBase *item = child(35))
        updateMessagesBanCheckbox(item);
    if (MenuItemBase *item = child(22))
        updateTvQualityMonitoringCheckbox(item);
    if (MenuItemBase *item = child(24))
        updateRateMovieCheckbox(item);
    if (MenuItemBase *item = child(23))
        updateChannelPreviewCheckbox(item);
    updateGetShopTvCheckbox(child(36));
    updateWaitModeCheckbox(child(7));
}

void OrvSettingsModulePrivate::setItemChecked(MenuItemBase *item)
{
    if (!item)
        return;
    if (item->parent) {
        for (MenuItemBase *sibling : std::as_const(item->parent->children))
            sibling->value.clear();
    }
    item->value = MenuItemBase::Current;
}

void OrvSettingsModulePrivate::setItemCheckedById(MenuItemBase *parent, const QVariant &id)
{
    setItemChecked(findChildById(parent, id));
}

bool OrvSettingsModulePrivate::itemChecked(const MenuItemBase *item) const
{
    return item && item->value == MenuItemBase::Current;
}

void OrvSettingsModulePrivate::markCurrent(MenuItemBase *parent, const QString &key)
{
    const QVariant value = valueFromRegistry(key);
    if (value.isValid())
        setItemCheckedById(parent, value);
}

MenuItemBase *OrvSettingsModulePrivate::findChildById(MenuItemBase *parent, const QVariant &id) const
{
    if (!parent)
        return nullptr;
    const int row = parent->childRowById(id);
    return row < 0 ? nullptr : parent->children.at(row);
}

QVariant OrvSettingsModulePrivate::valueFromRegistry(const QString &key) const
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(key, QVariant()) : QVariant();
}

void OrvSettingsModulePrivate::saveToRegistry(const QString &key, const QVariant &value)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(key, value, OrvRegistry::Persistent);
}

OrvUserProfileEngine *OrvSettingsModulePrivate::profileEngine() const
{
    if (sdp) {
        if (auto *engine = qobject_cast<OrvUserProfileEngine *>(sdp->profiles()))
            return engine;
    }
    return OrvUserProfileEngine::instance();
}

OrvUserProfile *OrvSettingsModulePrivate::lastOpenedProfile() const
{
    if (unsubmittedProfile)
        return unsubmittedProfile;
    OrvUserProfileEngine *engine = profileEngine();
    OrvUserProfile *profile = engine && openedProfileId.isValid() ? engine->profile(OrvId(openedProfileId)) : nullptr;
    if (!profile)
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsModuleTag << "Opened profile not found!";
    return profile;
}

OrvUserProfile *OrvSettingsModulePrivate::currentProfile() const
{
    OrvUserProfileEngine *engine = profileEngine();
    return engine ? engine->currentProfile() : nullptr;
}

void OrvSettingsModulePrivate::saveOpenedProfileId(const QVariant &id)
{
    openedProfileId = id;
}

void OrvSettingsModulePrivate::resetSavedProfileId()
{
    openedProfileId = QVariant();
}

void OrvSettingsModulePrivate::saveLastOpenedProfile()
{
    if (!unsubmittedProfile && !openedProfileId.isValid())
        return;
    OrvUserProfile *profile = lastOpenedProfile();
    if (profile && profile->hasUpdatedValues())
        profile->flushWithPinChecker(false);
}

void OrvSettingsModulePrivate::cleanup()
{
    deleteUnsubmittedProfile();
}

void OrvSettingsModulePrivate::addConfirmNotification(const QString &header, const QString &text, const QString &argument,
                                                      const QByteArray &slot)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addConfirmNotification(tr(header.toUtf8().constData()), tr(text.toUtf8().constData()), argument, module,
                                       slot, false);
}

void OrvSettingsModulePrivate::addNotice(const QString &header, const QString &text)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(header, text);
}

bool OrvSettingsModulePrivate::confirmMasterPinForDeviceReset()
{
    OrvUserProfileEngine *engine = profileEngine();
    OrvUserProfile *master = engine ? engine->masterProfile() : nullptr;
    OrvUserProfile *current = engine ? engine->currentProfile() : nullptr;
    if (!master) {
        // No master profile loaded to decide: the account's PIN does. With
        // none to compare against the reset is refused.
        const QString accountPin = sdp ? sdp->account().pin : QString();
        if (accountPin.isEmpty()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
                << SettingsModuleTag << "no master profile and no account PIN: device reset refused";
            return false;
        }
        const OrvPinCheck::Result result = OrvPinCheck::checkPin(accountPin, tr("ACCOUNT_PIN_DIALOG_HEADER"));
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << SettingsModuleTag << "no master profile; account PIN for a device reset:"
                                                 << (result == OrvPinCheck::Accepted ? "accepted" : "not accepted");
        return result == OrvPinCheck::Accepted;
    }
    if (master == current || master->pin().isEmpty())
        return true;
    const OrvPinCheck::Result result = OrvPinCheck::checkProfilePin(master->id(), tr("MASTER_PIN_DIALOG_HEADER"));
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << SettingsModuleTag << "master PIN for a device reset:"
                                             << (result == OrvPinCheck::Accepted ? "accepted" : "not accepted");
    return result == OrvPinCheck::Accepted;
}

QString OrvSettingsModulePrivate::tr(const char *text)
{
    return QCoreApplication::translate("OrvSettingsModule", text);
}

OrvSettingsModule::OrvSettingsModule(OrvZuSettingsFacade *facade, QObject *parent, OrvNetworkController *networkController)
    : OrvApplicationModule(parent)
    , d(new OrvSettingsModulePrivate(this, facade))
{
    setLogTag("Settings");
    d->networkController = networkController;
    OrvSettingsModel::Context context;
    context.settings = facade;
    d->model = new OrvSettingsModel(context, this, networkController && networkController->isWirelessAvailable());
    d->model->setImageUrlPrefix(QStringLiteral(":/style/pix/settingsmenu/"));
    d->init();
}

OrvSettingsModule::~OrvSettingsModule()
{
    delete d;
}

QVariantList OrvSettingsModule::marginList() const
{
    return d->marginList;
}

void OrvSettingsModule::setMarginList(const QVariantList &margins)
{
    d->marginList = margins;
}

OrvSettingsModel *OrvSettingsModule::settingsModel() const
{
    return d->model;
}

OrvSettingsWidget *OrvSettingsModule::settingsWidget() const
{
    return d->widget;
}

void OrvSettingsModule::onInitView(QWidget *parent)
{
    d->widget = new OrvSettingsWidget(parent);
    d->widget->installEventFilter(this);
    setView(d->widget);
    connect(d->widget, &OrvSettingsWidget::itemActivated, this, &OrvSettingsModule::onItemActivated);
    connect(d->widget, &OrvSettingsWidget::itemDeactivated, this, &OrvSettingsModule::onItemDeactivated);
    connect(d->widget, &OrvSettingsWidget::itemEdited, this, &OrvSettingsModule::onItemEdited);
    connect(d->widget, &OrvSettingsWidget::startPageActivated, this, &OrvSettingsModule::onStartPageActivated);
    if (OrvStorageControllerInfo *storage = Helpers::storageController()) {
        connect(storage, &OrvStorageControllerInfo::formatFailed, this, &OrvSettingsModule::deviceFormatFailed);
        connect(storage, &OrvStorageControllerInfo::formatSuccess, this, &OrvSettingsModule::deviceFormatCompleted);
    }
    d->widget->setSettingsModel(d->model);
}

void OrvSettingsModule::onActivate()
{
    if (d->keepStateOnActivate) {
        d->keepStateOnActivate = false;
        return;
    }
    if (!d->widget)
        return;
    d->widget->resetToInitialState();
    setFocusInSubWindow(d->widget);
}

void OrvSettingsModule::onDeactivate()
{
    d->cleanup();
    d->saveLastOpenedProfile();
    d->resetSavedProfileId();
    if (OrvUserProfile *current = d->currentProfile())
        current->flush();
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->flush();
}

bool OrvSettingsModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == Orv::Key_Back) {
            emitExit();
            return true;
        }
        if (key == Qt::Key_Return)
            return true;
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

void OrvSettingsModule::onItemActivated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MenuItemBase *item = d->model->itemForIndex(index);
    switch (item->type) {
    case MenuItemBase::ActionItemType:
        d->onAction(item);
        return;
    case MenuItemBase::SubmenuItemType:
        d->onSubmenuEntering(item);
        return;
    default:
        break;
    }
    if (item->parent && d->onDataItemActivated(item->parent, item) != 0)
        return;
    d->onSubmenuEntering(item);
}

void OrvSettingsModule::onItemDeactivated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MenuItemBase *item = d->model->itemForIndex(index);
    int id = 0;
    if (!settingsModuleGetInt(item->id, &id))
        return;
    if (id == 1)
        d->exitFromCreateProfile(item);
    else if (id == 2)
        d->resetSavedProfileId();
}

void OrvSettingsModule::onItemEdited(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MenuItemBase *item = d->model->itemForIndex(index);
    int id = 0;
    if (!settingsModuleGetInt(item->id, &id))
        return;
    switch (id) {
    case 27:
        d->setPurchaseLimitQuota(item);
        break;
    case 28:
        d->setPurchaseLimitPeriod(item);
        break;
    case 49:
        d->setReceiptEmail(item);
        break;
    case 50:
        d->setReceiptPhone(item);
        break;
    default:
        break;
    }
}

void OrvSettingsModule::onStartPageActivated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MenuItemBase *item = d->model->itemForIndex(index);
    int id = -1;
    if (item->type == MenuItemBase::SubmenuItemType && settingsModuleGetInt(item->id, &id) && id == 0)
        d->updateMySettingsMenu(item);
}

void OrvSettingsModule::onFirmwareChecked(bool newFirmware)
{
    if (newFirmware) {
        Zu::ApplicationContext *context = appContext();
        if (OrvFirmwareMessageController *firmware = context ? context->firmwareMessageController() : nullptr)
            firmware->showFirmwareRebootOffer();
        return;
    }
    d->addNotice(OrvSettingsModulePrivate::tr("NO_NEW_FIRMWARE_HEADER"), OrvSettingsModulePrivate::tr("NO_NEW_FIRMWARE_TEXT"));
}

#include "moc_orvsettingsmodule.cpp"
