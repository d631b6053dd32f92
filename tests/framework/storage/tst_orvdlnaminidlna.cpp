// The client against Debian's minidlna in a network namespace of its own,
// joined to the test's namespace by a veth pair, checked against a stdlib
// Python client. Media come from ffmpeg.
#include "minidlnapeer.h"
#include "netnamespace.h"

#include "storage/orvdeviceobject.h"
#include "storage/orvdlnaclient.h"
#include "storage/orvdlnaclientdata.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvminiupnpdiscovery.h"
#include "storage/orvrootupnpobject.h"
#include "storage/orvupnpactionclient.h"
#include "storage/orvupnpcontainerobject.h"
#include "storage/orvupnpitemobject.h"

#include <qtsoap.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>


namespace {

const QString ServerAddress = MinidlnaPeer::serverAddress();
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Oracle = QStringLiteral(ORV_TEST_FIXTURES "/storage/dlnaoracle.py");
const int ManyFiles = 40;

QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        qWarning() << program << arguments << "did not finish";
    if (exitCode)
        *exitCode = process.exitCode();
    if (process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    return process.readAllStandardOutput();
}

} // namespace

class tst_OrvDlnaMinidlna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void serverFoundAndBrowsed();
    void largeFolderInPages();
    void removedWhenAnotherDeviceAnswers();

private:
    QStringList inServer(const QStringList &command) const { return m_peer.inServer(command); }
    void collectResources(OrvDlnaClient &client, OrvUpnpObject *folder, QSet<QString> &urls, int depth);

    QTemporaryDir m_dir;
    MinidlnaPeer m_peer;
    OrvMiniUpnpDiscovery m_discovery;
};

void tst_OrvDlnaMinidlna::initTestCase()
{
    // The spies below read these before the client registers them.
    qRegisterMetaType<OrvDeviceObject *>("OrvDeviceObject*");
    qRegisterMetaType<OrvId>("OrvId");
    if (!NetNamespace::isolationProblem().isEmpty())
        QSKIP(qPrintable(NetNamespace::isolationProblem()));
    if (!m_peer.missing().isEmpty())
        QSKIP(qPrintable(m_peer.missing()));
    const QString ffmpeg = NetNamespace::findProgram(QStringLiteral("ffmpeg"));
    if (!QFile::exists(Python) || ffmpeg.isEmpty())
        QSKIP("needs python3 and ffmpeg");

    const QString media = m_dir.filePath(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media));
    const QStringList quiet{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi")};
    int code = 0;
    run(ffmpeg, quiet + QStringList{"-i", "testsrc=size=320x240:rate=10", "-t", "2", "-pix_fmt", "yuv420p", media + "/clip.mp4"},
        &code);
    QCOMPARE(code, 0);
    run(ffmpeg,
        quiet
            + QStringList{"-i", "sine=frequency=440:duration=2", "-metadata", "title=Sine Tone", "-metadata",
                          "artist=Test Artist", media + "/tone.mp3"},
        &code);
    QCOMPARE(code, 0);
    run(ffmpeg, quiet + QStringList{"-i", "testsrc=size=64x48", "-frames:v", "1", media + "/picture.jpg"}, &code);
    QCOMPARE(code, 0);
    // A folder whose listing is larger than one answer the test allows.
    QVERIFY(QDir().mkpath(media + QStringLiteral("/many")));
    for (int i = 0; i < ManyFiles; ++i)
        QVERIFY(QFile::copy(media + QStringLiteral("/tone.mp3"), media + QStringLiteral("/many/tone%1.mp3").arg(i, 2, 10, QLatin1Char('0'))));

    QVERIFY(m_peer.startNamespace());
    QTRY_VERIFY(m_peer.namespaceReady());
    QVERIFY(m_peer.makeNetwork());
    QVERIFY(m_peer.startServer(media, m_dir.path()));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.scanned(), 60000);

    m_discovery.setDaemonScript(QString());
    m_discovery.setDaemonSocket(QByteArray(""));
    OrvDlnaDiscovery::setInstance(&m_discovery);
}

void tst_OrvDlnaMinidlna::cleanupTestCase()
{
    OrvDlnaDiscovery::setInstance(nullptr);
    m_peer.stopServer();
}

void tst_OrvDlnaMinidlna::collectResources(OrvDlnaClient &client, OrvUpnpObject *folder, QSet<QString> &urls, int depth)
{
    QSignalSpy finished(&client, &OrvDlnaClient::browseFinished);
    folder->browse();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    for (OrvDlnaDataItem *child : folder->children()) {
        if (auto *item = dynamic_cast<OrvUpnpItemObject *>(child)) {
            for (const UpnpItemRes &res : item->resources())
                urls.insert(res.url);
        } else if (depth > 0 && child->type() == OrvDlnaDataItem::FolderType) {
            collectResources(client, static_cast<OrvUpnpObject *>(child), urls, depth - 1);
        }
    }
}

void tst_OrvDlnaMinidlna::serverFoundAndBrowsed()
{
    const QByteArray search = run(Python, {Oracle, "search", "urn:schemas-upnp-org:service:ContentDirectory:1"});
    QVERIFY2(search.contains("USN "), search.constData());
    const QByteArray usn = search.mid(search.indexOf("USN ") + 4).split('\n').first().trimmed();

    OrvDlnaClient client;
    QSignalSpy added(&client, &OrvDlnaClient::dlnaDeviceAdded);
    client.activate();
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);
    auto *device = added.first().first().value<OrvDeviceObject *>();
    QCOMPARE(device->name(), QStringLiteral("Test Server"));
    QCOMPARE(device->services(), QList<QByteArray>{usn});
    const QUrl control = device->description().controlUrl;
    QCOMPARE(control.host(), ServerAddress);

    // "64" is the server's folder view: every file, as the oracle lists it.
    QSignalSpy rootDone(&client, &OrvDlnaClient::browseFinished);
    client.browse(device);
    QTRY_COMPARE_WITH_TIMEOUT(rootDone.size(), 1, 20000);
    OrvUpnpObject *folders = nullptr;
    for (OrvDlnaDataItem *child : device->rootObject()->children()) {
        if (static_cast<OrvUpnpObject *>(child)->upnpObjectId() == QLatin1String("64"))
            folders = static_cast<OrvUpnpObject *>(child);
    }
    QVERIFY(folders);
    QSet<QString> ours;
    // The oracle lists the files of the folder itself, not of its sub-folders.
    collectResources(client, folders, ours, 0);
    const QList<QByteArray> lines = run(Python, {Oracle, "browse", control.toString(), "64"}).split('\n');
    QSet<QString> theirs;
    for (const QByteArray &line : lines) {
        if (!line.trimmed().isEmpty())
            theirs.insert(QString::fromUtf8(line.trimmed()));
    }
    QVERIFY(theirs.size() >= 3); // a file may have more than one resource
    QCOMPARE(ours, theirs);

    // An object the server does not have.
    auto *missing = new OrvUpnpContainerObject(device->dlnaClientData(), QStringLiteral("nope"), QStringLiteral("x"));
    device->rootObject()->addChild(missing);
    QSignalSpy failed(&client, &OrvDlnaClient::browseError);
    client.browse(missing);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    QCOMPARE(failed.first().at(0).value<OrvId>(), missing->id());
    QCOMPARE(failed.first().at(2).toString(), QStringLiteral("UPnPError"));
}

// A folder too large for one answer is read in pages and merged: every file,
// as the oracle lists it in one answer.
void tst_OrvDlnaMinidlna::largeFolderInPages()
{
    OrvDlnaClient client;
    QSignalSpy added(&client, &OrvDlnaClient::dlnaDeviceAdded);
    QSignalSpy failed(&client, &OrvDlnaClient::browseError);
    client.activate();
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);
    auto *device = added.first().first().value<OrvDeviceObject *>();
    // About 700 bytes a file: the whole folder is some 28 KiB, a page of 8 under 8 KiB.
    device->actionClient()->setBrowsePageSize(8);
    device->actionClient()->transport()->setMaxResponseSize(12 * 1024);

    QSignalSpy done(&client, &OrvDlnaClient::browseFinished);
    client.browse(device);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
    OrvUpnpObject *folders = nullptr;
    for (OrvDlnaDataItem *child : device->rootObject()->children()) {
        if (static_cast<OrvUpnpObject *>(child)->upnpObjectId() == QLatin1String("64"))
            folders = static_cast<OrvUpnpObject *>(child);
    }
    QVERIFY(folders);
    client.browse(folders);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 20000);
    OrvUpnpObject *many = nullptr;
    for (OrvDlnaDataItem *child : folders->children()) {
        if (child->getLabel() == QLatin1String("many"))
            many = static_cast<OrvUpnpObject *>(child);
    }
    QVERIFY(many);

    client.browse(many);
    QTRY_COMPARE_WITH_TIMEOUT(done.size() + failed.size(), 3, 60000);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(2).toString()));
    QCOMPARE(many->children().size(), ManyFiles);
    QSet<QString> ours;
    for (OrvDlnaDataItem *child : many->children()) {
        if (auto *item = dynamic_cast<OrvUpnpItemObject *>(child)) {
            for (const UpnpItemRes &res : item->resources())
                ours.insert(res.url);
        }
    }
    QSet<QString> theirs;
    const QUrl control = device->description().controlUrl;
    for (const QByteArray &line : run(Python, {Oracle, "browse", control.toString(), many->upnpObjectId()}).split('\n')) {
        if (!line.trimmed().isEmpty())
            theirs.insert(QString::fromUtf8(line.trimmed()));
    }
    QVERIFY(theirs.size() >= ManyFiles);
    QCOMPARE(ours, theirs);
}

void tst_OrvDlnaMinidlna::removedWhenAnotherDeviceAnswers()
{
    OrvDlnaClient client;
    QSignalSpy added(&client, &OrvDlnaClient::dlnaDeviceAdded);
    QSignalSpy removed(&client, &OrvDlnaClient::dlnaDeviceRemoved);
    client.activate();
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);
    const OrvId minidlna = added.first().first().value<OrvDeviceObject *>()->id();

    QVERIFY(m_peer.stopServer());
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    MinidlnaPeer::endWithParent(second);
    second.start(m_peer.nsenter, inServer({Python, Oracle, "device", ServerAddress, "8300", "uuid:second"}));
    QVERIFY(second.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += second.readAllStandardOutput()).contains("ready") || second.state() == QProcess::NotRunning,
                             20000);
    QVERIFY2(
        said.contains("ready"),
        qPrintable(
            QStringLiteral("exit %1: %2").arg(second.exitCode()).arg(QString::fromUtf8(said + second.readAllStandardError()))));

    client.refreshDevices();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().value<OrvId>(), minidlna);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, 20000);
    QCOMPARE(added.last().first().value<OrvDeviceObject *>()->deviceUuid(), QStringLiteral("uuid:second"));
    QCOMPARE(client.dlnaDeviceList()->children().size(), 1);
    second.kill();
    second.waitForFinished();
}

int main(int argc, char **argv)
{
    // Before any thread exists: unshare applies to this thread only.
    NetNamespace::isolate();
    QCoreApplication app(argc, argv);
    tst_OrvDlnaMinidlna test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvdlnaminidlna.moc"
