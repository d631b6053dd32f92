#ifndef ZU_HTTPFIRMWARECHECK_H
#define ZU_HTTPFIRMWARECHECK_H

#include "operations/httpfirmwarecheckfsm.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtNetwork/QAbstractSocket>

#include <memory>

class QHostInfo;
class QSslSocket;

namespace Orv {
namespace Firmware {
class IntervalCheckerAndDownloader;
}
} // namespace Orv

namespace Zu {

class FirmwareCheckHost;

// The firmware check that may run before the first authorization: makes
// sure the device is on a network and reaches the internet, asks the
// firmware sources for a newer image, downloads it (three attempts) and
// reboots into it, or gives up and lets loading go on (newFirmwareNotFound).
// Every step is a text in the one dialog DialogID.
//
// The internet probe is a TLS handshake, with the usual peer verification,
// with the host and port of "settings.cfg" [FirmwareCheck] probeHost and
// probePort; the same host is looked up after the network came up during
// the check. The device reboots only when the checker reported a download
// as done and both the image and its flag file are in the download folder;
// the checker verifies the image's signature before it says done.
// GUI thread only.
class HttpFirmwareCheck : public QObject
{
    Q_OBJECT
public:
    static const QString DialogID;

    // The host is not owned and must outlive the check; without one the
    // program's host (AppFirmwareCheckHost without a network tester) is used.
    explicit HttpFirmwareCheck(QObject *parent = nullptr);
    HttpFirmwareCheck(FirmwareCheckHost *host, QObject *parent);
    ~HttpFirmwareCheck() override;

    void setNetworkConnected(bool connected);
    void setAutoDeleteOnFinish(bool autoDelete);
    void run();

    QString probeHost() const { return m_probeHost; }
    int probePort() const { return m_probePort; }
    // The folder the image goes to; the firmware library's folder unless set.
    void setDownloadDirPath(const QString &path);
    HttpFirmwareCheckFSM *machine() { return &m_machine; }
    Orv::Firmware::IntervalCheckerAndDownloader *firmwareChecker() const { return m_checker; }
    // The delays of the probes (5000 ms each unless set).
    void setProbeTimeouts(int internetMsecs, int dnsDelayMsecs);

Q_SIGNALS:
    void newFirmwareNotFound();

public Q_SLOTS:
    void onStateEntered(int state);
    void onStateExited(int state);
    void handleCommand(int command);
    void onNetworkMediaChanged(int media, int event);
    void onDnsResolveFinished(const QHostInfo &host);
    void onFirmwareChecked(bool newAvailable);
    void onDownloadDone(bool ok);
    void startDnsResolving();
    void onInternetConnectionChecked();
    void onInternetConnectionError(QAbstractSocket::SocketError socketError);
    void onInternetConnectionTimeout();

private:
    void showTextInDialog(const QString &text);
    bool imageIsWaiting() const;

    bool m_autoDeleteOnFinish = false;
    std::unique_ptr<FirmwareCheckHost> m_ownHost;
    FirmwareCheckHost *m_host = nullptr;
    HttpFirmwareCheckFSM m_machine;
    QSslSocket *m_probeSocket = nullptr;
    QTimer m_internetProbeTimer;
    QTimer m_dnsDelayTimer;
    Orv::Firmware::IntervalCheckerAndDownloader *m_checker = nullptr;
    int m_checkResults = 0;
    QString m_probeHost;
    int m_probePort = 443;
    QString m_downloadDirPath;
    bool m_busy = false;
    bool m_listening = false;
};

} // namespace Zu

#endif // ZU_HTTPFIRMWARECHECK_H
