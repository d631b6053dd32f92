#include "account/orvsdpremotedevices.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpnotificationcontroller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {
const char DevicesRequest[] = "ServiceAccountExtended/get_acc_devices?serviceAccountNumber=%1";
const char UnlinkRequest[] = "ServiceAccountExtended/unlink_uid?uid=%1&mac-address=%2";
const char PairCodeRequest[] = "ServiceAccountExtended/generate_password?mac-address=%1";
const char MultiScreenRequest[] = "ServiceAccountExtended/set_multiscreen?uid=%1&multiscreen=%2";
const int DefaultKeypressTimeoutMs = 1000;

bool flagFromText(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// The codes the remote control's keys produce; a paired device may send
// nothing else (the remote-type announcements above them stay out).
const QSet<int> &remoteControlKeys()
{
    static const QSet<int> keys = [] {
        QSet<int> set{Qt::Key_Standby,
                      Qt::Key_Menu,
                      Qt::Key_Return,
                      Qt::Key_Enter,
                      Qt::Key_PageUp,
                      Qt::Key_PageDown,
                      Qt::Key_MediaLast,
                      Qt::Key_MediaPrevious,
                      Qt::Key_Back,
                      Qt::Key_MediaStop,
                      Qt::Key_MediaPlay,
                      Qt::Key_Pause,
                      Qt::Key_Forward,
                      Qt::Key_MediaNext,
                      Qt::Key_MediaRecord,
                      Qt::Key_Left,
                      Qt::Key_Up,
                      Qt::Key_Down,
                      Qt::Key_Right,
                      Qt::Key_VolumeUp,
                      Qt::Key_VolumeDown,
                      Qt::Key_VolumeMute,
                      Qt::Key_Context1,
                      Qt::Key_Context2,
                      Qt::Key_Context3,
                      Qt::Key_Context4,
                      Qt::Key_Search,
                      Qt::Key_Home,
                      Qt::Key_Favorites,
                      Qt::Key_Stop,
                      Qt::Key_Backspace,
                      Qt::Key_Escape,
                      Qt::Key_Plus,
                      Qt::Key_Minus,
                      Qt::Key_multiply,
                      Qt::Key_Bar,
                      Qt::Key_F1,
                      Qt::Key_F2,
                      Qt::Key_F3,
                      Qt::Key_F4,
                      Qt::Key_D,
                      Qt::Key_F,
                      Qt::Key_I,
                      Qt::Key_R,
                      Qt::Key_G,
                      Qt::Key_Y,
                      Qt::Key_B};
        for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
            set.insert(key);
        // The system's own key codes.
        for (int key = Orv::Key_MediaPlayPause; key <= Orv::Key_MediaPlayPause + 0x21; ++key)
            set.insert(key);
        return set;
    }();
    return keys;
}
} // namespace

class OrvSDPRemoteDevicesPrivate
{
public:
    QPointer<OrvSDP> client;
    OrvSDPNotificationController remoteActionController;
    OrvDataStorage devices{new OrvWhiteListDataSchema(
        {QStringLiteral("uid"), QStringLiteral("deviceType"), QStringLiteral("password"), QStringLiteral("multiscreen : bool")})};
    OrvDataStorageLoader *loader = nullptr;
    QPointer<QObject> appWindow;
    int lastPressedKey = -1;
    int repeatingKey = -1;
    QTimer repeatTimer;
    QTimer keypressTimeoutTimer;
    // Ends a repetition the devices stopped talking about.
    QTimer repeatLimitTimer;

    QObject *receiver() const
    {
        QObject *focus = QApplication::focusWidget();
        return focus ? focus : appWindow.data();
    }
};

OrvSDPRemoteDevices::OrvSDPRemoteDevices(OrvSDP *client, QObject *parent)
    : OrvSdpRemoteActions(parent)
    , d(new OrvSDPRemoteDevicesPrivate)
{
    d->client = client;
    d->remoteActionController.setNetworkManagerName(QStringLiteral("RemoteActionController"));
    d->remoteActionController.setSecretChannels(true);
    connect(&d->remoteActionController, &OrvSDPNotificationController::notificationRecieved, this,
            &OrvSDPRemoteDevices::onRemoteAction);
    d->devices.createIndexForKey("uid");
    d->loader = new OrvDataStorageLoader(&d->devices);
    d->loader->setParent(this);
    d->loader->setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvSDPRemoteDevices::devicesLoaded);

    d->repeatTimer.setInterval(RepeatIntervalMs);
    connect(&d->repeatTimer, &QTimer::timeout, this, &OrvSDPRemoteDevices::repeatKeyPress);
    d->keypressTimeoutTimer.setSingleShot(true);
    const int timeout =
        OrvConfig::instance()
            ? OrvConfig::instance()
                  ->value(QStringLiteral("Debug"), QStringLiteral("keypressTimeoutForRemoteDevices"), DefaultKeypressTimeoutMs)
                  .toInt()
            : DefaultKeypressTimeoutMs;
    d->keypressTimeoutTimer.setInterval(timeout);
    connect(&d->keypressTimeoutTimer, &QTimer::timeout, this, &OrvSDPRemoteDevices::keypressFinished);
    d->repeatLimitTimer.setSingleShot(true);
    connect(&d->repeatLimitTimer, &QTimer::timeout, this, [this] {
        if (d->repeatingKey >= 0) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Remote key repetition ended: no action from the devices";
            keypressFinished();
        }
    });
}

OrvSDPRemoteDevices::~OrvSDPRemoteDevices()
{
    // The loader lets go of the storage as it goes, so it goes first.
    delete d->loader;
}

QList<OrvDataStorageItem> OrvSDPRemoteDevices::devicesList() const
{
    return d->devices.selectData();
}

QString OrvSDPRemoteDevices::generatePairDevicesPassword(PairCodeResult *result)
{
    QList<OrvDataStorageItem> rows;
    const bool ok = d->client
                    && d->client->execCommandBlockInput(
                        OrvSDPAPI::fillRequest(QString::fromLatin1(PairCodeRequest), {OrvSDPAPI::myDeviceUID()}), &rows);
    const bool found = ok && !rows.isEmpty() && rows.first().contains("password");
    if (result)
        *result = found ? Success : Failure;
    return found ? rows.first().valueAsString("password") : QString();
}

bool OrvSDPRemoteDevices::setMultiScreenFlag(const QString &uid, bool on)
{
    const bool ok = d->client
                    && d->client->execCommand(OrvSDPAPI::fillRequest(QString::fromLatin1(MultiScreenRequest),
                                                                     {uid, on ? QStringLiteral("1") : QStringLiteral("0")}));
    if (!ok)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Can't setup MultiScreen flag for uid: " << uid;
    return ok;
}

bool OrvSDPRemoteDevices::isRemoteControlKey(int key)
{
    return remoteControlKeys().contains(key);
}

void OrvSDPRemoteDevices::postKeyPressEvent(int key, bool autoRepeat)
{
    QObject *receiver = d->receiver();
    d->lastPressedKey = key;
    if (receiver)
        QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat, 1));
    d->keypressTimeoutTimer.start();
}

void OrvSDPRemoteDevices::postKeyReleaseEvent()
{
    if (d->lastPressedKey < 0)
        return;
    if (QObject *receiver = d->receiver())
        QCoreApplication::postEvent(receiver,
                                    new QKeyEvent(QEvent::KeyRelease, d->lastPressedKey, Qt::NoModifier, QString(), false, 1));
    d->lastPressedKey = -1;
}

void OrvSDPRemoteDevices::updateKeyPressRepeating(int key, bool active)
{
    if (!active) {
        keypressFinished();
        return;
    }
    if (d->repeatTimer.isActive() && key == d->repeatingKey)
        return;
    postKeyReleaseEvent();
    d->repeatingKey = key;
    d->repeatTimer.start();
}

void OrvSDPRemoteDevices::repeatKeyPress()
{
    postKeyPressEvent(d->repeatingKey, true);
}

void OrvSDPRemoteDevices::keypressFinished()
{
    d->repeatTimer.stop();
    d->keypressTimeoutTimer.stop();
    d->repeatLimitTimer.stop();
    postKeyReleaseEvent();
    d->repeatingKey = -1;
}

void OrvSDPRemoteDevices::onRemoteAction(const QString &action)
{
    const QUrl url(action.trimmed());
    if (url.path() != QLatin1String("keyPress")) {
        Q_EMIT remoteAction(action);
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvSDPRemoteDevices::onRemoteAction(const QString&)" << action;
    const QUrlQuery query(url);
    const int keyCode = query.queryItemValue(QStringLiteral("keyCode")).toInt();
    const bool hasActive = query.hasQueryItem(QStringLiteral("active"));
    const bool active = flagFromText(query.queryItemValue(QStringLiteral("active")));
    // Stopping needs no valid key: any "active" false ends the repetition.
    if (!isRemoteControlKey(keyCode) && !(hasActive && !active)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Dropped a remote key code not on the remote control:" << keyCode;
        return;
    }
    d->repeatLimitTimer.start(orv_applyFastTimeMultiplyer(ContinuousRepeatLimitMs));
    if (hasActive)
        updateKeyPressRepeating(keyCode, active);
    else
        postKeyPressEvent(keyCode, flagFromText(query.queryItemValue(QStringLiteral("repeat"))));
}

void OrvSDPRemoteDevices::loadRemoteDevicesList()
{
    if (!d->client)
        return;
    d->loader->loadFromReply(d->client->execService(
        OrvSDPAPI::fillRequest(QString::fromLatin1(DevicesRequest), {d->client->account().serviceAccountNumber})));
}

void OrvSDPRemoteDevices::devicesLoaded()
{
    clearRemoteAdditionalChannels();
    int channels = 0;
    for (const OrvDataStorageItem &device : d->devices.selectData()) {
        if (device.valueAsString("uid").isEmpty())
            continue;
        setupRemoteActionsKey(device.valueAsString("password"));
        ++channels;
    }
    // The channel keys are secrets of the devices: only their number is told.
    OrvLogMessage(OrvLog::Info, OrvLog::Network) << "Remote devices loaded, channels:" << channels;
    Q_EMIT remoteDevicesLoaded();
}

bool OrvSDPRemoteDevices::unlinkRemoteDevice(const QString &deviceUid)
{
    if (!d->client
        || !d->client->execCommand(
            OrvSDPAPI::fillRequest(QString::fromLatin1(UnlinkRequest), {deviceUid, OrvSDPAPI::myDeviceUID()})))
        return false;
    QStringList keys;
    for (const OrvDataStorageItem &device : d->devices.selectData(QStringLiteral("uid = %1"), QVariant(deviceUid)))
        keys << device.valueAsString("password");
    d->devices.remove(QStringLiteral("uid = %1"), QVariant(deviceUid));
    for (const QString &key : keys)
        d->remoteActionController.removeAdditionalChannel(key);
    return true;
}

OrvSDPNotificationController *OrvSDPRemoteDevices::remoteActionController() const
{
    return &d->remoteActionController;
}

void OrvSDPRemoteDevices::setupConnection(const OrvSDPConnectionSettings &settings)
{
    d->remoteActionController.setupConnection(settings);
}

void OrvSDPRemoteDevices::setCometServerUrl(const QString &url)
{
    d->remoteActionController.setCometServerUrl(url);
}

void OrvSDPRemoteDevices::setCometServerPort(int port)
{
    d->remoteActionController.setCometServerPort(port);
}

void OrvSDPRemoteDevices::setLongPollingTimeout(int seconds)
{
    d->remoteActionController.setLongPollingTimeout(seconds);
}

void OrvSDPRemoteDevices::startRemoteActionListening()
{
    d->remoteActionController.start();
}

void OrvSDPRemoteDevices::setupRemoteActionsKey(const QString &key)
{
    d->remoteActionController.addAdditionalChannel(key);
}

void OrvSDPRemoteDevices::clearRemoteAdditionalChannels()
{
    d->remoteActionController.clearAdditionalChannels();
}

void OrvSDPRemoteDevices::setAppWindow(QObject *window)
{
    d->appWindow = window;
}

#include "moc_orvsdpremotedevices.cpp"
