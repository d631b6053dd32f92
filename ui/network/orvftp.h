#ifndef ORVFTP_H
#define ORVFTP_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvFtpPrivate;

// Uploads one local file to an FTP server, optionally continuing a partial
// upload the server already holds (SIZE, then REST). The control connection
// runs on the calling (GUI) thread; the file goes over a passive-mode data
// connection from an OrvWriteSocketThread, which always connects to the
// control connection's peer, whatever address the PASV answer names.
//
// Every put() ends in exactly one done(bool) (true on failure, lastError()
// says why), unless terminate() stopped it, which reports nothing. A reply
// 550 starts the upload over, without resume, 1 s later; a put makes at most
// three attempts. The control connection is guarded by a 120 s time-out
// re-armed on every command and at the end of the data transfer; the data
// connection by 30 s waits. Both go through the application's fast time.
class OrvFtp : public QObject
{
    Q_OBJECT
public:
    explicit OrvFtp(QObject *parent = nullptr);
    ~OrvFtp() override;

    void connectToHost(const QString &host, quint16 port);
    // The password is kept in memory only and never logged.
    void login(const QString &user, const QString &password);
    // A remote name holding CR, LF or NUL is refused: done(true) follows
    // from the event loop and nothing is sent.
    void put(const QString &fileName, const QString &remoteFile, bool resume);
    // Stops the upload, its writer and its control connection; no done().
    void terminate();

    QString lastError() const;

Q_SIGNALS:
    void done(bool error);
    void dataTransferProgress(qint64 done, qint64 total);

private Q_SLOTS:
    void putWithResume(const QString &fileName = QString(), const QString &remoteFile = QString());
    void ftpDone(bool error);
    void onTimeoutConnectionCommand();
    void commandReply(int replyCode, const QString &detail);
    void socketWriteStatus(int error);

private:
    Q_DECLARE_PRIVATE(OrvFtp)
    std::unique_ptr<OrvFtpPrivate> d_ptr;
};

#endif // ORVFTP_H
