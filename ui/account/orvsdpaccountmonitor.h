#ifndef ORVSDPACCOUNTMONITOR_H
#define ORVSDPACCOUNTMONITOR_H

#include "platform/client/orvsdpaccountwatcher.h"

#include <QtCore/QString>

#include <memory>

class OrvSDP;
class OrvSDPAccount;
class OrvSDPAccountMonitorPrivate;

// Polls the platform for the account's status at a long period, keeps the
// account's state and blocking reason current and announces state and
// product-offer changes. Status names other than the four known ones are
// refused with a warning, whichever way they come. A changed offer version
// is only announced when a service controller can tell the loaded one.
// The account and the client are not owned and must outlive the monitor.
// GUI thread only.
class OrvSDPAccountMonitor : public OrvSdpAccountWatcher
{
    Q_OBJECT
public:
    // The task manager takes the period as a time of day.
    static constexpr int MaxIntervalMinutes = 1439;

    OrvSDPAccountMonitor(OrvSDPAccount *account, OrvSDP *client, QObject *parent = nullptr);
    ~OrvSDPAccountMonitor() override;

    // Polls every that many minutes, the first time one period from now; a
    // later call replaces the earlier period. Periods under one minute poll
    // nothing; longer than MaxIntervalMinutes are cut to it.
    void start(int minutes) override;
    // One status check now.
    void refresh(bool force = false);
    void setState(int state) override;

public Q_SLOTS:
    void onRefreshedStorage();
    void readStorage();
    void proccessStateInfo(const QString &status);

private:
    std::unique_ptr<OrvSDPAccountMonitorPrivate> d;
};

#endif // ORVSDPACCOUNTMONITOR_H
