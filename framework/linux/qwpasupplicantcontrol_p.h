#ifndef QWPASUPPLICANTCONTROL_P_H
#define QWPASUPPLICANTCONTROL_P_H

#include <QtCore/QByteArray>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>
#include <QtCore/QString>

class QSocketNotifier;
struct wpa_ctrl;

class QWpaSupplicantControlPrivate : public QObject
{
    Q_OBJECT
public:
    QWpaSupplicantControlPrivate(const QString &ctrlDir, const QString &globalCtrlPath);
    ~QWpaSupplicantControlPrivate() override;

    bool attachCtrlIface(const QByteArray &path, bool attach);
    void detachCtrlIface();

    QSocketNotifier *msgNotifier = nullptr; // owned
    QFileSystemWatcher watcher;
    QString ctrlDir;
    QString globalCtrlPath;
    QByteArray ifname;
    QByteArray ctrlPath;
    wpa_ctrl *ctrlConn = nullptr;
    wpa_ctrl *monitorConn = nullptr;
    QString lastBssid;

public Q_SLOTS:
    void ctrlIfaceChanged(const QString &path);
};

#endif // QWPASUPPLICANTCONTROL_P_H
