#include "network/orvftpcontrolconnection.h"

#include "core/orvlogmessage.h"
#include "network/orvftpreplyparser.h"

#include <QtCore/QPointer>
#include <QtCore/QQueue>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>

namespace {

struct Command
{
    enum Kind { Connect, Login, Raw, Refused };
    Kind kind;
    QString host;     // Connect
    quint16 port = 0; // Connect
    QString user;     // Login
    QString password; // Login
    QByteArray line;  // Raw, with CRLF
    QString error;    // Refused: why, reported in its turn
};

// Where a running command stands.
enum class Step { Idle, Connecting, Greeting, User, Pass, Raw };

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
           || text.contains(QChar(0));
}

} // namespace

class OrvFtpControlConnectionPrivate
{
public:
    explicit OrvFtpControlConnectionPrivate(OrvFtpControlConnection *q) : q_ptr(q) {}

    void schedule();
    void startNext();
    void sendLine(const QByteArray &line);
    void onReadyRead();
    void onReply(int code, const QString &detail);
    void finishCommand();
    void fail(QString error);

    OrvFtpControlConnection *q_ptr;
    QTcpSocket socket;
    OrvFtpReplyParser parser;
    QQueue<Command> queue;
    Command current;
    Step step = Step::Idle;
    bool startScheduled = false;
    bool resetting = false;
    // Bumped whenever the queue is torn down, so a handler that emitted a
    // signal can tell that the receiver ended the connection meanwhile.
    int generation = 0;
    QString error;
};

void OrvFtpControlConnectionPrivate::schedule()
{
    if (step != Step::Idle || startScheduled)
        return;
    // Started from the event loop, so a caller can queue its whole sequence
    // (and connect its slots) first.
    startScheduled = true;
    const int gen = generation;
    QTimer::singleShot(0, q_ptr, [this, gen] {
        startScheduled = false;
        if (gen == generation && step == Step::Idle)
            startNext();
    });
}

void OrvFtpControlConnectionPrivate::startNext()
{
    OrvFtpControlConnection *q = q_ptr;
    if (queue.isEmpty()) {
        step = Step::Idle;
        Q_EMIT q->done(false);
        return;
    }
    current = queue.dequeue();
    switch (current.kind) {
    case Command::Connect:
        parser.clear();
        resetting = true;
        socket.abort();
        resetting = false;
        step = Step::Connecting;
        socket.connectToHost(current.host, current.port);
        break;
    case Command::Login:
        if (socket.state() != QAbstractSocket::ConnectedState) {
            fail(OrvFtpControlConnection::tr("Not connected"));
            return;
        }
        step = Step::User;
        sendLine("USER " + current.user.toUtf8() + "\r\n");
        break;
    case Command::Raw:
        if (socket.state() != QAbstractSocket::ConnectedState) {
            fail(OrvFtpControlConnection::tr("Not connected"));
            return;
        }
        step = Step::Raw;
        sendLine(current.line);
        break;
    case Command::Refused:
        fail(current.error);
        break;
    }
}

void OrvFtpControlConnectionPrivate::sendLine(const QByteArray &line)
{
    if (line.startsWith("PASS "))
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "FTP: >> PASS (hidden)";
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "FTP: >>" << QString::fromUtf8(line).trimmed();
    socket.write(line);
}

void OrvFtpControlConnectionPrivate::onReadyRead()
{
    parser.append(socket.readAll());
    const int gen = generation;
    for (;;) {
        int code = 0;
        QString detail;
        const OrvFtpReplyParser::Status status = parser.next(&code, &detail);
        if (status == OrvFtpReplyParser::NeedMore)
            return;
        if (status == OrvFtpReplyParser::Error) {
            fail(parser.errorString());
            return;
        }
        onReply(code, detail);
        if (gen != generation)
            return;
    }
}

void OrvFtpControlConnectionPrivate::onReply(int code, const QString &detail)
{
    OrvFtpControlConnection *q = q_ptr;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "FTP: <<" << code << detail;
    const bool preliminary = code >= 100 && code < 200;
    switch (step) {
    case Step::Idle:
    case Step::Connecting:
        // Nothing was asked: an unsolicited reply, usually 421 before the
        // server closes. The close itself is handled as such.
        break;
    case Step::Greeting:
        if (preliminary)
            break;
        if (code >= 200 && code < 300)
            finishCommand();
        else
            fail(detail);
        break;
    case Step::User:
        if (preliminary)
            break;
        if (code == 331) {
            step = Step::Pass;
            sendLine("PASS " + current.password.toUtf8() + "\r\n");
        } else if (code >= 200 && code < 300) {
            finishCommand();
        } else {
            fail(detail);
        }
        break;
    case Step::Pass:
        if (preliminary)
            break;
        if (code >= 200 && code < 300)
            finishCommand();
        else
            fail(detail);
        break;
    case Step::Raw: {
        const int gen = generation;
        Q_EMIT q->rawCommandReply(code, detail);
        if (gen != generation || preliminary)
            break;
        finishCommand();
        break;
    }
    }
}

void OrvFtpControlConnectionPrivate::finishCommand()
{
    current = Command();
    step = Step::Idle;
    startNext();
}

void OrvFtpControlConnectionPrivate::fail(QString text)
{
    OrvFtpControlConnection *q = q_ptr;
    ++generation;
    error = text;
    queue.clear();
    current = Command();
    step = Step::Idle;
    socket.abort();
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "FTP: control connection failed:" << text;
    Q_EMIT q->done(true);
}

OrvFtpControlConnection::OrvFtpControlConnection(QObject *parent)
    : QObject(parent), d_ptr(new OrvFtpControlConnectionPrivate(this))
{
    Q_D(OrvFtpControlConnection);
    connect(&d->socket, &QTcpSocket::connected, this, [d] {
        if (d->step == Step::Connecting)
            d->step = Step::Greeting;
    });
    connect(&d->socket, &QTcpSocket::readyRead, this, [d] { d->onReadyRead(); });
    connect(&d->socket, &QTcpSocket::errorOccurred, this, [d](QAbstractSocket::SocketError) {
        if (d->resetting || (d->step == Step::Idle && d->queue.isEmpty()))
            return;
        d->fail(d->socket.errorString());
    });
    connect(&d->socket, &QTcpSocket::disconnected, this, [d] {
        if (d->resetting || (d->step == Step::Idle && d->queue.isEmpty()))
            return;
        d->fail(tr("Connection closed by the server"));
    });
}

OrvFtpControlConnection::~OrvFtpControlConnection()
{
    Q_D(OrvFtpControlConnection);
    // No signals from the socket into a half-destroyed object.
    d->socket.disconnect(this);
    d->socket.abort();
}

void OrvFtpControlConnection::connectToHost(const QString &host, quint16 port)
{
    Q_D(OrvFtpControlConnection);
    Command command{Command::Connect, host, port, {}, {}, {}, {}};
    d->queue.enqueue(command);
    d->schedule();
}

void OrvFtpControlConnection::login(const QString &user, const QString &password)
{
    Q_D(OrvFtpControlConnection);
    // A line break would end the command and start another one.
    Command command{Command::Login, {}, 0, user, password, {}, {}};
    if (hasLineBreak(user) || hasLineBreak(password))
        command = Command{Command::Refused, {}, 0, {}, {}, {}, tr("Invalid user name or password")};
    d->queue.enqueue(command);
    d->schedule();
}

void OrvFtpControlConnection::rawCommand(const QString &text)
{
    Q_D(OrvFtpControlConnection);
    QString line = text;
    if (line.endsWith(QLatin1String("\r\n")))
        line.chop(2);
    Command command{Command::Raw, {}, 0, {}, {}, line.toUtf8() + "\r\n", {}};
    if (hasLineBreak(line))
        command = Command{Command::Refused, {}, 0, {}, {}, {}, tr("Invalid command")};
    d->queue.enqueue(command);
    d->schedule();
}

QHostAddress OrvFtpControlConnection::peerAddress() const
{
    Q_D(const OrvFtpControlConnection);
    return d->socket.peerAddress();
}

QString OrvFtpControlConnection::errorString() const
{
    Q_D(const OrvFtpControlConnection);
    return d->error;
}

bool OrvFtpControlConnection::hasPendingCommands() const
{
    Q_D(const OrvFtpControlConnection);
    return d->step != Step::Idle || !d->queue.isEmpty();
}

void OrvFtpControlConnection::abort()
{
    Q_D(OrvFtpControlConnection);
    const bool pending = hasPendingCommands();
    ++d->generation;
    d->queue.clear();
    d->current = Command();
    d->step = Step::Idle;
    d->socket.abort();
    if (pending) {
        d->error = tr("Aborted");
        Q_EMIT done(true);
    }
}

#include "moc_orvftpcontrolconnection.cpp"
