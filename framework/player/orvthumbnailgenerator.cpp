#include "player/orvthumbnailgenerator.h"

#include "core/orvlogmessage.h"
#include "storage/orvprocess.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace {

const char ThumbGeneratorBinPath[] = "/usr/bin/thumbgenerator";
const QStringList g_mediaFileNameExtensions = {QStringLiteral("ts"), QStringLiteral("mkv"), QStringLiteral("mov"),
                                               QStringLiteral("avi")};
const int DefaultTimeLimitMsecs = 120000;
const int Niceness = 5;
const int LastOffset = 97;

const char createSignature[] = "bool OrvThumbnailGenerator::createThumbnail(const QUrl&, int, const QString&, const QSize&)";

OrvLogMessage thumbnailWarning(const char *signature)
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Common);
    message << signature;
    return message;
}

} // namespace

class OrvThumbnailGeneratorPrivate
{
public:
    QList<OrvThumbnailGenerator::Request> queue;
    OrvThumbnailGenerator::Request current{QUrl(), 0, QString(), QSize(-1, -1)};
    QPointer<OrvProcess> process;
    QElapsedTimer time;
    QTimer limit;
    QString programPath = QString::fromLatin1(ThumbGeneratorBinPath);
    bool idleScheduling = true;

    void executeRequest(OrvThumbnailGenerator *q);
    // Ends the current run once, whichever notification comes first.
    void endRun(OrvThumbnailGenerator *q, bool succeeded);
    QString errorOutput() const { return process ? QString::fromLocal8Bit(process->readAllStandardError()) : QString(); }
};

void OrvThumbnailGeneratorPrivate::executeRequest(OrvThumbnailGenerator *q)
{
    if (process || queue.isEmpty())
        return;
    current = queue.takeFirst();
    process = new OrvProcess(Niceness, idleScheduling ? SchedIdle : SchedUnchanged, OomUnchanged, q);
    QObject::connect(process, &QProcess::errorOccurred, q, &OrvThumbnailGenerator::onError);
    QObject::connect(process, &QProcess::finished, q, &OrvThumbnailGenerator::onFinished);
    time.start();
    limit.start();
    process->start(programPath,
                   {current.mediaUrl.toString(QUrl::FullyEncoded), current.thumbnailFile,
                    QStringLiteral("%1x%2").arg(current.size.width()).arg(current.size.height()),
                    QString::number(current.offset)},
                   QIODevice::ReadWrite);
}

void OrvThumbnailGeneratorPrivate::endRun(OrvThumbnailGenerator *q, bool succeeded)
{
    limit.stop();
    if (process) {
        process->disconnect(q);
        if (process->state() != QProcess::NotRunning) {
            // SIGKILL: reaped at once, so waiting here costs nothing.
            process->kill();
            process->waitForFinished(5000);
        }
        process->deleteLater();
        process = nullptr;
    }
    if (succeeded)
        Q_EMIT q->thumbnailReady(current.mediaUrl, current.thumbnailFile);
    else
        Q_EMIT q->thumbnailFailed(current.mediaUrl);
    executeRequest(q);
}

OrvThumbnailGenerator::OrvThumbnailGenerator(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<OrvThumbnailGeneratorPrivate>())
{
    d->limit.setSingleShot(true);
    d->limit.setInterval(DefaultTimeLimitMsecs);
    connect(&d->limit, &QTimer::timeout, this, &OrvThumbnailGenerator::onTimeLimit);
}

OrvThumbnailGenerator::~OrvThumbnailGenerator()
{
    if (d->process) {
        d->process->disconnect(this);
        d->process->kill();
    }
}

QString OrvThumbnailGenerator::defaultProgramPath()
{
    return QString::fromLatin1(ThumbGeneratorBinPath);
}

void OrvThumbnailGenerator::setProgramPath(const QString &path)
{
    d->programPath = path;
}

QString OrvThumbnailGenerator::programPath() const
{
    return d->programPath;
}

void OrvThumbnailGenerator::setTimeLimit(int msecs)
{
    d->limit.setInterval(msecs);
}

void OrvThumbnailGenerator::setIdleSchedulingForTest(bool idle)
{
    d->idleScheduling = idle;
}

int OrvThumbnailGenerator::timeLimit() const
{
    return d->limit.interval();
}

bool OrvThumbnailGenerator::isSupported() const
{
    return QFileInfo::exists(d->programPath);
}

bool OrvThumbnailGenerator::createThumbnail(const QUrl &mediaUrl, int offset, const QString &thumbnailFile, const QSize &size)
{
    if (!isSupported()) {
        thumbnailWarning(createSignature) << "Could not find thumbgenerator at path" << d->programPath;
        return false;
    }
    if (offset < 0 || offset > 99) {
        thumbnailWarning(createSignature) << "invalid offset" << offset << ", it shall be in range [0..99]";
    }
    if (size.width() < 1 || size.height() < 1) {
        thumbnailWarning(createSignature) << "invalid thumbnail size" << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        return false;
    }
    if (thumbnailFile.isEmpty()) {
        thumbnailWarning(createSignature) << "Empty output thumbnail path and file name";
        return false;
    }
    const QFileInfo output(thumbnailFile);
    const QString folder = output.path();
    if (output.isDir() || output.isRelative() || folder.isEmpty() || output.fileName().isEmpty()) {
        thumbnailWarning(createSignature) << "Wrong format of output thumbnail path and file name" << thumbnailFile;
        return false;
    }
    if (!QFileInfo(folder).isWritable()) {
        thumbnailWarning(createSignature) << "No write permissions" << folder;
        return false;
    }

    // The address goes to the program as given: decoding and parsing it
    // again would break names holding %, # or ?.
    d->queue.append(Request{mediaUrl, qBound(0, offset, LastOffset), thumbnailFile, size});
    d->executeRequest(this);
    return true;
}

bool OrvThumbnailGenerator::createThumbnail(const QString &path, int offset, const QSize &size)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        const QDir dir(path);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir() || g_mediaFileNameExtensions.contains(entry.suffix()))
                createThumbnail(entry.absoluteFilePath(), offset, size);
        }
        return true;
    }
    if (info.isFile() && g_mediaFileNameExtensions.contains(info.suffix())) {
        const QString absolute = info.absoluteFilePath();
        return createThumbnail(QUrl::fromLocalFile(absolute), offset, absolute + QStringLiteral(".png"), size);
    }
    thumbnailWarning("bool OrvThumbnailGenerator::createThumbnail(const QString&, int, const QSize&)")
        << "file" << path << "has not got media file extension";
    return false;
}

void OrvThumbnailGenerator::onError(QProcess::ProcessError error)
{
    if (sender() != d->process)
        return;
    thumbnailWarning("void OrvThumbnailGenerator::onError(QProcess::ProcessError)")
        << "error while creating thumbnail of" << d->current.mediaUrl.toString() << int(error) << d->errorOutput();
    d->endRun(this, false);
}

void OrvThumbnailGenerator::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (sender() != d->process)
        return;
    const char signature[] = "void OrvThumbnailGenerator::onFinished(int, QProcess::ExitStatus)";
    if (exitStatus != QProcess::NormalExit) {
        thumbnailWarning(signature) << "error while creating thumbnail of" << d->current.mediaUrl.toString()
                           << "process failed to exit normally\n"
                           << d->errorOutput();
        d->endRun(this, false);
        return;
    }
    if (exitCode != 0) {
        thumbnailWarning(signature) << "error while creating thumbnail of" << d->current.mediaUrl.toString() << d->errorOutput();
        d->endRun(this, false);
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << signature << "generated thumbnail:" << d->current.mediaUrl.toString()
                                                 << "(elapsed " << d->time.elapsed() / 1000 << "secs)";
    if (!QFileInfo::exists(d->current.thumbnailFile)) {
        thumbnailWarning(signature) << "Could not find ready thumbnail file" << d->current.thumbnailFile;
        d->endRun(this, false);
        return;
    }
    d->endRun(this, true);
}

void OrvThumbnailGenerator::onTimeLimit()
{
    if (!d->process)
        return;
    thumbnailWarning("void OrvThumbnailGenerator::onTimeLimit()")
        << "error while creating thumbnail of" << d->current.mediaUrl.toString() << "no result after" << d->limit.interval()
        << "msecs" << d->errorOutput();
    d->endRun(this, false);
}

#include "moc_orvthumbnailgenerator.cpp"
