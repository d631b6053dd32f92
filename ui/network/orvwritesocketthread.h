#ifndef ORVWRITESOCKETTHREAD_H
#define ORVWRITESOCKETTHREAD_H

#include <QtCore/QThread>

#include <memory>

class OrvWriteSocketThreadPrivate;

// Sends one local file over an FTP data connection from its own thread.
// connectToHost() starts a run: the writer opens the file, connects (blocking
// waits, up to 30 s in application fast time) and then holds until
// writeFile() lets it send or terminateWrite() stops it. A request made
// before the writer reaches its hold is kept, never lost.
//
// Every run ends with writeDone(result), emitted from the writer's thread;
// the result is one of Result. Progress comes about 300 times per file at
// most, as (bytes sent including the start position, file size).
class OrvWriteSocketThread : public QThread
{
    Q_OBJECT
public:
    enum Result {
        Written = 0,      // the whole file was sent, or stopped before sending
        NotConnected = 1, // the data connection was not made
        Aborted = 2,      // stopped while sending
        WriteFailed = 3   // a read or write failed, stalled, or the sizes differ
    };

    explicit OrvWriteSocketThread(QObject *parent = nullptr);
    ~OrvWriteSocketThread() override;

    void connectToHost(const QString &host, quint16 port);
    void setFileName(const QString &fileName);
    void setStartPosition(qint64 position);

    void writeFile();
    // Stops a running writer and returns when its thread has ended, running
    // a local event loop (no user input) meanwhile.
    void terminateWrite();
    bool hasError() const;

Q_SIGNALS:
    void writeDone(int error);
    void dataTransferProgress(qint64 done, qint64 total);

protected:
    void run() override;

private:
    std::unique_ptr<OrvWriteSocketThreadPrivate> d;
};

#endif // ORVWRITESOCKETTHREAD_H
