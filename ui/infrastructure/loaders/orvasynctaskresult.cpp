#include "infrastructure/loaders/orvasynctaskresult.h"
#include "network/orvnetworkredaction.h"

#include <QtNetwork/QNetworkReply>

namespace Orv {

AsyncTaskResult::Listener::~Listener() = default;

AsyncTaskResult::SlotListener::SlotListener() = default;

AsyncTaskResult::SlotListener::~SlotListener()
{
    delete m_next;
}

AsyncTaskResult::SlotListener *AsyncTaskResult::SlotListener::onSuccess(QObject *receiver, const char *slot)
{
    m_successSlot = vesk::SlotInvoker(receiver, slot);
    return this;
}

AsyncTaskResult::SlotListener *AsyncTaskResult::SlotListener::onError(QObject *receiver, const char *slot)
{
    m_errorSlot = vesk::SlotInvoker(receiver, slot);
    return this;
}

AsyncTaskResult::SlotListener *AsyncTaskResult::SlotListener::onFinished(QObject *receiver, const char *slot)
{
    m_finishedSlot = vesk::SlotInvoker(receiver, slot);
    return this;
}

AsyncTaskResult::SlotListener *AsyncTaskResult::SlotListener::onReadyHandler(Listener *handler)
{
    m_readyHandler = handler;
    return this;
}

AsyncTaskResult *AsyncTaskResult::SlotListener::afterHandlingResult()
{
    if (!m_next)
        m_next = new AsyncTaskResult;
    return m_next;
}

void AsyncTaskResult::SlotListener::onReady(AsyncTaskResult *result)
{
    if (m_readyHandler)
        m_readyHandler->onReady(result);
    if (m_finishedSlot.isValid())
        m_finishedSlot.invoke();
    if (result->hasError()) {
        if (m_errorSlot.isValid()) {
            const int code = result->errorCode();
            const QString text = result->errorString();
            m_errorSlot.invoke(QGenericArgument("int", &code), QGenericArgument("QString", &text));
        }
    } else if (m_successSlot.isValid()) {
        m_successSlot.invoke();
    }
    if (m_next)
        propagateResultToNext(result);
}

void AsyncTaskResult::SlotListener::propagateResultToNext(AsyncTaskResult *result)
{
    AsyncTaskResult *next = afterHandlingResult();
    next->setErrorType(result->errorType());
    next->setErrorCode(result->errorCode());
    next->setErrorString(result->errorString());
    next->notifyReady();
}

AsyncTaskResult::AsyncTaskResult() = default;

AsyncTaskResult::AsyncTaskResult(const AsyncTaskResult &other)
    : m_errorType(other.m_errorType)
    , m_errorCode(other.m_errorCode)
    , m_errorString(other.m_errorString)
    , m_listener(other.m_ownsListener ? nullptr : other.m_listener)
    , m_ownsListener(false)
    , m_id(other.m_id)
    , m_params(other.m_params)
{ }

AsyncTaskResult &AsyncTaskResult::operator=(const AsyncTaskResult &other)
{
    if (this == &other)
        return *this;
    dropOwnedListener();
    m_errorType = other.m_errorType;
    m_errorCode = other.m_errorCode;
    m_errorString = other.m_errorString;
    m_listener = other.m_ownsListener ? nullptr : other.m_listener;
    m_ownsListener = false;
    m_id = other.m_id;
    m_params = other.m_params;
    return *this;
}

AsyncTaskResult::~AsyncTaskResult()
{
    dropOwnedListener();
}

void AsyncTaskResult::dropOwnedListener()
{
    if (m_ownsListener && m_listener) {
        Listener *listener = m_listener;
        m_listener = nullptr;
        delete listener;
    }
    m_ownsListener = false;
}

AsyncTaskResult *AsyncTaskResult::setId(int id)
{
    m_id = id;
    return this;
}

AsyncTaskResult *AsyncTaskResult::setListener(Listener *listener)
{
    m_listener = listener;
    return this;
}

AsyncTaskResult *AsyncTaskResult::ownListener(Listener *listener)
{
    // The listener replaced here is ours to delete when we owned it.
    if (m_ownsListener && m_listener && m_listener != listener)
        delete m_listener;
    m_ownsListener = true;
    m_listener = listener;
    return this;
}

AsyncTaskResult *AsyncTaskResult::addParam(const QByteArray &name, const QVariant &value)
{
    m_params.insert(name, value);
    return this;
}

QVariant AsyncTaskResult::param(const QByteArray &name) const
{
    return m_params.value(name);
}

void AsyncTaskResult::notifyReady()
{
    if (m_listener)
        m_listener->onReady(this);
}

AsyncTaskResult::SlotListener *AsyncTaskResult::then()
{
    SlotListener *listener = new SlotListener;
    ownListener(listener);
    return listener;
}

AsyncTaskResult *lastResultInQueue(AsyncTaskResult *first, AsyncTaskResult *second)
{
    return second ? second : first;
}

void setNetworkErrorFromReply(AsyncTaskResult *result, QNetworkReply *reply)
{
    if (!result || !reply || reply->error() == QNetworkReply::NoError)
        return;
    result->setErrorType(AsyncTaskResult::NetworkError);
    result->setErrorCode(int(reply->error()));
    result->setErrorString(OrvNetworkRedaction::redactedErrorString(reply));
}

} // namespace Orv
