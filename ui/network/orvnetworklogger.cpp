#include "network/orvnetworklogger.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "network/orvnetworkredaction.h"
#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"

#include <QtCore/QBuffer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {

const char LogIdProperty[] = "log_id";

const char CreateTable[] = "CREATE TABLE IF NOT EXISTS NetworkLog (Id INTEGER PRIMARY KEY ASC, Subsystem TEXT, RequestTime "
                           "TEXT, RequestUrl TEXT, RequestMethod TEXT, RequestHeaders TEXT, RequestData BLOB, ReplyTime "
                           "TEXT, ReplyStatus TEXT, ReplyHeaders TEXT, ReplyData BLOB)";

enum Statement {
    InsertRequest,
    InsertRequestWithData,
    UpdateMetadataSuccess,
    UpdateMetadataFailure,
    UpdateReplyData,
    UpdateRequestData,
    StatementCount
};

const char *const StatementSql[StatementCount] = {
    "INSERT INTO NetworkLog (Id, Subsystem, RequestTime, RequestUrl, RequestMethod, RequestHeaders) VALUES (?, ?, ?, ?, ?, ?)",
    "INSERT INTO NetworkLog (Id, Subsystem, RequestTime, RequestUrl, RequestMethod, RequestHeaders, RequestData) VALUES (?, ?, ?, ?, ?, ?, ?)",
    "UPDATE NetworkLog SET ReplyStatus=?1, ReplyHeaders=?2 WHERE Id=?4",
    "UPDATE NetworkLog SET ReplyStatus=?1, ReplyHeaders=?2, ReplyTime=?3 WHERE Id=?4",
    "UPDATE NetworkLog SET ReplyData=?, ReplyTime=? WHERE Id=?",
    "UPDATE NetworkLog SET RequestData=? WHERE Id=?",
};

QString now()
{
    return QLocale::c().toString(orv_currentDateTime(), QStringLiteral("dd MMM hh:mm:ss.zzz"));
}

QString methodText(QNetworkAccessManager::Operation operation)
{
    switch (operation) {
    case QNetworkAccessManager::HeadOperation: return QStringLiteral("HEAD");
    case QNetworkAccessManager::GetOperation: return QStringLiteral("GET");
    case QNetworkAccessManager::PutOperation: return QStringLiteral("PUT");
    case QNetworkAccessManager::PostOperation: return QStringLiteral("POST");
    case QNetworkAccessManager::DeleteOperation: return QStringLiteral("DELETE");
    case QNetworkAccessManager::CustomOperation: return QStringLiteral("Custom");
    default: return QStringLiteral("UnknownOperation");
    }
}

QByteArray requestHeaders(const QNetworkRequest &request)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QByteArray &name : request.rawHeaderList())
        headers.append({name, request.rawHeader(name)});
    return OrvNetworkRedaction::headerText(headers);
}

int findId(QNetworkReply *reply)
{
    const QVariant id = reply->property(LogIdProperty);
    if (!id.isValid()) {
        qWarning() << "No id found. You should call logRequest on logged QNetworkReply objects";
        return -1;
    }
    return id.toInt();
}

} // namespace

class OrvNetworkLoggerPrivate
{
public:
    QString directory;
    QString fileName;
    bool started = false;
    OrvLiteSqlDb db;
    std::unique_ptr<OrvLiteSqlStmt> statements[StatementCount];
    int nextId = 0;

    void start();
    // The statement, prepared again when a failed step dropped it.
    OrvLiteSqlStmt &statement(Statement which);
    void insertRequest(QNetworkReply *reply, const QString &subsystem, const QUrl &url, const QByteArray *body);
};

void OrvNetworkLoggerPrivate::start()
{
    started = true;
    const QString path = QDir(directory).absolutePath();
    if (!QDir().mkpath(path))
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "network log: cannot create" << path;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    fileName = QDir(path).filePath(
        QStringLiteral("networkLog_%1.db").arg(orv_currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm"))));
    // Created private before SQLite opens it: headers and bodies are personal data.
    QFile file(fileName);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);

    db.open(fileName);
    db.setSynchronous(OrvLiteSqlDb::SynchronousOff);
    db.setJournalMode(OrvLiteSqlDb::JournalOff);
    db.exec(QLatin1String(CreateTable));
    for (int i = 0; i < StatementCount; ++i) {
        statements[i].reset(new OrvLiteSqlStmt(db));
        statements[i]->prepare(QByteArray(StatementSql[i]));
    }
    // A file of the same minute already has rows: continue after them.
    QVariant last;
    if (db.selectOne(QStringLiteral("SELECT MAX(Id) FROM NetworkLog"), last) && last.isValid() && !last.isNull())
        nextId = last.toInt() + 1;
}

OrvLiteSqlStmt &OrvNetworkLoggerPrivate::statement(Statement which)
{
    OrvLiteSqlStmt &stmt = *statements[which];
    if (!stmt.isPrepared())
        stmt.prepare(QByteArray(StatementSql[which]));
    else
        stmt.reset();
    return stmt;
}

void OrvNetworkLoggerPrivate::insertRequest(QNetworkReply *reply, const QString &subsystem, const QUrl &url,
                                            const QByteArray *body)
{
    if (!started)
        start();
    const int id = nextId++;
    reply->setProperty(LogIdProperty, id);
    OrvLiteSqlStmt &stmt = statement(body ? InsertRequestWithData : InsertRequest);
    stmt.bindInt(1, id);
    stmt.bindText(2, subsystem);
    stmt.bindText(3, now());
    stmt.bindText(4, url.toString());
    stmt.bindText(5, methodText(reply->operation()));
    stmt.bindText(6, requestHeaders(reply->request()));
    if (body)
        stmt.bindBlob(7, *body);
    stmt.step();
}

OrvNetworkLogger::OrvNetworkLogger(const QString &directory) : d(new OrvNetworkLoggerPrivate)
{
    d->directory = directory.isEmpty() ? networkLogDirectory() : directory;
}

OrvNetworkLogger::~OrvNetworkLogger()
{
    for (auto &stmt : d->statements)
        stmt.reset();
}

bool OrvNetworkLogger::isSwitchOn(const QByteArray &value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok && number != 0;
}

bool OrvNetworkLogger::isEnabled()
{
    static const bool enabled = isSwitchOn(qgetenv("ORV_NETWORK_LOG"));
    return enabled;
}

QString OrvNetworkLogger::networkLogDirectory()
{
    const QString dir = qEnvironmentVariable("ORV_NETWORK_LOG_DIR");
    return dir.isEmpty() ? QStringLiteral("./networkLog") : dir;
}

QString OrvNetworkLogger::fileName() const
{
    return d->fileName;
}

void OrvNetworkLogger::logRequest(QNetworkReply *reply, const QString &subsystem, const QUrl &redactedUrl)
{
    d->insertRequest(reply, subsystem, redactedUrl, nullptr);
}

void OrvNetworkLogger::logRequestWithData(QNetworkReply *reply, const QString &subsystem, const QUrl &redactedUrl,
                                          const QByteArray &redactedBody)
{
    d->insertRequest(reply, subsystem, redactedUrl, &redactedBody);
}

void OrvNetworkLogger::logReplyMetadata(QNetworkReply *reply, const QUrl &)
{
    const int id = findId(reply);
    if (id < 0 || !d->started)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString statusText =
        QStringLiteral("%1 (%2)").arg(status).arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const bool failure = reply->error() != QNetworkReply::NoError || status != 200;
    OrvLiteSqlStmt &stmt = d->statement(failure ? UpdateMetadataFailure : UpdateMetadataSuccess);
    stmt.bindText(1, statusText);
    stmt.bindText(2, OrvNetworkRedaction::headerText(reply->rawHeaderPairs()));
    if (failure)
        stmt.bindText(3, now());
    stmt.bindInt(4, id);
    stmt.step();
}

QIODevice *OrvNetworkLogger::logReplyData(QNetworkReply *reply)
{
    const int id = findId(reply);
    if (id < 0 || !d->started)
        return reply;
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    OrvLiteSqlStmt &stmt = d->statement(UpdateReplyData);
    // The reader gets the answer as it came; the file never holds a PIN.
    stmt.bindBlob(1, OrvNetworkRedaction::redactBody(body));
    stmt.bindText(2, now());
    stmt.bindInt(3, id);
    stmt.step();
    auto *buffer = new QBuffer;
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}
