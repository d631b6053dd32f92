// The media-server screen against Debian's minidlna in a network namespace of
// its own: keys open the server and its folders, "play" asks for the address
// the server gives (as the stdlib Python client reads it), pictures open in
// the viewer, and a server gone while shown leads back to the server list.
// File names the server passes through unchanged (bytes that are not UTF-8,
// control characters, quotes, "#", "%", Cyrillic), a folder of 3,000 items
// and a browse dropped while it runs.
#include "services/media/dlnabrowsermodule.h"
#include "services/media/zudlnamodel.h"

#include "app/actiondispatcher.h"
#include "mediabrowserrig.h"
#include "minidlnapeer.h"
#include "netnamespace.h"
#include "testnotificationengine.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "services/media/orvzufilebrowser.h"
#include "storage/orvdeviceobject.h"
#include "storage/orvdlnaclient.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvminiupnpdiscovery.h"
#include "toolkit/orvstatemachine.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

namespace {

const QString DlnaMinidlnaPython = QStringLiteral("/usr/bin/python3");
const QString DlnaMinidlnaOracle = QStringLiteral(ORV_TEST_FIXTURES "/storage/dlnaoracle.py");

QByteArray dlnaMinidlnaRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    return process.readAllStandardOutput();
}

QStringList dlnaMinidlnaLabels(const QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}

const int DlnaMinidlnaManyItems = 3000;

} // namespace

class tst_DlnaBrowserModuleNetns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RawNameFiles m_rawNames;
    MinidlnaPeer m_peer;
    OrvMiniUpnpDiscovery m_discovery;

    // Selects the row with the label and presses Return, as the remote does.
    static bool enter(Zu::DlnaBrowserModule &module, const QString &label)
    {
        ZuDlnaModel *model = module.dlnaModel();
        QAbstractItemModelTester tester(model);
        const int row = int(dlnaMinidlnaLabels(model).indexOf(label));
        if (row < 0)
            return false;
        module.browser()->setCurrentFileListIndex(model->index(row, 0));
        WindowKeys::press(module.browser(), Qt::Key_Return);
        return true;
    }

    static bool listed(ZuDlnaModel *model, const QString &label)
    {
        return QTest::qWaitFor([&] { return !model->isBrowsePending() && dlnaMinidlnaLabels(model).contains(label); }, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvDeviceObject *>("OrvDeviceObject*");
        qRegisterMetaType<OrvId>("OrvId");
        if (!NetNamespace::isolationProblem().isEmpty())
            QSKIP(qPrintable(NetNamespace::isolationProblem()));
        if (!m_peer.missing().isEmpty())
            QSKIP(qPrintable(m_peer.missing()));
        const QString ffmpeg = NetNamespace::findProgram(QStringLiteral("ffmpeg"));
        if (!QFile::exists(DlnaMinidlnaPython) || ffmpeg.isEmpty())
            QSKIP("needs python3 and ffmpeg");

        // A video and a picture at the top, one more picture in a folder.
        const QString media = m_dir.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media + QStringLiteral("/Album")));
        QProcess encode;
        encode.start(ffmpeg, {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t", "1", "-pix_fmt",
                              "yuv420p", media + QStringLiteral("/clip.mp4")});
        QVERIFY(encode.waitForFinished(60000));
        QCOMPARE(encode.exitCode(), 0);
        QVERIFY(writeMediaPicture(media + QStringLiteral("/picture.jpg"), 64, 48));
        QVERIFY(writeMediaPicture(media + QStringLiteral("/Album/inner.jpg"), 40, 30));

        // Hostile names, and a folder of many pictures.
        const QByteArray hostile = QFile::encodeName(media + QStringLiteral("/Hostile/"));
        const QByteArray many = QFile::encodeName(media + QStringLiteral("/Many/"));
        QVERIFY(QDir().mkpath(QString::fromUtf8(hostile)) && QDir().mkpath(QString::fromUtf8(many)));
        QFile clipFile(media + QStringLiteral("/clip.mp4"));
        QVERIFY(clipFile.open(QIODevice::ReadOnly));
        const QByteArray clip = clipFile.readAll();
        for (const QByteArray &name : {QByteArray("ok.mp4"), QByteArray("bad\xff\xfe.mp4"), QByteArray("ctl\x01\x1f.mp4"),
                                       QByteArray("\"quoted\" 'it'.mp4"), QByteArray("a#b.mp4"), QByteArray("100%.mp4"),
                                       QStringLiteral("Фильм.mp4").toUtf8()})
            QVERIFY2(m_rawNames.write(hostile + name, clip), name.constData());
        QVERIFY(writeMediaPicture(QString::fromUtf8(hostile) + QStringLiteral("PHOTO.JPG"), 64, 48));
        QVERIFY(writeMediaPicture(QString::fromUtf8(many) + QStringLiteral("p0.jpg"), 8, 8));
        for (int i = 1; i < DlnaMinidlnaManyItems; ++i)
            QVERIFY(QFile::copy(QString::fromUtf8(many) + QStringLiteral("p0.jpg"),
                                QString::fromUtf8(many) + QStringLiteral("p%1.jpg").arg(i)));

        QVERIFY(m_peer.startNamespace());
        QTRY_VERIFY(m_peer.namespaceReady());
        QVERIFY(m_peer.makeNetwork());
        QVERIFY(m_peer.startServer(media, m_dir.path()));
        QTRY_VERIFY_WITH_TIMEOUT(m_peer.scanned(), 60000);

        m_discovery.setDaemonScript(QString());
        m_discovery.setDaemonSocket(QByteArray(""));
        OrvDlnaDiscovery::setInstance(&m_discovery);
    }

    void cleanupTestCase()
    {
        OrvDlnaDiscovery::setInstance(nullptr);
        m_peer.stopServer();
    }

    void hostileNamesManyItemsAndDroppedBrowse()
    {
        TestNotificationEngine notices;
        MediaBrowserHost host;
        Zu::DlnaBrowserModule module;
        QSignalSpy actions(&module, &OrvApplicationModule::requestAction);
        QVERIFY(host.showModule(module));
        ZuDlnaModel *model = module.dlnaModel();
        QTRY_COMPARE_WITH_TIMEOUT(dlnaMinidlnaLabels(model), QStringList{"Test Server"}, 20000);
        QVERIFY(enter(module, QStringLiteral("Test Server")));
        QVERIFY(listed(model, QStringLiteral("Browse Folders")));
        QVERIFY(enter(module, QStringLiteral("Browse Folders")));
        QVERIFY2(listed(model, QStringLiteral("Hostile")), qPrintable(dlnaMinidlnaLabels(model).join(QLatin1Char('|'))));
        const QStringList top = dlnaMinidlnaLabels(model);

        // One unreadable name costs only itself.
        QVERIFY(enter(module, QStringLiteral("Hostile")));
        QVERIFY2(listed(model, QStringLiteral("ok")), qPrintable(dlnaMinidlnaLabels(model).join(QLatin1Char('|'))));
        const QStringList names = dlnaMinidlnaLabels(model);
        QCOMPARE(names.size(), 9);
        for (const QString &name : {"\"quoted\" 'it'", "a#b", "100%", "Фильм", "PHOTO"})
            QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1Char('|'))));
        for (const QString &start : {"bad", "ctl"}) {
            const auto found = std::find_if(names.cbegin(), names.cend(), [&](const QString &n) { return n.startsWith(start); });
            QVERIFY2(found != names.cend() && found->contains(QChar(QChar::ReplacementCharacter)), qPrintable(start));
        }
        for (const QString &name : {"a#b", "100%", "Фильм", "\"quoted\" 'it'"}) {
            QVERIFY(enter(module, name));
            const Zu::ParsedAction parsed(actions.last().first().toString());
            QCOMPARE(parsed.value(QStringLiteral("name")), name);
            const QUrl address = QUrl::fromEncoded(parsed.value(QStringLiteral("url")).toUtf8(), QUrl::StrictMode);
            QVERIFY2(address.isValid() && address.host() == MinidlnaPeer::serverAddress(), qPrintable(address.toString()));
            QVERIFY(address.path(QUrl::FullyDecoded).endsWith(QStringLiteral(".mp4")));
        }
        QCOMPARE(actions.count(), 4);
        QVERIFY(enter(module, QStringLiteral("PHOTO")));
        QCOMPARE(module.stateMachine()->currentState(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!module.browser()->imageViewer()->imageSize().isEmpty(), 20000);
        WindowKeys::press(module.browser(), Orv::Key_Back);
        QVERIFY(notices.queue.isEmpty());
        QVERIFY(enter(module, QStringLiteral("..")));
        QVERIFY(listed(model, QStringLiteral("Hostile")));

        // Return again while the big folder is read drops it; its answer,
        // when it comes, leaves the folder shown as it is.
        QSignalSpy finished(model->client(), &OrvDlnaClient::browseFinished);
        QVERIFY(enter(module, QStringLiteral("Many")));
        QVERIFY(model->isBrowsePending());
        WindowKeys::press(module.browser(), Qt::Key_Return);
        QVERIFY(!model->isBrowsePending());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCoreApplication::processEvents();
        QCOMPARE(dlnaMinidlnaLabels(model), top);

        QVERIFY(enter(module, QStringLiteral("Many")));
        QTRY_VERIFY_WITH_TIMEOUT(!model->isBrowsePending(), 60000);
        QCOMPARE(model->rowCount(), 1 + DlnaMinidlnaManyItems);
        QCOMPARE(module.pictureModel()->rowCount(), DlnaMinidlnaManyItems);
        QVERIFY(notices.queue.isEmpty());
        module.deactivate();
    }

    void browsePlayShowAndServerGone()
    {
        TestNotificationEngine notices;
        MediaBrowserHost host;
        Zu::DlnaBrowserModule module;
        QSignalSpy actions(&module, &OrvApplicationModule::requestAction);
        QVERIFY(host.showModule(module));
        ZuDlnaModel *model = module.dlnaModel();

        // The server list shows the server.
        QTRY_COMPARE_WITH_TIMEOUT(dlnaMinidlnaLabels(model), QStringList{"Test Server"}, 20000);
        QVERIFY(model->isServerListShown());
        QVERIFY(enter(module, QStringLiteral("Test Server")));
        QVERIFY2(listed(model, QStringLiteral("Browse Folders")), qPrintable(dlnaMinidlnaLabels(model).join(QLatin1Char('|'))));
        QVERIFY(model->isIndexDotDot(model->index(0, 0)));
        QVERIFY(enter(module, QStringLiteral("Browse Folders")));
        QVERIFY2(listed(model, QStringLiteral("clip")), qPrintable(dlnaMinidlnaLabels(model).join(QLatin1Char('|'))));
        QVERIFY(dlnaMinidlnaLabels(model).contains(QStringLiteral("Album")));
        QVERIFY(dlnaMinidlnaLabels(model).contains(QStringLiteral("picture")));
        // The picture bar holds the picture only: no video, no folder.
        QCOMPARE(module.pictureModel()->rowCount(), 1);

        // Into a folder and back by "..".
        QVERIFY(enter(module, QStringLiteral("Album")));
        QVERIFY2(listed(model, QStringLiteral("inner")), qPrintable(dlnaMinidlnaLabels(model).join(QLatin1Char('|'))));
        QVERIFY(enter(module, QStringLiteral("..")));
        QVERIFY(listed(model, QStringLiteral("clip")));
        QVERIFY(!dlnaMinidlnaLabels(model).contains(QStringLiteral("inner")));

        // "play": the decoded address is one the server lists for the folder.
        auto *server = dynamic_cast<OrvDeviceObject *>(model->client()->dlnaDeviceList()->children().value(0));
        QVERIFY(server);
        const QString control = server->description().controlUrl.toString();
        QSet<QString> theirs;
        for (const QByteArray &line :
             dlnaMinidlnaRun(DlnaMinidlnaPython, {DlnaMinidlnaOracle, "browse", control, "64"}).split('\n')) {
            if (!line.trimmed().isEmpty())
                theirs.insert(QUrl::fromPercentEncoding(line.trimmed()));
        }
        QVERIFY(theirs.size() >= 2);
        QVERIFY(enter(module, QStringLiteral("clip")));
        QCOMPARE(actions.count(), 1);
        const QString play = actions.first().first().toString();
        const Zu::ParsedAction parsed(play);
        QCOMPARE(parsed.verb(), QStringLiteral("play"));
        const QString address = parsed.value(QStringLiteral("url"));
        QVERIFY2(theirs.contains(address), qPrintable(address));
        QVERIFY(address.startsWith(QStringLiteral("http://") + MinidlnaPeer::serverAddress() + QLatin1Char(':')));
        QVERIFY(address.endsWith(QStringLiteral(".mp4")));
        QCOMPARE(parsed.value(QStringLiteral("name")), QStringLiteral("clip"));
        QVERIFY(notices.queue.isEmpty());

        // A picture opens in the viewer, fetched from the server.
        QVERIFY(enter(module, QStringLiteral("picture")));
        QCOMPARE(module.stateMachine()->currentState(), 1);
        const QString picture = module.browser()->imageViewer()->imageUrl();
        QVERIFY2(theirs.contains(picture), qPrintable(picture));
        // minidlna lists resized copies beside the file: any of them has its shape.
        QTRY_VERIFY_WITH_TIMEOUT(!module.browser()->imageViewer()->imageSize().isEmpty(), 20000);
        const QSize shown = module.browser()->imageViewer()->imageSize();
        QCOMPARE(shown.width() * 48, shown.height() * 64);
        WindowKeys::press(module.browser(), Orv::Key_Back);
        QCOMPARE(module.stateMachine()->currentState(), 0);

        // minidlna stops while its folder is shown; once another server
        // answers the search, the list goes back to the servers.
        QVERIFY(enter(module, QStringLiteral("Album")));
        QVERIFY(listed(model, QStringLiteral("inner")));
        QVERIFY(m_peer.stopServer());
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        MinidlnaPeer::endWithParent(second);
        second.start(m_peer.nsenter, m_peer.inServer({DlnaMinidlnaPython, DlnaMinidlnaOracle, "device",
                                                      MinidlnaPeer::serverAddress(), "8300", "uuid:second"}));
        QVERIFY(second.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += second.readAllStandardOutput()).contains("ready") || second.state() == QProcess::NotRunning, 20000);
        QVERIFY2(said.contains("ready"), said.constData());
        model->client()->refreshDevices();
        QTRY_VERIFY_WITH_TIMEOUT(model->isServerListShown(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(dlnaMinidlnaLabels(model), QStringList{"Second"}, 20000);
        QCOMPARE(actions.count(), 1);
        module.deactivate();
        second.kill();
        QVERIFY(second.waitForFinished(10000));
    }
};

int main(int argc, char *argv[])
{
    // Before any thread exists: unshare applies to this thread only.
    NetNamespace::isolate();
    QApplication app(argc, argv);
    tst_DlnaBrowserModuleNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dlnabrowsermodule_netns.moc"
