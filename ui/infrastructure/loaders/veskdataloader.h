#ifndef VESKDATALOADER_H
#define VESKDATALOADER_H

#include <QtCore/QObject>

#include <memory>

class OrvCallback;
class OrvSdpTransport;

namespace vesk {

class DataLoaderPrivate;
class DataLoadingTask;

// Runs loading tasks one request at a time through the platform transport,
// hands each answer to the task's parser, and notifies a task when its last
// address has been handled. Callback tasks run when they reach the head of
// the queue.
class DataLoader : public QObject
{
    Q_OBJECT
public:
    explicit DataLoader(OrvSdpTransport *transport, QObject *parent = nullptr);
    ~DataLoader() override;

    OrvSdpTransport *sdp() const;
    void setNetworkBackend(OrvSdpTransport *transport);
    bool isLoading() const;

    // Takes ownership; an invalid task is deleted and refused.
    void add(DataLoadingTask *task);
    // Queues a copy; the caller keeps its task. A task that owns its parser
    // or creators cannot be copied and is refused.
    void add(const DataLoadingTask &task);
    void addToQueue(const OrvCallback &callback);
    void start();
    // Drops every queued task without notifying it and aborts the request.
    void clear();
    // Reads the file named by the task's first address at once.
    bool syncLoadFromFile(DataLoadingTask &task);

Q_SIGNALS:
    void finished();

public Q_SLOTS:
    void onNetworkReplyFinished();

private:
    Q_DISABLE_COPY(DataLoader)
    std::unique_ptr<DataLoaderPrivate> d;
};

} // namespace vesk

#endif // VESKDATALOADER_H
