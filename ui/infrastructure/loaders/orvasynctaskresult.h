#ifndef ORVASYNCTASKRESULT_H
#define ORVASYNCTASKRESULT_H

#include "infrastructure/loaders/veskslotinvoker.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QNetworkReply;
class QObject;

namespace Orv {

// The outcome of an asynchronous operation, told to one listener by
// notifyReady(). then() chains finished, error and success slots.
class AsyncTaskResult
{
public:
    // The values are fixed: callers test them.
    enum ErrorType {
        NoError = 0,
        NetworkError = 1,
        ParsingError = 2,
        SdpError = 3
    };

    class Listener
    {
    public:
        virtual ~Listener();
        virtual void onReady(AsyncTaskResult *result) = 0;
    };

    class SlotListener : public Listener
    {
    public:
        SlotListener();
        ~SlotListener() override;

        SlotListener *onSuccess(QObject *receiver, const char *slot);
        SlotListener *onError(QObject *receiver, const char *slot);
        SlotListener *onFinished(QObject *receiver, const char *slot);
        SlotListener *onReadyHandler(Listener *handler);
        // The next link, created on first call; told after this listener's slots.
        AsyncTaskResult *afterHandlingResult();

        void onReady(AsyncTaskResult *result) override;
        void propagateResultToNext(AsyncTaskResult *result);

    private:
        Q_DISABLE_COPY(SlotListener)
        Listener *m_readyHandler = nullptr;
        vesk::SlotInvoker m_successSlot;
        vesk::SlotInvoker m_errorSlot;
        vesk::SlotInvoker m_finishedSlot;
        AsyncTaskResult *m_next = nullptr;
    };

    AsyncTaskResult();
    // A copy refers to the same listener but never owns it, so one listener
    // is never deleted twice; a listener owned by the source is not copied.
    AsyncTaskResult(const AsyncTaskResult &other);
    AsyncTaskResult &operator=(const AsyncTaskResult &other);
    ~AsyncTaskResult();

    bool hasError() const { return m_errorType != NoError; }
    bool hasNetworkError() const { return m_errorType == NetworkError; }
    ErrorType errorType() const { return m_errorType; }
    void setErrorType(ErrorType type) { m_errorType = type; }
    int errorCode() const { return m_errorCode; }
    void setErrorCode(int code) { m_errorCode = code; }
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text) { m_errorString = text; }
    int id() const { return m_id; }
    AsyncTaskResult *setId(int id);

    Listener *listener() const { return m_listener; }
    bool ownsListener() const { return m_ownsListener; }
    AsyncTaskResult *setListener(Listener *listener);
    AsyncTaskResult *ownListener(Listener *listener);

    AsyncTaskResult *addParam(const QByteArray &name, const QVariant &value);
    QVariant param(const QByteArray &name) const;
    QMap<QByteArray, QVariant> params() const { return m_params; }

    void notifyReady();
    SlotListener *then();

private:
    void dropOwnedListener();

    ErrorType m_errorType = NoError;
    int m_errorCode = 0;
    QString m_errorString;
    Listener *m_listener = nullptr;
    bool m_ownsListener = false;
    int m_id = -1;
    QMap<QByteArray, QVariant> m_params;
};

// The second result when it is set, else the first.
AsyncTaskResult *lastResultInQueue(AsyncTaskResult *first, AsyncTaskResult *second);
// Error type 1 with the reply's error and text, when the reply failed.
void setNetworkErrorFromReply(AsyncTaskResult *result, QNetworkReply *reply);

} // namespace Orv

#endif // ORVASYNCTASKRESULT_H
