#ifndef ZU_STBPREAUTHORIZATION_H
#define ZU_STBPREAUTHORIZATION_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"
#include "platform/typed/sdppreauthorizationconfig.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <memory>

namespace Sdp {
class BackendGateway;
}

namespace Zu {

// Loads the box's pre-authorization configuration from the address the
// starter gives, trying again after a network error while attempts are
// left, and hands the last result to the starter through finished(). It
// judges nothing itself. GUI thread only.
class StbPreauthorization : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    explicit StbPreauthorization(QObject *parent = nullptr);
    // The gateway is not owned; null sends nothing.
    StbPreauthorization(Sdp::BackendGateway *gateway, QObject *parent = nullptr);
    ~StbPreauthorization() override;

    void setUrl(const QUrl &url);
    void setAttemptCount(unsigned int count);
    void setAttemptInterval(int ms);
    Sdp::PreauthorizationConfig preauthConfig() const;

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

Q_SIGNALS:
    // The last load's result; valid only during the signal.
    void finished(Orv::AsyncTaskResult *result);

private Q_SLOTS:
    void loadPreauthConfig();

private:
    QUrl m_url;
    int m_attemptsMade = 0;
    unsigned int m_attemptCount = 1;
    QTimer m_retryTimer;
    Sdp::PreauthorizationConfig m_config;
    // The load reads into its own record, which it keeps alive even when
    // the operation goes first; the answer is copied over on arrival.
    std::shared_ptr<Sdp::PreauthorizationConfig> m_loading;
    Sdp::BackendGateway *m_gateway;
};

} // namespace Zu

#endif // ZU_STBPREAUTHORIZATION_H
