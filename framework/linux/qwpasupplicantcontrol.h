#ifndef QWPASUPPLICANTCONTROL_H
#define QWPASUPPLICANTCONTROL_H

#include "linux/activeconnectioninfo.h"
#include "linux/bssinfo.h"
#include "linux/configurednetwork.h"
#include "linux/wpacommand.h"
#include "linux/wpareplyparser.h"
#include "linux/wpasupplicanttypes.h"
#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QWpaSupplicantControlPrivate;

// Client of a running wpa_supplicant: two control connections (requests and
// events), the commands the Wi-Fi layer needs, their replies as records and
// the events as signals. Requests block the calling thread until the reply
// (the client's reply wait); everything runs on the owning thread.
class ORVFRAMEWORK_EXPORT QWpaSupplicantControl : public QObject
{
    Q_OBJECT
public:
    explicit QWpaSupplicantControl(QObject *parent = nullptr);
    QWpaSupplicantControl(const QString &ctrlDir, QObject *parent = nullptr);
    // As above, with another global control socket than the default one.
    QWpaSupplicantControl(const QString &ctrlDir, const QString &globalCtrlPath, QObject *parent);
    ~QWpaSupplicantControl() override;

    bool openCtrlConnection(const QString &ifname = QString());
    QByteArray ifname() const;
    QList<QByteArray> interfaces() const;

    // 0 on a reply, -2 on a time-out, -5 on another failure, -3 without a
    // connection. reply's size is the largest reply taken.
    int ctrlRequest(const WpaCommand &command, QByteArray &reply);
    // True when the reply is exactly "OK".
    bool ctrlRequest(const WpaCommand &command);

    bool ping();
    bool scan();
    QList<BssInfo> scanResults();
    BssInfo bssInfo(const QString &indexOrBssid);
    BssInfo bssInfo(int index);
    QList<ConfiguredNetwork> configuredNetworks();
    ConfiguredNetwork configuredNetwork(const QString &ssid);
    ActiveConnectionInfo activeConnectionInfo();
    int status();
    int addNetwork();
    bool hasWps();
    bool selectNetwork(int id);
    void enableNetwork(int id);
    void disableNetwork(int id);
    void disableAllNetworks();
    bool removeNetwork(int id);
    bool removeAllNetworks();
    bool setNetworkParameter(int id, const QString &name, const QString &value, bool quote);
    bool setParameter(const QString &name, const QString &value, bool quote);
    bool saveConfig();
    void disconnect();
    void reassociate();
    void reconnect();
    void reconfigure();
    void preAuth(int index);
    void sendReply(const QByteArray &field, const QByteArray &value, int id);

Q_SIGNALS:
    void scanDone();
    void connected(const ActiveConnectionInfo &info);
    void disconnected(const ActiveConnectionInfo &info);
    void connectUpdated(ConnectStatus status, const BssInfo &info);
    void requestReceived(RequestType type, int id, const QString &message);

private Q_SLOTS:
    void receiveMessages();
    void sendDisconnectSignal();

private:
    std::unique_ptr<QWpaSupplicantControlPrivate> d;
};

#endif // QWPASUPPLICANTCONTROL_H
