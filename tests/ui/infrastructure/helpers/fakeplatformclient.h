#ifndef FAKEPLATFORMCLIENT_H
#define FAKEPLATFORMCLIENT_H

#include "infrastructure/helpers/orvplatformclient.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// A platform client double: a fixed account and a record of requests.
class FakePlatformClient : public OrvPlatformClient
{
public:
    FakePlatformClient() { setInstance(this); }

    QString accountNumber() const override { return number; }
    int accountState() const override { return state; }
    QNetworkReply *execService(const QString &request) override
    {
        requests << request;
        return replyFactory ? replyFactory(request) : nullptr;
    }

    QString number;
    int state = NotAuthorized;
    QStringList requests;
    QNetworkReply *(*replyFactory)(const QString &) = nullptr;
};

#endif // FAKEPLATFORMCLIENT_H
