#include "network/orvftp.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "network/orvftpcontrolconnection.h"
#include "network/orvftpreplyparser.h"
#include "network/orvwritesocketthread.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

namespace {
constexpr int CommandTimeoutMs = 120000;
constexpr int RetryDelayMs = 1000;
constexpr int MaxAttempts = 3;

bool isSafeName(const QString &name)
{
    return !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'))
           && !name.contains(QChar(0));
}
} // namespace

class OrvFtpPrivate
{
public:
    explicit OrvFtpPrivate(OrvFtp *q) : q_ptr(q), writer(new OrvWriteSocketThread(q)) {}

    void sendUploadCommands(qint64 offset);
    void armCommandTimer();
    void detachControl();
    void stopWriter();
    void stop();
    void finish(bool error);

    OrvFtp *q_ptr;
    QString host;
    quint16 port = 0;
    QString user;
    QString password;
    QString remoteFile;
    QString fileName;
    QPointer<OrvFtpControlConnection> control;
    OrvWriteSocketThread *writer;
    int attempt = 0;
    int lastReplyCode = 0;
    bool resume = false;
    QTimer commandTimer;
    QTimer retryTimer;
    QString lastError;

    // One put is running and has not reported yet.
    bool active = false;
    // The writer was started for this attempt and has not reported yet.
    bool writerActive = false;
    bool writerStarted = false;
    // 226 came; the upload ends when the writer has reported too.
    bool transferComplete = false;
    // Tells a queued refusal of one put from a later put.
    quint64 putSerial = 0;
};

void OrvFtpPrivate::armCommandTimer()
{
    commandTimer.start(orv_applyFastTimeMultiplyer(CommandTimeoutMs));
}

void OrvFtpPrivate::sendUploadCommands(qint64 offset)
{
    // The timer keeps running: each command restarts it.
    armCommandTimer();
    control->rawCommand(QStringLiteral("TYPE I\r\n"));
    control->rawCommand(QStringLiteral("PASV\r\n"));
    writer->setFileName(fileName);
    if (resume && offset > 0) {
        writer->setStartPosition(offset);
        control->rawCommand(QStringLiteral("REST %1\r\n").arg(offset));
    } else {
        writer->setStartPosition(0);
        control->rawCommand(QStringLiteral("STOR ") + remoteFile + QStringLiteral("\r\n"));
    }
}

void OrvFtpPrivate::detachControl()
{
    if (!control)
        return;
    // Whatever the old connection still reports belongs to no upload.
    QObject::disconnect(control, nullptr, q_ptr, nullptr);
    control->abort();
}

void OrvFtpPrivate::stopWriter()
{
    writerActive = false;
    writer->terminateWrite();
}

void OrvFtpPrivate::stop()
{
    active = false;
    commandTimer.stop();
    retryTimer.stop();
    detachControl();
    stopWriter();
}

void OrvFtpPrivate::finish(bool error)
{
    OrvFtp *q = q_ptr;
    if (!active)
        return;
    stop();
    Q_EMIT q->done(error);
}

OrvFtp::OrvFtp(QObject *parent) : QObject(parent), d_ptr(new OrvFtpPrivate(this))
{
    Q_D(OrvFtp);
    connect(d->writer, &OrvWriteSocketThread::dataTransferProgress, this, [d](qint64 done, qint64 total) {
        if (d->active && d->writerActive)
            Q_EMIT d->q_ptr->dataTransferProgress(done, total);
    });
    connect(d->writer, &OrvWriteSocketThread::writeDone, this, &OrvFtp::socketWriteStatus);
    connect(&d->commandTimer, &QTimer::timeout, this, &OrvFtp::onTimeoutConnectionCommand);
    d->commandTimer.setSingleShot(true);
    d->commandTimer.setInterval(CommandTimeoutMs);
    d->retryTimer.setSingleShot(true);
    d->retryTimer.setInterval(RetryDelayMs);
    connect(&d->retryTimer, &QTimer::timeout, this, [this] { putWithResume(); });
}

OrvFtp::~OrvFtp()
{
    Q_D(OrvFtp);
    d->active = false;
    d->detachControl();
    d->writerActive = false;
    // The writer is a child; its destructor stops and joins the thread.
    disconnect(d->writer, nullptr, this, nullptr);
}

void OrvFtp::connectToHost(const QString &host, quint16 port)
{
    Q_D(OrvFtp);
    d->host = host;
    d->port = port;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Server: " << host << port;
}

void OrvFtp::login(const QString &user, const QString &password)
{
    Q_D(OrvFtp);
    d->user = user;
    d->password = password;
}

void OrvFtp::put(const QString &fileName, const QString &remoteFile, bool resume)
{
    Q_D(OrvFtp);
    if (d->active)
        d->stop();
    ++d->putSerial;
    d->lastError.clear();
    if (!isSafeName(remoteFile)) {
        // A line break in the name would end the command and start another.
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "FTP: remote file name refused";
        d->lastError = tr("Ftp invalid remote file name");
        d->active = true;
        const quint64 serial = d->putSerial;
        QTimer::singleShot(0, this, [d, serial] {
            if (serial == d->putSerial)
                d->finish(true);
        });
        return;
    }
    d->attempt = 0;
    d->lastReplyCode = 0;
    d->resume = resume;
    d->active = true;
    putWithResume(fileName, remoteFile);
}

void OrvFtp::terminate()
{
    Q_D(OrvFtp);
    d->stop();
    d->lastError.clear();
}

QString OrvFtp::lastError() const
{
    Q_D(const OrvFtp);
    return d->lastError;
}

void OrvFtp::putWithResume(const QString &fileName, const QString &remoteFile)
{
    Q_D(OrvFtp);
    if (!d->active)
        return;
    if (d->control) {
        d->detachControl();
        d->control->deleteLater();
    }
    if (d->attempt >= MaxAttempts) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Can't upload file";
        d->lastError = QStringLiteral("Can't upload file");
        d->finish(true);
        return;
    }
    d->control = new OrvFtpControlConnection(this);
    connect(d->control, &OrvFtpControlConnection::rawCommandReply, this, &OrvFtp::commandReply);
    connect(d->control, &OrvFtpControlConnection::done, this, &OrvFtp::ftpDone);

    ++d->attempt;
    if (!remoteFile.isEmpty())
        d->remoteFile = remoteFile;
    if (!fileName.isEmpty())
        d->fileName = fileName;
    d->writerActive = false;
    d->writerStarted = false;
    d->transferComplete = false;

    d->control->connectToHost(d->host, d->port);
    d->control->login(d->user, d->password);
    if (d->resume) {
        d->control->rawCommand(QStringLiteral("TYPE I\r\n"));
        d->control->rawCommand(QStringLiteral("SIZE ") + d->remoteFile + QStringLiteral("\r\n"));
    } else {
        d->sendUploadCommands(-1);
    }
    d->armCommandTimer();
}

void OrvFtp::commandReply(int replyCode, const QString &detail)
{
    Q_D(OrvFtp);
    if (!d->active || sender() != d->control)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "FTP: reply" << replyCode << detail;

    if (QString::number(replyCode).size() <= 2) {
        d->lastError = QStringLiteral("Can't parse reply code");
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << d->lastError;
        d->finish(true);
        return;
    }

    const int kind = replyCode / 100;
    if (kind == 1) {
        // The server opened the transfer: the writer's own waits guard it.
        // Without a writer (no usable PASV answer) nothing would, so the
        // timer keeps running then.
        if (d->writerActive) {
            d->commandTimer.stop();
            d->writer->writeFile();
        } else {
            d->armCommandTimer();
        }
        d->lastReplyCode = replyCode;
        return;
    }
    // Any other reply means the next queued command goes out now.
    d->armCommandTimer();

    switch (replyCode) {
    case 213: {
        qint64 offset = -1;
        if (!OrvFtpReplyParser::parseSize(detail, &offset))
            offset = -1;
        d->sendUploadCommands(offset);
        break;
    }
    case 226:
        d->transferComplete = true;
        if (d->writerActive)
            break; // the writer's report ends the upload
        if (!d->writerStarted) {
            // Complete, says the server, but no byte of ours went out.
            d->lastError = tr("Ftp data socket error. Can't write data.");
            d->finish(true);
            return;
        }
        d->finish(d->writer->hasError());
        break;
    case 227: {
        QString named;
        quint16 dataPort = 0;
        if (!OrvFtpReplyParser::parsePassive(detail, &named, &dataPort)) {
            OrvLogMessage(OrvLog::Error, OrvLog::Network) << "Can't parse ftp reply";
            break;
        }
        // The data goes where the control connection goes, whatever the
        // server names: a PASV answer must not send the file elsewhere.
        const QString dataHost = d->control->peerAddress().toString();
        if (QHostAddress(named) != d->control->peerAddress())
            OrvLogMessage(OrvLog::Info, OrvLog::Network)
                << "FTP: passive address" << named << "ignored, using" << dataHost;
        if (d->writer->isRunning())
            d->stopWriter();
        d->writerActive = true;
        d->writerStarted = true;
        d->writer->connectToHost(dataHost, dataPort);
        break;
    }
    case 350:
        d->control->rawCommand(QStringLiteral("STOR ") + d->remoteFile + QStringLiteral("\r\n"));
        break;
    case 550:
        d->commandTimer.stop();
        d->detachControl();
        d->stopWriter();
        d->resume = false;
        d->retryTimer.start();
        break;
    default:
        if (kind == 4 || kind == 5) {
            d->lastError = detail;
            d->finish(true);
            return;
        }
        break;
    }
    d->lastReplyCode = replyCode;
}

void OrvFtp::socketWriteStatus(int error)
{
    Q_D(OrvFtp);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "FTP: socketWriteStatus" << error;
    if (!d->active || !d->writerActive)
        return;
    d->writerActive = false;
    switch (error) {
    case OrvWriteSocketThread::NotConnected:
        d->lastError = tr("Ftp data socket error. Possible ftp server firewall restriction.");
        d->finish(true);
        break;
    case OrvWriteSocketThread::WriteFailed:
        d->lastError = tr("Ftp data socket error. Can't write data.");
        d->finish(true);
        break;
    case OrvWriteSocketThread::Written:
        if (d->transferComplete)
            d->finish(false);
        else
            d->armCommandTimer(); // now the 226 is due
        break;
    default:
        break;
    }
}

void OrvFtp::ftpDone(bool error)
{
    Q_D(OrvFtp);
    if (!d->active || sender() != d->control)
        return;
    if (error && d->lastReplyCode != 550) {
        d->lastError = d->control->errorString();
        d->finish(true);
    }
}

void OrvFtp::onTimeoutConnectionCommand()
{
    Q_D(OrvFtp);
    if (!d->active)
        return;
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "FTP: connection command timeout";
    d->lastError = tr("Ftp connection timeout");
    d->finish(true);
}

#include "moc_orvftp.cpp"
