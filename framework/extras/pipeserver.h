#ifndef PIPESERVER_H
#define PIPESERVER_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

// Reads a named pipe on its own thread and hands over one chunk at a time:
// onData() is emitted, and the reader waits until doContinue() is called.
// The pipe is created for the owner only and refused unless it is a FIFO of
// the effective user; the destructor removes it.
class ORVFRAMEWORK_EXPORT PipeServer : public QThread
{
    Q_OBJECT
public:
    struct Chunk
    {
        char buffer[8192];
        int size = 0;
    };

    explicit PipeServer(const char *path);
    ~PipeServer() override;

    // Creates the pipe and starts the reader; false (errno set) on failure.
    bool start();
    // The current chunk, valid between onData() and doContinue().
    QByteArray data() const;
    void doContinue();

Q_SIGNALS:
    void onData();

protected:
    void run() override;

private:
    QByteArray m_path;
    Chunk m_chunk;
    int m_fd = -1;
    int m_running = 1;
    bool m_pending = false;
    bool m_created = false;
    mutable QMutex m_mutex;
    QWaitCondition m_handover;
};

#endif // PIPESERVER_H
