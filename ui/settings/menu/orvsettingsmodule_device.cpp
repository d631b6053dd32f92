// The settings module's actions on the device: outputs and their modes,
// aspect ratio, graphic resolution, audio, margins, remotes, the
// infra-red port, the personal switches, the disk and the reset.
#include "account/orvuserprofile.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "core/orvvideooutput.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "player/orvplayer.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingsmodule_p.h"
#include "settings/system/orvrcumanagement.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QVariantHash>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

const char SettingsDeviceTag[] = "[Settings]";
const QString SettingsDeviceResolutionNoteId = QStringLiteral("NewResolutionNote");

QString settingsDeviceSwitchText(bool on)
{
    return QString::fromLatin1(enableDisable(on));
}

QString settingsDeviceButton(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

void OrvSettingsModulePrivate::processVideoOut(int type)
{
    const OrvVideoOutput output(type);
    OrvStb *stb = OrvStb::instance();
    if (!stb || !stb->needRebootToSelectJointOutputInterface(output)) {
        if (facade)
            facade->setVideoOut(output);
        return;
    }
    addConfirmNotification(QStringLiteral("VIDEOOUT_REBOOT_HEADER"), QStringLiteral("VIDEOOUT_REBOOT_TEXT"),
                           QString::number(type), "setVideoOut");
}

void OrvSettingsModule::setVideoOut(const QString &command)
{
    bool ok = false;
    const int type = command.toInt(&ok);
    if (!ok || !d->facade)
        return;
    d->facade->setVideoOut(OrvVideoOutput(type));
}

void OrvSettingsModulePrivate::processVideoOutResolution(MenuItemBase *item)
{
    const QVariantHash hash = item->id.toHash();
    const int type = hash.value(QStringLiteral("outType")).toInt();
    if (facade && facade->needRebootToSetOutputMode(OrvVideoOutput(type))) {
        OrvNotificationEngine *engine = OrvNotificationEngine::instance();
        if (!engine)
            return;
        auto *question = new OrvNotification(tr("RESOLUTION_REBOOT_HEADER"), tr("RESOLUTION_REBOOT_TEXT"),
                                             OrvNotification::Highest);
        question->addActionWithData(settingsDeviceButton("AGREE"), module, "setOutputResolution", QVariant(hash), false);
        question->addAction(settingsDeviceButton("DISAGREE"), QString(), true);
        engine->addNotification(question);
        return;
    }
    if (module->setOutputResolution(QVariant(hash))) {
        addVideoOutConfirmNotification();
        resolutionConfirmTimer->start(orv_applyFastTimeMultiplyer(OrvSettingsModule::ResolutionConfirmMs));
    }
}

bool OrvSettingsModule::setOutputResolution(const QVariant &vout)
{
    const QVariantHash hash = vout.toHash();
    const int type = hash.value(QStringLiteral("outType")).toInt();
    const int mode = hash.value(QStringLiteral("outMode")).toInt();
    if (type == 0 || mode == 0 || !d->facade)
        return false;
    d->facade->setOutputResolution(OrvVideoOutput::Type(type), OrvStb::OutputMode(mode));
    return true;
}

void OrvSettingsModulePrivate::addVideoOutConfirmNotification()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    QString text = tr("RESOLUTION_CONFIRM_TEXT");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(OrvSettingsModule::ResolutionConfirmMs / 1000);
    auto *question = new OrvNotification(tr("RESOLUTION_CONFIRM_HEADER"), text, OrvNotification::Highest);
    question->setId(SettingsDeviceResolutionNoteId);
    question->addAction(settingsDeviceButton("ACCEPT"), resolutionConfirmTimer, "stop", false);
    question->addAction(settingsDeviceButton("CANCEL"), module, "resetVideoOutResolution", true);
    engine->addNotification(question);
}

void OrvSettingsModule::resetVideoOutResolution()
{
    d->resolutionConfirmTimer->stop();
    if (d->facade)
        d->facade->resetOutputResolution();
    d->model->notify(d->model->systemSettings(), MenuItemBase::VideoOutputChanged);
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->remove(SettingsDeviceResolutionNoteId);
}

void OrvSettingsModulePrivate::processAspectRatio(MenuItemBase *item)
{
    bool ok = false;
    const int ratio = item->id.toInt(&ok);
    if (!ok)
        return;
    OrvPlayer *player = OrvPlayer::player();
    if (player && !player->needRebootForAspectRatio(OrvPlayer::AspectRatio(ratio))) {
        if (facade)
            facade->setAspectRatio(OrvPlayer::AspectRatio(ratio));
        return;
    }
    addConfirmNotification(QStringLiteral("ASPECTRATIO_REBOOT_HEADER"), QStringLiteral("ASPECTRATIO_REBOOT_TEXT"),
                           QString::number(ratio), "setAspectRatio");
}

void OrvSettingsModule::setAspectRatio(const QString &command)
{
    bool ok = false;
    const int ratio = command.toInt(&ok);
    if (ok && d->facade)
        d->facade->setAspectRatio(OrvPlayer::AspectRatio(ratio));
}

void OrvSettingsModulePrivate::fillGraphicResolution(MenuItemBase *item)
{
    item->clearRows();
    item->appendRow(new SimpleMenuItem(tr("SD"), int(OrvStb::SD576)));
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    if (stb->supportedGraphicResolutions().contains(OrvStb::HD720))
        item->appendRow(new SimpleMenuItem(tr("HD"), int(OrvStb::HD720)));
    setItemCheckedById(item, int(stb->graphicResolution()));
}

void OrvSettingsModulePrivate::notificateGraphicResolution(MenuItemBase *item)
{
    addConfirmNotification(QStringLiteral("SET_GRAPHIC_RESOLUTION_HEADER"), QStringLiteral("SET_GRAPHIC_RESOLUTION_TEXT"),
                           item->id.toString(), "setGraphicResolution");
}

void OrvSettingsModule::setGraphicResolution(const QString &command)
{
    bool ok = false;
    const int number = command.toInt(&ok);
    OrvStb *stb = OrvStb::instance();
    if (!ok || !stb)
        return;
    const auto resolution = OrvStb::GraphicResolution(number);
    stb->setGraphicResolution(resolution);
    if (stb->needRebootToSetGraphicResolution(resolution))
        Q_EMIT requestAction(QStringLiteral("rebootBox?"));
}

void OrvSettingsModulePrivate::setAudioDownmix(MenuItemBase *item)
{
    if (OrvStb *stb = OrvStb::instance())
        stb->setAudioDownmix(item->id.toBool() ? OrvStb::Downmixed : OrvStb::NotDownmixed);
    setItemChecked(item);
}

void OrvSettingsModulePrivate::setOutputPowerControl(MenuItemBase *item)
{
    if (OrvStb *stb = OrvStb::instance())
        stb->setOutputPowerControlEnabled(item->id.toBool());
    setItemChecked(item);
}

void OrvSettingsModulePrivate::fillScreenMargins(MenuItemBase *item)
{
    item->clearRows();
    const QString pixels = tr("PIXELS");
    for (const QVariant &margin : std::as_const(marginList)) {
        bool ok = false;
        const int pixelCount = margin.toInt(&ok);
        if (!ok || pixelCount < 0) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsDeviceTag << "screen margin skipped:" << margin.toString();
            continue;
        }
        item->appendRow(new SimpleMenuItem(margin.toString() + QLatin1Char(' ') + pixels, margin));
    }
}

void OrvSettingsModulePrivate::setScreenMargins(MenuItemBase *item)
{
    QWidget *window = QApplication::activeWindow();
    bool ok = false;
    const int margin = item->id.toInt(&ok);
    // A margin that is no number, or a negative one, is not applied.
    if (!window || !ok || margin < 0)
        return;
    window->setContentsMargins(margin, margin, margin, margin);
    setItemChecked(item);
    saveToRegistry(QStringLiteral("screenMargin"), margin);
}

void OrvSettingsModulePrivate::fillRemoteControl(MenuItemBase *item)
{
    item->clearRows();
    const QVariant stored = valueFromRegistry(QStringLiteral("exclusiveRCU"));
    const QString current = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
    auto *all = new SimpleMenuItem(QCoreApplication::translate("QObject", "RCU_ENABLE_ALL"), QString());
    item->appendRow(all);
    MenuItemBase *marked = all;
    const QString codeSet = QCoreApplication::translate("OrvSettingsModel", "RCU_CODE_SET");
    const QVector<Zu::OrvRCUManagement::RCU> remotes = Zu::OrvRCUManagement::knownRCUs();
    for (const Zu::OrvRCUManagement::RCU &remote : remotes) {
        auto *entry = new SimpleMenuItem(codeSet + QLatin1Char(' ') + QString::number(remote.code), remote.name);
        item->appendRow(entry);
        if (!current.isEmpty() && remote.name == current)
            marked = entry;
    }
    setItemChecked(marked);
}

void OrvSettingsModulePrivate::setRCUMode(MenuItemBase *item)
{
    const QString mode = item->id.toString();
    const QString former = Zu::OrvRCUManagement::currentExclusiveMode();
    Zu::OrvRCUManagement::setExclusiveMode(mode);
    if (mode.isEmpty()) {
        setItemChecked(item);
        saveToRegistry(QStringLiteral("exclusiveRCU"), QString());
        return;
    }
    if (mode == former)
        return;
    // Only the chosen remote works while the countdown runs.
    if (OrvZuUIDialogs::showRcuCountdownDialog()) {
        setItemChecked(item);
        saveToRegistry(QStringLiteral("exclusiveRCU"), mode);
        return;
    }
    Zu::OrvRCUManagement::setExclusiveMode(former);
}

void OrvSettingsModulePrivate::fillExternalIrda(MenuItemBase *item)
{
    item->clearRows();
    item->appendRow(new SimpleMenuItem(tr("Internal IRDA"), 1));
    item->appendRow(new SimpleMenuItem(tr("External IRDA"), 2));
    if (OrvStb *stb = OrvStb::instance())
        setItemCheckedById(item, int(stb->externalInfraredState()));
}

void OrvSettingsModulePrivate::setExternalIrda(MenuItemBase *item)
{
    bool ok = false;
    const int state = item->id.toInt(&ok);
    OrvStb *stb = OrvStb::instance();
    if (!item->id.isValid() || !ok || !stb)
        return;
    stb->setExternalInfraredState(OrvStb::ExternalInfraredState(state));
    setItemChecked(item);
    if (state == 2)
        addNotice(tr("EXTERNAL_IRDA_HEADER"), tr("EXTERNAL_IRDA_TEXT"));
}

void OrvSettingsModulePrivate::updateWaitModeCheckbox(MenuItemBase *item)
{
    if (item)
        item->value = settingsDeviceSwitchText(facade && facade->waitModeEnabled());
}

void OrvSettingsModulePrivate::switchWaitModeEnabled(MenuItemBase *item)
{
    if (facade)
        facade->switchWaitModeEnabled();
    updateWaitModeCheckbox(item);
}

void OrvSettingsModulePrivate::updateTvQualityMonitoringCheckbox(MenuItemBase *item)
{
    if (item)
        item->value = settingsDeviceSwitchText(facade && facade->tvQualityMonitoring());
}

void OrvSettingsModulePrivate::switchTvQualityMonitoring(MenuItemBase *item)
{
    if (facade)
        facade->switchTvQualityMonitoring();
    updateTvQualityMonitoringCheckbox(item);
}

void OrvSettingsModulePrivate::updateChannelPreviewCheckbox(MenuItemBase *item)
{
    OrvUserProfile *current = currentProfile();
    if (item)
        item->value = settingsDeviceSwitchText(current && current->isChannelPreviewEnabled());
}

void OrvSettingsModulePrivate::switchChannelPreview(MenuItemBase *item)
{
    if (OrvUserProfile *current = currentProfile())
        current->setChannelPreviewEnabled(!current->isChannelPreviewEnabled());
    updateChannelPreviewCheckbox(item);
}

void OrvSettingsModulePrivate::updateRateMovieCheckbox(MenuItemBase *item)
{
    if (item)
        item->value = settingsDeviceSwitchText(facade && facade->isRateMovieEnabled());
}

void OrvSettingsModulePrivate::switchRateMovie(MenuItemBase *item)
{
    if (facade)
        facade->switchRateMovieEnabled();
    updateRateMovieCheckbox(item);
}

void OrvSettingsModulePrivate::updateMessagesBanCheckbox(MenuItemBase *item)
{
    OrvUserProfile *current = currentProfile();
    if (item)
        item->value = current && current->messagesBanned() ? QStringLiteral("NOT_RECEIVE") : QStringLiteral("RECEIVE");
}

void OrvSettingsModulePrivate::toggleMessagesBan(MenuItemBase *item)
{
    if (OrvUserProfile *current = currentProfile())
        current->setMessagesBanned(!current->messagesBanned());
    updateMessagesBanCheckbox(item);
}

void OrvSettingsModulePrivate::updateGetShopTvCheckbox(MenuItemBase *item)
{
    if (item)
        item->value = settingsDeviceSwitchText(facade && facade->isGetShopInTvPlayerEnabled());
}

void OrvSettingsModulePrivate::toggleGetShopTv(MenuItemBase *item)
{
    if (facade)
        facade->toggleGetShopInTvPlayer();
    updateGetShopTvCheckbox(item);
}

void OrvSettingsModulePrivate::formatHdd()
{
    addConfirmNotification(QStringLiteral("FORMAT_HDD_HEADER"), QStringLiteral("FORMAT_HDD?"), QString(),
                           "startHddFormating");
}

void OrvSettingsModule::startHddFormating()
{
    OrvStorageControllerInfo *storage = Helpers::storageController();
    if (!storage) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << SettingsDeviceTag << "no mass storage";
        return;
    }
    // Formatting erases every recording: the master decides.
    if (!d->confirmMasterPinForDeviceReset())
        return;
    d->model->setInternalDriveStatus(OrvSettingsModulePrivate::tr("FORMATING..."));
    storage->formatHDD();
}

void OrvSettingsModule::deviceFormatFailed(const QString &error)
{
    d->formatHddFinished(OrvSettingsModulePrivate::tr("FORMAT_HDD_ERROR %1").arg(error));
}

void OrvSettingsModule::deviceFormatCompleted()
{
    d->formatHddFinished(OrvSettingsModulePrivate::tr("FORMAT_HDD_SUCCESS"));
}

void OrvSettingsModulePrivate::formatHddFinished(const QString &text)
{
    model->setInternalDriveStatus(QString());
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notice = new OrvNotification(tr("FORMAT_HDD_HEADER"), text, OrvNotification::Highest);
    notice->addAction(settingsDeviceButton("CLOSE"), QString(), true);
    engine->addNotification(notice);
}

void OrvSettingsModulePrivate::notificateFactorySettings()
{
    addConfirmNotification(QStringLiteral("SETUP_FACTORY_SETTINGS_HEADER"), QStringLiteral("SETUP_FACTORY_SETTINGS_TEXT"),
                           QString(), "setFactorySettings");
}

void OrvSettingsModule::setFactorySettings()
{
    // The reset wipes every setting of every profile: the master decides.
    if (!d->confirmMasterPinForDeviceReset())
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << " start setup";
    if (OrvStb *stb = OrvStb::instance())
        stb->resetSettings();
    Q_EMIT requestAction(QStringLiteral("rebootBox?"));
}
