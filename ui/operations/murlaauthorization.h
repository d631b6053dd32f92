#ifndef ZU_MURLAAUTHORIZATION_H
#define ZU_MURLAAUTHORIZATION_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvSDP;

namespace Zu {

// Binds the box to an account of the earlier video service, identified by
// an e-mail login: a warning that automatic payments and the held card
// go, the login dialog, the request and, once bound, the restart
// countdown (unless switched off). The password is never kept or logged.
// GUI thread only.
class MurlaAuthorization : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    static const char NotifyDisableAutoPaymentsNotificationId[];

    // The client is not owned; null binds nothing.
    explicit MurlaAuthorization(OrvSDP *client, QObject *parent = nullptr);
    ~MurlaAuthorization() override;

    Q_INVOKABLE void setRebootEnabled(bool enabled) { m_rebootEnabled = enabled; }
    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

    // One or more characters, "@", one or more, ".", one or more; whole.
    static bool isValidLogin(const QString &login);

protected:
    QString disableAutoPaymentsText(const QList<Orv::SdpService> &services) const;
    void notifyDisableAutoPaymentsAndDeleteCard(const QList<Orv::SdpService> &services);

private Q_SLOTS:
    void execLoginDialog();
    void bind(const QString &login, const QString &password);

private:
    QPointer<OrvSDP> m_sdp;
    bool m_rebootEnabled = true;
    bool m_busy = false;
};

} // namespace Zu

#endif // ZU_MURLAAUTHORIZATION_H
