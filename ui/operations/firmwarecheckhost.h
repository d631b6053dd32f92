#ifndef ZU_FIRMWARECHECKHOST_H
#define ZU_FIRMWARECHECKHOST_H

#include "infrastructure/helpers/orvnotification.h"

#include <QtCore/QString>

#include <functional>

class QHostInfo;
class QObject;
class OrvNetworkTester;

namespace Zu {

// What the start-up firmware check asks of the program: texts in one
// dialog, the network settings module, the busy indicator, a restart of
// the program and a reboot of the device. The program's host forwards to
// the notification controller, the application controller and the device;
// tests hand in a recording double so nothing reboots.
class FirmwareCheckHost
{
public:
    virtual ~FirmwareCheckHost();

    // Shows the record in the dialog of that id, in place of its text.
    virtual void showText(const QString &dialogId, const OrvNotificationPtr &notification) = 0;
    virtual void removeText(const QString &dialogId) = 0;
    virtual void openNetworkSettings() = 0;
    virtual void closeNetworkSettings() = 0;
    virtual void enterBusyState() = 0;
    virtual void leaveBusyState() = 0;
    virtual void restartApplication() = 0;
    // Called only once a downloaded image verified and is waiting.
    virtual void rebootStb() = 0;
    // The source of networkMediaChanged(int,int); null when there is none.
    virtual OrvNetworkTester *networkTester() const = 0;
    // Starts a host lookup whose answer reaches done on the GUI thread
    // unless context is gone; QHostInfo::lookupHost unless overridden.
    virtual void lookupHost(const QString &host, QObject *context, const std::function<void(const QHostInfo &)> &done);
};

// The program's host: texts through the installed notification controller,
// modules and restart through the application controller, the reboot
// through the device, the busy indicator through the shell.
class AppFirmwareCheckHost : public FirmwareCheckHost
{
public:
    explicit AppFirmwareCheckHost(OrvNetworkTester *tester);

    void showText(const QString &dialogId, const OrvNotificationPtr &notification) override;
    void removeText(const QString &dialogId) override;
    void openNetworkSettings() override;
    void closeNetworkSettings() override;
    void enterBusyState() override;
    void leaveBusyState() override;
    void restartApplication() override;
    void rebootStb() override;
    OrvNetworkTester *networkTester() const override { return m_tester; }

private:
    OrvNetworkTester *m_tester;
};

} // namespace Zu

#endif // ZU_FIRMWARECHECKHOST_H
