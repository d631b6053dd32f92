#ifndef ORVNETWORKCONFIGURATOR_H
#define ORVNETWORKCONFIGURATOR_H

#include "network/orvnetworksettings.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvNetworkConfiguratorImpl;
class OrvNetworkTester;

// Applies one OrvNetworkSettings record to the device and waits until the
// interface really has its addresses: it takes the interface down and up
// when the addressing mode changed, follows the device's network events and
// ends every run with finishedConfiguring(), at the latest after 30 s for
// the interface to go down, 30 s for it to come up and 15 s for the
// addresses (all through the application's fast-time multiplier).
class OrvNetworkConfigurator : public QObject
{
    Q_OBJECT
public:
    explicit OrvNetworkConfigurator(QObject *parent = nullptr);
    ~OrvNetworkConfigurator() override;

    // Not owned; may be null.
    void setNetworkTester(OrvNetworkTester *tester);
    // Starts a run with this record, abandoning the one under way.
    void setSettings(const OrvNetworkSettings &settings);
    // True from setSettings until the run is reported finished.
    bool isRunning() const;

    // The interface's record as the device has it now; an empty name means
    // the default interface.
    OrvNetworkSettings settings(const QString &iface) const;
    // Writes the record to the device (results unchecked) and emits
    // settingsApplyed().
    void applySettings(const OrvNetworkSettings &settings);

    // The state machine behind the runs (its state log and tests).
    OrvNetworkConfiguratorImpl *stateMachine() const;

Q_SIGNALS:
    void startedConfiguring();
    void finishedConfiguring();
    void settingsApplyed();

public Q_SLOTS:
    void upWiredNetwork();
    void networkEvent(const QString &ifaceName, int networkEventCode);

private Q_SLOTS:
    void sendSettingsConfigured();

private:
    Q_DISABLE_COPY(OrvNetworkConfigurator)
    friend class OrvNetworkConfiguratorImpl;
    std::unique_ptr<OrvNetworkConfiguratorImpl> d;
};

#endif // ORVNETWORKCONFIGURATOR_H
