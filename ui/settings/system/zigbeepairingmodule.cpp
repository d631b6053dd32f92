#include "settings/system/zigbeepairingmodule.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "sdk/orvzigbeeremote.h"
#include "settings/system/zigbeepairingwindow.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace Zu {

class ZigbeePairingModulePrivate
{
public:
    ZigbeePairingModule *module;
    QPointer<ZigbeePairingWindow> window;
    OrvZigbeeRemote *remote = OrvZigbeeRemote::instance();
    QVector<int> expectedKeys{-1, -1, -1};
    QTimer closeTimer;
};

ZigbeePairingModule::ZigbeePairingModule(QObject *parent) : OrvApplicationModule(parent), d(new ZigbeePairingModulePrivate)
{
    setLogTag("ZIGBEE_PAIRING");
    d->module = this;
    d->closeTimer.setInterval(CloseDelay);
    d->closeTimer.setSingleShot(true);
    connect(&d->closeTimer, &QTimer::timeout, this, &OrvApplicationModule::exit);
    setBlackoutEnabled(true);
    ZigbeePairingAccess::setInstance(this);
}

ZigbeePairingModule::~ZigbeePairingModule()
{
    if (ZigbeePairingAccess::instance() == this)
        ZigbeePairingAccess::setInstance(nullptr);
}

void ZigbeePairingModule::setInitialKeys(int key1, int key2, int key3)
{
    d->expectedKeys = {key1, key2, key3};
    if (d->window)
        d->window->showDigits(d->expectedKeys);
}

QVector<int> ZigbeePairingModule::expectedKeys() const
{
    return d->expectedKeys;
}

ZigbeePairingWindow *ZigbeePairingModule::window() const
{
    return d->window;
}

const QTimer *ZigbeePairingModule::closeTimer() const
{
    return &d->closeTimer;
}

void ZigbeePairingModule::updateKeys(int key1, int key2, int key3)
{
    const int received[] = {key1, key2, key3};
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (received[i] == d->expectedKeys.at(i))
            ++count;
    }
    if (d->window)
        d->window->showMatch(count);
}

void ZigbeePairingModule::updatePairingStatus(bool ok)
{
    if (d->window)
        d->window->setDescription(ok ? tr("REMOTE_PAIRING_OK_MSG") : tr("REMOTE_PAIRING_FAIL_MSG"));
    d->closeTimer.start();
}

void ZigbeePairingModule::onInitView(QWidget *parent)
{
    auto *window = new ZigbeePairingWindow(parent);
    d->window = window;
    setCustomAlignment(window, Qt::AlignCenter);
    setFocusInSubWindow(window);
    setView(window);
    window->showDigits(d->expectedKeys);
}

void ZigbeePairingModule::onActivate()
{
    d->closeTimer.stop();
    // Unique: an activation that follows a suspension does not listen twice.
    connect(d->remote, &OrvZigbeeRemote::pairingUpdated, this, &ZigbeePairingModule::updateKeys, Qt::UniqueConnection);
    connect(d->remote, &OrvZigbeeRemote::pairingCompleted, this, &ZigbeePairingModule::updatePairingStatus,
            Qt::UniqueConnection);
    if (d->window) {
        d->window->setHeader(tr("REMOTE_KEYS_HEADER_MSG"));
        d->window->setDescription(tr("REMOTE_KEYS_INPUT_MSG"));
        d->window->showDigits(d->expectedKeys);
    }
}

void ZigbeePairingModule::onDeactivate()
{
    disconnect(d->remote, nullptr, this, nullptr);
}

} // namespace Zu

#include "moc_zigbeepairingmodule.cpp"
