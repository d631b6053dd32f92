#ifndef ORVUGCSDPPLATFORM_H
#define ORVUGCSDPPLATFORM_H

#include "social/orvugcplatform.h"

class OrvSDP;
#include "platform/client/orvsdpservicecontrollerevent.h"

// The upload module's platform over the program's platform client.
class OrvUgcSdpPlatform : public OrvUgcPlatform
{
    Q_OBJECT
public:
    explicit OrvUgcSdpPlatform(OrvSDP *sdp, QObject *parent = nullptr);

    bool execCommand(const QString &request, QList<OrvDataStorageItem> *rows, bool blockInput) override;
    int lastErrorCode() const override;
    QString lastErrorMessage() const override;
    QNetworkReply *execService(const QString &request) override;
    void reloadQuota() override;
    void updateQuota(const OrvDataStorageItem &row) override;
    QString locationId() const override;
    QString accountNumber() const override;
    QString deviceUid() const override;
    void addTask(OrvSDPTaskCommand *command, const QString &settingName) override;

private Q_SLOTS:
    void onServiceChangeEvent(OrvSDPServiceControllerEvent event);

private:
    OrvSDP *m_sdp;
};

#endif // ORVUGCSDPPLATFORM_H
