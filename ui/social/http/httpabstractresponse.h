#ifndef HTTPABSTRACTRESPONSE_H
#define HTTPABSTRACTRESPONSE_H

#include "social/http/httprequest.h"

#include <QtCore/QObject>

class QIODevice;

namespace Http {

// One exchange, owned by the client that made it until the caller deletes
// it. finished() comes from the event loop, never from inside the client's
// get() or post(); the caller reads the outcome there and deletes the
// response. An HTTP error status is not an error: hasError() is about the
// transfer only, the status comes from httpStatusCode().
class AbstractResponse : public QObject
{
    Q_OBJECT
public:
    enum State {
        NotStarted = 0,
        Running = 1,
        Finished = 2,
        Aborted = 3
    };

    AbstractResponse(Method method, const Request &request, QObject *parent);

    Method method() const { return m_method; }
    Request request() const { return m_request; }
    State state() const { return m_state; }
    QByteArray methodString() const { return methodToString(m_method); }
    bool hasError() const { return errorCode() != 0; }

    virtual QUrl url() const = 0;
    virtual int errorCode() const = 0;
    virtual QString errorString() const = 0;
    virtual int httpStatusCode() const = 0;
    virtual HeaderList headers() const;
    virtual QByteArray header(const QByteArray &name) const;
    virtual QIODevice *ioDevice() = 0;
    virtual QByteArray readAll() = 0;
    virtual void abort();

Q_SIGNALS:
    void finished(Http::AbstractResponse *response);

protected Q_SLOTS:
    // Running becomes Finished; any other state stays. Emits finished().
    void emitFinished();

protected:
    void setState(State state) { m_state = state; }

private:
    Method m_method;
    Request m_request;
    State m_state = NotStarted;
};

} // namespace Http

#endif // HTTPABSTRACTRESPONSE_H
