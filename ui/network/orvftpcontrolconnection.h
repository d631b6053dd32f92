#ifndef ORVFTPCONTROLCONNECTION_H
#define ORVFTPCONTROLCONNECTION_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QHostAddress;
class OrvFtpControlConnectionPrivate;

// The control connection of an FTP client, on one QTcpSocket of the calling
// thread. Commands are queued and run one at a time, the next one after the
// final reply of the previous: connecting (up to the 220 greeting), logging
// in (USER, PASS) and raw command lines.
//
// rawCommandReply() comes for every reply to a raw command, 1xx included;
// a raw command never fails by its reply code, the caller reads it.
// done(false) comes when the queue has run empty, done(true) when a
// connection, greeting or login step failed (errorString() says why) or
// abort() ended pending commands; the queue is then cleared.
class OrvFtpControlConnection : public QObject
{
    Q_OBJECT
public:
    explicit OrvFtpControlConnection(QObject *parent = nullptr);
    ~OrvFtpControlConnection() override;

    void connectToHost(const QString &host, quint16 port);
    // The password is sent, never logged.
    void login(const QString &user, const QString &password);
    // One command line; a trailing CRLF is optional. A line (or a user name
    // or password) holding CR, LF or NUL elsewhere fails in its turn, with
    // done(true), and nothing of it is sent.
    void rawCommand(const QString &command);

    QHostAddress peerAddress() const;
    QString errorString() const;
    bool hasPendingCommands() const;

public Q_SLOTS:
    // Drops the queue and closes the connection; done(true) follows at once
    // when commands were pending.
    void abort();

Q_SIGNALS:
    void rawCommandReply(int replyCode, const QString &detail);
    void done(bool error);

private:
    Q_DECLARE_PRIVATE(OrvFtpControlConnection)
    std::unique_ptr<OrvFtpControlConnectionPrivate> d_ptr;
};

#endif // ORVFTPCONTROLCONNECTION_H
