#ifndef ORVUGCPLATFORM_H
#define ORVUGCPLATFORM_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvSDPTaskCommand;
class QNetworkReply;

// What the user-upload module asks of the service platform: requests, the
// account, the quota and the refresh task, with the platform's signals.
// OrvUgcSdpPlatform is the program's; tests hand in doubles.
class OrvUgcPlatform : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Waits for the answer; true on code 0. rows, when given, get its rows.
    virtual bool execCommand(const QString &request, QList<OrvDataStorageItem> *rows, bool blockInput) = 0;
    virtual int lastErrorCode() const = 0;
    virtual QString lastErrorMessage() const = 0;
    // Asynchronous; the reply goes to a loader. May be null.
    virtual QNetworkReply *execService(const QString &request) = 0;
    virtual void reloadQuota() = 0;
    virtual void updateQuota(const OrvDataStorageItem &row) = 0;
    virtual QString locationId() const = 0;
    virtual QString accountNumber() const = 0;
    virtual QString deviceUid() const = 0;
    // Takes the command; the schedule comes from configuration "Server".
    virtual void addTask(OrvSDPTaskCommand *command, const QString &settingName) = 0;

Q_SIGNALS:
    void profileLoaded();
    void sdpNotification(QString text);
    // A subscription of the upload quota service changed.
    void quotaChanged();
};

#endif // ORVUGCPLATFORM_H
