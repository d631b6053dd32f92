#ifndef UGCPLATFORMDOUBLE_H
#define UGCPLATFORMDOUBLE_H

#include "social/orvugcplatform.h"

#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "orvtesthttpserver.h"
#include "platform/client/orvsdptaskcommand.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <functional>

// The platform of the upload module as a test sets it up: commands answered
// by a handler (code 0 unless it sets another), services fetched from a
// loopback HTTP server; every request is recorded.
class UgcPlatformDouble : public OrvUgcPlatform
{
public:
    using Handler = std::function<int(const QString &request, QList<OrvDataStorageItem> *rows)>;

    OrvTestHttpServer server;
    QNetworkAccessManager manager;
    QStringList requests;
    Handler handler;
    int errorCode = 0;
    QString errorMessage;
    int quotaReloads = 0;
    QList<OrvDataStorageItem> quotaRows;
    QStringList tasks;
    // Shared by reference count with the rows; the double keeps one.
    OrvWhiteListDataSchema *rowSchema = new OrvWhiteListDataSchema(
        {QStringLiteral("videoServer"), QStringLiteral("ugcId"), QStringLiteral("internalFileName"), QStringLiteral("quota")});

    UgcPlatformDouble()
    {
        rowSchema->ref();
        server.listen();
    }
    ~UgcPlatformDouble() override
    {
        quotaRows.clear();
        OrvDataSchema::release(rowSchema);
    }

    OrvDataStorageItem row(const QString &server, const QString &id, const QString &remote)
    {
        OrvDataStorageItem item(rowSchema);
        item.insert("videoServer", server);
        item.insert("ugcId", id);
        item.insert("internalFileName", remote);
        return item;
    }

    bool execCommand(const QString &request, QList<OrvDataStorageItem> *rows, bool) override
    {
        requests << request;
        QList<OrvDataStorageItem> answer;
        errorCode = handler ? handler(request, &answer) : 0;
        errorMessage = errorCode ? QStringLiteral("refused %1").arg(errorCode) : QString();
        if (rows)
            *rows = answer;
        return errorCode == 0;
    }
    int lastErrorCode() const override { return errorCode; }
    QString lastErrorMessage() const override { return errorMessage; }
    QNetworkReply *execService(const QString &request) override
    {
        requests << request;
        return manager.get(QNetworkRequest(server.url(QLatin1Char('/') + request)));
    }
    void reloadQuota() override { ++quotaReloads; }
    void updateQuota(const OrvDataStorageItem &row) override { quotaRows << row; }
    QString locationId() const override { return QStringLiteral("77"); }
    QString accountNumber() const override { return QStringLiteral("A-1"); }
    QString deviceUid() const override { return QStringLiteral("00:1A:2B"); }
    void addTask(OrvSDPTaskCommand *command, const QString &settingName) override
    {
        tasks << settingName;
        delete command;
    }
};

#endif // UGCPLATFORMDOUBLE_H
