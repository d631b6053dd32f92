#include "operations/stbpreauthorization.h"

#include "app/core/applicationcontext.h"
#include "operations/operationresultrelay_p.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"

namespace {

Sdp::BackendGateway *preauthorizationGateway()
{
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    return sdp ? sdp->gateway() : nullptr;
}

} // namespace

namespace Zu {

StbPreauthorization::StbPreauthorization(QObject *parent) : StbPreauthorization(preauthorizationGateway(), parent) { }

StbPreauthorization::StbPreauthorization(Sdp::BackendGateway *gateway, QObject *parent)
    : OperationBase(parent), m_gateway(gateway)
{
    setLogTag("STB_PREAUTHORIZATION:");
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &StbPreauthorization::loadPreauthConfig);
}

StbPreauthorization::~StbPreauthorization() = default;

void StbPreauthorization::setUrl(const QUrl &url)
{
    m_url = url;
}

void StbPreauthorization::setAttemptCount(unsigned int count)
{
    m_attemptCount = count;
}

void StbPreauthorization::setAttemptInterval(int ms)
{
    m_retryTimer.setInterval(ms);
}

Sdp::PreauthorizationConfig StbPreauthorization::preauthConfig() const
{
    return m_config;
}

void StbPreauthorization::run()
{
    m_retryTimer.stop();
    m_attemptsMade = 0;
    loadPreauthConfig();
}

void StbPreauthorization::loadPreauthConfig()
{
    ++m_attemptsMade;
    if (!m_gateway) {
        warn() << "no platform gateway: configuration not loaded";
        return;
    }
    m_loading = std::make_shared<Sdp::PreauthorizationConfig>();
    OperationResultRelay::listen(m_gateway->loadPreauthorizationConfig(m_url, m_loading.get()), this, this, m_loading);
}

void StbPreauthorization::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasNetworkError() && m_attemptsMade < int(m_attemptCount)) {
        warn() << "attempt" << m_attemptsMade << "failed with a network error, trying again in" << m_retryTimer.interval()
               << "ms";
        m_retryTimer.start();
        return;
    }
    if (m_loading && !result->hasError())
        m_config = *m_loading;
    m_loading.reset();
    info() << QLatin1Char('"') + m_config.toString() + QLatin1Char('"');
    Q_EMIT finished(result);
}

} // namespace Zu

#include "moc_stbpreauthorization.cpp"
