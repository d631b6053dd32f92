#include "social/orvmediastorage.h"
#include "social/orvsdpugcmodule.h"
#include "social/orvugcmodelsourceadapter.h"

#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "ftpserverprocess.h"
#include "models/orvugclistmodel.h"
#include "testhddstoragecontroller.h"
#include "ugcplatformdouble.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QString Fixtures = QStringLiteral(ORV_TEST_FIXTURES "/social/");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> eventTypes(const QSignalSpy &spy)
{
    QList<int> types;
    for (const QList<QVariant> &args : spy)
        types << args.at(0).value<OrvSDPUGCModuleEvent>().type;
    return types;
}

} // namespace

class tst_OrvSdpUgcModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void uploadsToFtpFixture();
    void refusedCreate_data();
    void refusedCreate();
    void missingSourceFailsAndQueueMovesOn();
    void importSurvivesRestart();
    void sameFileImportedTwice();
    void pushReloadsOnlyIntegerIds_data();
    void pushReloadsOnlyIntegerIds();
    void deletesOnlyOwnCopies();
    void deleteErrors();
    void stopsQueuedAndRunningUploads();
    void diskOperationsCloseAndReopen();

private:
    std::unique_ptr<OrvSDPUgcModule> makeModule();
    QString usb(const QString &name) const { return m_dir->filePath(QStringLiteral("usb/") + name); }
    QString disk() const { return m_dir->filePath(QStringLiteral("disk")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UgcPlatformDouble> m_platform;
    std::unique_ptr<TestHddStorageController> m_hdd;
};

void tst_OrvSdpUgcModule::init()
{
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    OrvConfig::init(&empty);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir().mkpath(usb(QString())) && QDir().mkpath(disk()));
    QVERIFY(QFile::copy(Fixtures + "tagged.mp4", usb(QStringLiteral("tagged.mp4"))));
    QVERIFY(QFile::copy(Fixtures + "song.mp3", usb(QStringLiteral("Guns N' Roses.mp4"))));
    m_platform.reset(new UgcPlatformDouble);
    m_hdd.reset(new TestHddStorageController);
    m_hdd->mounted = true;
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1401192000));
}

void tst_OrvSdpUgcModule::cleanup()
{
    orv_unfreezeTime();
    OrvUgcModelSource::setInstance(nullptr);
    m_hdd.reset();
    m_platform.reset();
    m_dir.reset();
}

std::unique_ptr<OrvSDPUgcModule> tst_OrvSdpUgcModule::makeModule()
{
    std::unique_ptr<OrvSDPUgcModule> module(new OrvSDPUgcModule(m_platform.get(), m_hdd.get()));
    module->setLocalUgcPath(disk());
    module->setLocalUGCEnabled(true);
    module->initLocalUgcStorage();
    return module;
}

void tst_OrvSdpUgcModule::uploadsToFtpFixture()
{
    const QString missing = FtpServerProcess::missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString store = m_dir->filePath(QStringLiteral("store"));
    QVERIFY(QDir().mkpath(store));
    FtpServerProcess ftp;
    QVERIFY(ftp.start(store, {QStringLiteral("--user"), QStringLiteral("ugc"), QStringLiteral("--password"),
                              QStringLiteral("s3cret")}));
    OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("ugcLogin"), QStringLiteral("ugc"));
    OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("ugcPassword"), QStringLiteral("s3cret"));
    OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("ugcFtpPort"), ftp.port());
    m_platform->handler = [this](const QString &request, QList<OrvDataStorageItem> *rows) {
        if (request.startsWith(QLatin1String("/ZuUGC/create")))
            *rows << m_platform->row(QStringLiteral("127.0.0.1"), QStringLiteral("41"), QStringLiteral("u41.mp4"));
        return 0;
    };

    auto module = makeModule();
    OrvUgcModelSourceAdapter source(module.get());
    OrvUgcModelSource::setInstance(&source);
    OrvUGCListModel model;
    QSignalSpy uploaded(module.get(), &OrvSDPUgcModule::fileUploaded);
    QSignalSpy events(module.get(), QOverload<OrvSDPUGCModuleEvent>::of(&OrvSDPUgcModule::changeEvent));
    QSignalSpy done(module.get(), &OrvSDPUgcModule::done);

    const OrvId id = module->uploadFile(usb(QStringLiteral("tagged.mp4")), QStringLiteral("Holiday 'film'"),
                                        QStringLiteral("with \"quotes\" & more"));
    QCOMPARE(id, OrvId(41));
    QCOMPARE(module->stateForId(id), 1);
    QVERIFY(uploaded.wait(60000));
    QCOMPARE(bytesOf(store + "/u41.mp4"), bytesOf(usb(QStringLiteral("tagged.mp4"))));
    QCOMPARE(module->stateForId(id), 2);
    QCOMPARE(module->progressForId(id), 100);
    QCOMPARE(module->mediaItem(id).valueAsString("status"), QStringLiteral("1"));
    QVERIFY(m_platform->requests.contains(QStringLiteral("ZuUGC/setStatus?ID=41&status=1")));
    QCOMPARE(m_platform->quotaRows.size(), 1);
    const QUrlQuery create(QUrl(m_platform->requests.first()).query());
    QCOMPARE(QUrl(m_platform->requests.first()).path(), QStringLiteral("/ZuUGC/create"));
    QCOMPARE(QUrl::fromPercentEncoding(create.queryItemValue(QStringLiteral("name"), QUrl::FullyEncoded).toLatin1()),
             QStringLiteral("Holiday 'film'"));
    QCOMPARE(create.queryItemValue(QStringLiteral("size")), QString::number(bytesOf(usb(QStringLiteral("tagged.mp4"))).size()));
    QVERIFY(eventTypes(events).contains(1) && eventTypes(events).contains(2));
    QVERIFY(eventTypes(events).contains(4));
    QTRY_VERIFY(!done.isEmpty());

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0), 0).toString(), QStringLiteral("Holiday 'film'"));
    QCOMPARE(model.data(model.index(0), 15).toString(), OrvUGCListModel::tr("DOWNLOADED_FROM:"));
    // The password went over the wire, never into the log of the server's view.
    QVERIFY(ftp.commands().contains(QStringLiteral("USER ugc")));
}

void tst_OrvSdpUgcModule::refusedCreate_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ugcId");
    QTest::addColumn<int>("error");
    QTest::newRow("quota") << 10 << QString() << int(OrvSDPUgcModule::QuotaLimit);
    QTest::newRow("too large") << 11 << QString() << int(OrvSDPUgcModule::VeryLargeFile);
    QTest::newRow("other code") << 3 << QString() << int(OrvSDPUgcModule::UnknownError);
    QTest::newRow("no row") << 0 << QString() << int(OrvSDPUgcModule::UnknownError);
    QTest::newRow("id not a number") << 0 << QStringLiteral("7 or 1=1") << int(OrvSDPUgcModule::UnknownError);
    QTest::newRow("negative id") << 0 << QStringLiteral("-3") << int(OrvSDPUgcModule::UnknownError);
}

void tst_OrvSdpUgcModule::refusedCreate()
{
    QFETCH(int, code);
    QFETCH(QString, ugcId);
    QFETCH(int, error);
    m_platform->handler = [&](const QString &, QList<OrvDataStorageItem> *rows) {
        if (!ugcId.isEmpty())
            *rows << m_platform->row(QStringLiteral("h"), ugcId, QStringLiteral("f"));
        return code;
    };
    auto module = makeModule();
    QSignalSpy errors(module.get(), &OrvSDPUgcModule::error);
    QSignalSpy events(module.get(), QOverload<OrvSDPUGCModuleEvent>::of(&OrvSDPUgcModule::changeEvent));
    QVERIFY(module->uploadFile(usb(QStringLiteral("tagged.mp4")), QStringLiteral("n"), QString()).isNull());
    QCOMPARE(module->lastError(), error);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(1).toInt(), error);
    QCOMPARE(events.size(), 1);
    const OrvSDPUGCModuleEvent event = events.at(0).at(0).value<OrvSDPUGCModuleEvent>();
    QCOMPARE(event.type, 5);
    QCOMPARE(event.data.value(QStringLiteral("code")).toInt(), error);
    QVERIFY(module->mediaItems().isEmpty());
    QCOMPARE(m_platform->requests.size(), 1);
}

void tst_OrvSdpUgcModule::missingSourceFailsAndQueueMovesOn()
{
    auto module = makeModule();
    QFile::remove(usb(QStringLiteral("Guns N' Roses.mp4")));
    QSignalSpy errors(module.get(), &OrvSDPUgcModule::error);
    QSignalSpy done(module.get(), &OrvSDPUgcModule::done);
    // A copy whose source vanished before its turn fails with 8.
    QVERIFY(!module->importFile(usb(QStringLiteral("Guns N' Roses.mp4"))).isNull());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(1).toInt(), int(OrvSDPUgcModule::UnknownError));
    QCOMPARE(module->stateForId(OrvId(-1)), 5);
    QVERIFY(module->isFileUploaded(usb(QStringLiteral("Guns N' Roses.mp4"))));
    QVERIFY(!done.isEmpty());
    QCOMPARE(module->stateForId(OrvId(12345)), 5);
    QCOMPARE(module->progressForId(OrvId(12345)), 0);
    QCOMPARE(module->ugcType(OrvId(12345)), 0);
    QVERIFY(module->fileNameForId(OrvId(12345)).isEmpty());
}

void tst_OrvSdpUgcModule::importSurvivesRestart()
{
    OrvId id;
    QString copy;
    {
        auto module = makeModule();
        QSignalSpy uploaded(module.get(), &OrvSDPUgcModule::fileUploaded);
        id = module->importFile(usb(QStringLiteral("tagged.mp4")));
        QCOMPARE(id, OrvId(-1));
        QCOMPARE(module->ugcType(id), 1);
        QVERIFY(uploaded.wait(30000));
        QCOMPARE(module->stateForId(id), 4);
        copy = module->mediaItem(id).valueAsString("ifn");
        QCOMPARE(copy, disk() + "/films/X/Y/tagged.mp4");
        QCOMPARE(bytesOf(copy), bytesOf(usb(QStringLiteral("tagged.mp4"))));
        QVERIFY(!module->reloadFile(id));
        QVERIFY(!module->resumeUpload(id));
    }
    auto module = makeModule();
    QVERIFY(module->mediaItems().isEmpty());
    QSignalSpy updated(module.get(), &OrvSDPUgcModule::dataUpdated);
    module->restoreDataFromLocalUGCStorage();
    QCOMPARE(updated.size(), 1);
    const OrvDataStorageItem item = module->mediaItem(id);
    QCOMPARE(item.valueAsString("ifn"), copy);
    QCOMPARE(item.valueAsString("originalName"), usb(QStringLiteral("tagged.mp4")));
    QVERIFY(item.valueAsBool("ugcLocal"));
    QCOMPARE(item.valueAsString("status"), QStringLiteral("5"));
    QCOMPARE(module->stateForId(id), 4);
    QCOMPARE(module->fileNameForId(id), usb(QStringLiteral("tagged.mp4")));
}

void tst_OrvSdpUgcModule::sameFileImportedTwice()
{
    auto module = makeModule();
    QSignalSpy uploaded(module.get(), &OrvSDPUgcModule::fileUploaded);
    const OrvId first = module->importFile(usb(QStringLiteral("tagged.mp4")));
    const OrvId second = module->importFile(usb(QStringLiteral("tagged.mp4")));
    QVERIFY(first != second);
    QTRY_COMPARE_WITH_TIMEOUT(uploaded.size(), 2, 30000);
    const QString a = module->mediaItem(first).valueAsString("ifn");
    const QString b = module->mediaItem(second).valueAsString("ifn");
    QVERIFY(a != b);
    QVERIFY(QFile::exists(a) && QFile::exists(b));
    OrvMediaStorage table;
    QVERIFY(table.open(disk() + "/Media/.ugc/ugc.db"));
    QCOMPARE(table.fileById(-first.toInt()).path, a);
    QCOMPARE(table.fileById(-second.toInt()).path, b);
}

void tst_OrvSdpUgcModule::pushReloadsOnlyIntegerIds_data()
{
    QTest::addColumn<QString>("push");
    QTest::addColumn<QString>("request"); // empty: nothing asked
    QTest::newRow("complete") << QStringLiteral("/?commandType=Control&commandName=UgcComplete&id=41")
                              << QStringLiteral("ZuUGC/get?id=41");
    QTest::newRow("blanks") << QStringLiteral("  /?commandType=Control&commandName=UgcComplete&id=41 \n")
                            << QStringLiteral("ZuUGC/get?id=41");
    QTest::newRow("injected id") << QStringLiteral("/?commandType=Control&commandName=UgcComplete&id=41%26x%3D1")
                                 << QString();
    QTest::newRow("other command") << QStringLiteral("/?commandType=Control&commandName=Reboot&id=41") << QString();
    QTest::newRow("other type") << QStringLiteral("/?commandType=Info&commandName=UgcComplete&id=41") << QString();
}

void tst_OrvSdpUgcModule::pushReloadsOnlyIntegerIds()
{
    QFETCH(QString, push);
    QFETCH(QString, request);
    m_platform->server.setReply(QStringLiteral("/ZuUGC/get"),
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><response code=\"0\"><ugc_films><ugc_film>"
                                "<id>41</id><name>From the store</name><status>4</status><sDate>1401192000</sDate>"
                                "</ugc_film></ugc_films></response>");
    auto module = makeModule();
    module->onSDPNotification(push);
    if (request.isEmpty()) {
        QVERIFY(m_platform->requests.isEmpty());
        return;
    }
    QCOMPARE(m_platform->requests, QStringList{request});
    QTRY_COMPARE_WITH_TIMEOUT(m_platform->quotaReloads, 1, 20000);
    QCOMPARE(module->mediaItem(OrvId(41)).valueAsString("name"), QStringLiteral("From the store"));
}

void tst_OrvSdpUgcModule::deletesOnlyOwnCopies()
{
    const QString outside = m_dir->filePath(QStringLiteral("precious.mp4"));
    QVERIFY(QFile::copy(Fixtures + "tagged.mp4", outside));
    OrvId id;
    {
        auto module = makeModule();
        QSignalSpy uploaded(module.get(), &OrvSDPUgcModule::fileUploaded);
        id = module->importFile(usb(QStringLiteral("tagged.mp4")));
        QVERIFY(uploaded.wait(30000));
        const OrvId kept = module->importFile(usb(QStringLiteral("Guns N' Roses.mp4")));
        QVERIFY(uploaded.wait(30000));
        const QString copy = module->mediaItem(kept).valueAsString("ifn");
        QVERIFY(QFile::exists(copy));
        QSignalSpy events(module.get(), QOverload<OrvSDPUGCModuleEvent>::of(&OrvSDPUgcModule::changeEvent));
        QVERIFY(module->deleteFile(kept));
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(eventTypes(events), QList<int>{3});
        QCOMPARE(module->stateForId(kept), 5);
    }
    // A row pointed elsewhere behind our back.
    if (!QFile::exists(QStringLiteral("/usr/bin/sqlite3")))
        QSKIP("sqlite3 is not installed (scripts/deps.sh)");
    QProcess sqlite;
    sqlite.start(QStringLiteral("/usr/bin/sqlite3"),
                 {disk() + "/Media/.ugc/ugc.db", QStringLiteral("UPDATE Files SET Path = '%1' WHERE Id = %2")
                                                     .arg(disk() + "/../precious.mp4")
                                                     .arg(-id.toInt())});
    QVERIFY(sqlite.waitForFinished(30000) && sqlite.exitCode() == 0);
    auto module = makeModule();
    module->restoreDataFromLocalUGCStorage();
    QVERIFY(!module->deleteFile(id));
    QVERIFY(QFile::exists(outside));
    QVERIFY(module->mediaItem(id).isEmpty());
}

void tst_OrvSdpUgcModule::deleteErrors()
{
    auto module = makeModule();
    QVERIFY(!module->deleteFile(OrvId(99)));
    QCOMPARE(module->lastErrorString(), QStringLiteral("Can't delete. Wrong file Id."));
    QVERIFY(m_platform->requests.isEmpty());

    m_platform->handler = [this](const QString &request, QList<OrvDataStorageItem> *rows) {
        if (request.startsWith(QLatin1String("/ZuUGC/create")))
            *rows << m_platform->row(QStringLiteral("127.0.0.1"), QStringLiteral("5"), QStringLiteral("r"));
        return 0;
    };
    // No FTP server listens: the upload fails, the record stays.
    OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("ugcFtpPort"), 1);
    QSignalSpy errors(module.get(), &OrvSDPUgcModule::error);
    const OrvId id = module->uploadFile(usb(QStringLiteral("tagged.mp4")), QStringLiteral("n"), QString());
    QVERIFY(errors.wait(60000));
    QCOMPARE(errors.at(0).at(1).toInt(), int(OrvSDPUgcModule::CantUploadFile));
    QCOMPARE(module->stateForId(id), 5);

    m_platform->handler = [](const QString &, QList<OrvDataStorageItem> *) { return -1; };
    QSignalSpy updated(module.get(), &OrvSDPUgcModule::dataUpdated);
    QVERIFY(!module->deleteFile(id));
    QCOMPARE(module->lastErrorString(), QStringLiteral("Can't delete. Server command timeout."));
    QCOMPARE(updated.size(), 1);
    QVERIFY(m_platform->requests.contains(QStringLiteral("ZuUGC/delete?ID=5")));
    QVERIFY(!module->mediaItem(id).isEmpty());
    m_platform->handler = nullptr;
    QVERIFY(module->deleteFile(id));
    QVERIFY(module->mediaItem(id).isEmpty());
}

void tst_OrvSdpUgcModule::stopsQueuedAndRunningUploads()
{
    // A store that takes the connection and never answers keeps the first
    // upload running.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("ugcFtpPort"), silent.serverPort());
    int next = 20;
    m_platform->handler = [&](const QString &request, QList<OrvDataStorageItem> *rows) {
        if (request.startsWith(QLatin1String("/ZuUGC/create")))
            *rows << m_platform->row(QStringLiteral("127.0.0.1"), QString::number(++next), QStringLiteral("r"));
        return 0;
    };
    auto module = makeModule();
    const OrvId running = module->uploadFile(usb(QStringLiteral("tagged.mp4")), QStringLiteral("a"), QString());
    const OrvId queued = module->uploadFile(usb(QStringLiteral("tagged.mp4")), QStringLiteral("b"), QString());
    QCOMPARE(module->stateForId(running), 1);
    QSignalSpy events(module.get(), QOverload<OrvSDPUGCModuleEvent>::of(&OrvSDPUgcModule::changeEvent));
    module->terminateUpload(queued);
    QCOMPARE(module->stateForId(queued), 5);
    QCOMPARE(eventTypes(events), QList<int>{6});
    QSignalSpy done(module.get(), &OrvSDPUgcModule::done);
    module->terminateUpload(running);
    QCOMPARE(module->stateForId(running), 5);
    QCOMPARE(done.size(), 1);
    // Resumed: queued again, now with resume.
    QVERIFY(module->resumeUpload(queued));
    QCOMPARE(module->stateForId(queued), 1);
}

void tst_OrvSdpUgcModule::diskOperationsCloseAndReopen()
{
    auto module = makeModule();
    Q_EMIT m_hdd->operationAboutToBeStarted(QStringLiteral("sda"), 1);
    QVERIFY(module->importFile(usb(QStringLiteral("tagged.mp4"))).isNull());
    Q_EMIT m_hdd->operationAboutToBeStarted(QStringLiteral("sdb"), 1); // another disk: nothing
    qputenv("ORV_DEBUG_INTERNAL_DISK_PATH", disk().toUtf8());
    Q_EMIT m_hdd->operationCompleted(QStringLiteral("sda"), 1, 0);
    qunsetenv("ORV_DEBUG_INTERNAL_DISK_PATH");
    QCOMPARE(module->localUgcPath(), disk());
    QVERIFY(!module->importFile(usb(QStringLiteral("tagged.mp4"))).isNull());
}

QTEST_MAIN(tst_OrvSdpUgcModule)
#include "tst_orvsdpugcmodule.moc"
