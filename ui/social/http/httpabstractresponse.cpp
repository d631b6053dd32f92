#include "social/http/httpabstractresponse.h"

namespace Http {

AbstractResponse::AbstractResponse(Method method, const Request &request, QObject *parent)
    : QObject(parent)
    , m_method(method)
    , m_request(request)
{ }

HeaderList AbstractResponse::headers() const
{
    return HeaderList();
}

QByteArray AbstractResponse::header(const QByteArray &) const
{
    return QByteArray();
}

void AbstractResponse::abort()
{ }

void AbstractResponse::emitFinished()
{
    if (m_state == Running)
        m_state = Finished;
    Q_EMIT finished(this);
}

} // namespace Http

#include "moc_httpabstractresponse.cpp"
