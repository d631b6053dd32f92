#ifndef VESKDATALOADINGTASK_H
#define VESKDATALOADINGTASK_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class QIODevice;

namespace vesk {

class AbstractDataParser;

// One task of the mapped data loader: addresses loaded one after another,
// each answer handed to the parser; or a callback run in turn. Its result
// is notified once, when the last address has been handled.
class DataLoadingTask
{
public:
    enum Operation {
        Get = 0,
        Post = 1
    };
    enum ConnectionId {
        PlatformConnection = 0,
        InternetConnection = 1
    };

    class FinishedListener
    {
    public:
        virtual ~FinishedListener() = default;
        virtual void onLoadingFinished(void *data) = 0;
    };

    DataLoadingTask();
    explicit DataLoadingTask(AbstractDataParser *parser);
    DataLoadingTask(const QUrl &url, AbstractDataParser *parser);
    // A copy never owns the parser or the result's listener: those stay
    // with the task they were given to.
    DataLoadingTask(const DataLoadingTask &other);
    DataLoadingTask &operator=(const DataLoadingTask &other) = delete;
    virtual ~DataLoadingTask();

    void addUrl(const QUrl &url);
    QUrl firstUrl() const;
    void removeFirstUrl();
    bool isFinished() const { return m_urls.isEmpty(); }
    QList<QUrl> urls() const { return m_urls; }

    AbstractDataParser *parser() const { return m_parser; }
    void setParser(AbstractDataParser *parser);
    void ownParser(AbstractDataParser *parser);
    bool ownsParser() const { return m_ownsParser; }

    Operation operation() const { return m_operation; }
    void setOperation(Operation operation) { m_operation = operation; }
    ConnectionId connectionId() const { return m_connectionId; }
    void setConnectionId(ConnectionId id) { m_connectionId = id; }

    void setFinishedListener(FinishedListener *listener);
    void setFinishedListener(FinishedListener *listener, void *data);

    DataLoadingTask *addParam(const QByteArray &name, const QVariant &value);
    QVariant param(const QByteArray &name) const;

    void setCallback(const OrvCallback &callback);
    bool invokeCallback();
    Orv::AsyncTaskResult *asyncTaskResult() { return &m_result; }

    bool isLoadingTask() const { return m_parser && !m_urls.isEmpty(); }
    bool isInvokableTask() const { return !m_parser && m_callback.isValid(); }
    bool isValid() const { return isLoadingTask() || isInvokableTask(); }

    virtual bool read(QIODevice *device, const QUrl &url);
    virtual void onFinished();
    void notifyFinished();

    // A heap copy of this task, of its own class.
    virtual DataLoadingTask *clone() const;

private:
    QList<QUrl> m_urls;
    AbstractDataParser *m_parser = nullptr;
    Operation m_operation = Get;
    ConnectionId m_connectionId = PlatformConnection;
    FinishedListener *m_finishedListener = nullptr;
    void *m_finishedListenerData = nullptr;
    QMap<QByteArray, QVariant> m_params;
    Orv::AsyncTaskResult m_result;
    bool m_ownsParser = false;
    OrvCallback m_callback;
};

} // namespace vesk

#endif // VESKDATALOADINGTASK_H
