#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "sdpsimulator.h"
#include "teststbbase.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrccbundlecheck.h"
#include "toolkit/orvsdpstylemodule.h"
#include "toolkit/orvstyleloader.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/stylereader.h"

#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QTest>
#include <QSignalSpy>

namespace {

QByteArray row(const QString &name, const QString &resolution, const QString &path, int isDefault)
{
    return QStringLiteral("<row><name>%1</name><resolutionName>%2</resolutionName><resourcePath>%3</resourcePath>"
                          "<default>%4</default></row>")
        .arg(name, resolution, path.toHtmlEscaped())
        .arg(isDefault)
        .toUtf8();
}

// The marker a test bundle's style file carries in its comment.
QString styleMarker()
{
    QFile file(QStringLiteral(":/style/data/style.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    const int start = text.indexOf(QLatin1String("<!--")) + 4;
    return text.mid(start, text.indexOf(QLatin1String("-->")) - start).trimmed();
}

// A style file with the marker, including the given files.
QByteArray markedStyle(const QString &marker, const QStringList &includes = {})
{
    QByteArray xml = "<style><!-- " + marker.toUtf8() + " -->";
    for (const QString &name : includes)
        xml += "<include filename=\":/style/data/" + name.toUtf8() + "\"/>";
    return xml + "</style>";
}

} // namespace

class tst_OrvStyleLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    TestStbBase *stb = nullptr;
    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;
    OrvSDPStyleModule *module = nullptr;
    QByteArray listRows;
    QByteArray remoteBundle;
    QByteArray fanOutBundle;
    QString localBundle;
    QString otherLocalBundle;
    QString pictureLocalBundle;

    // A bundle made by rcc whose style file carries the marker; more files
    // under data/ by name.
    QByteArray makeBundle(const QString &marker, QMap<QString, QByteArray> files = {})
    {
        const QString stage = dir.filePath(marker);
        QDir().mkpath(stage + "/data");
        if (!files.contains(QStringLiteral("style.xml")))
            files.insert(QStringLiteral("style.xml"), markedStyle(marker));
        QByteArray entries;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile style(stage + "/data/" + it.key());
            style.open(QIODevice::WriteOnly);
            style.write(it.value());
            entries += "<file>data/" + it.key().toUtf8() + "</file>";
        }
        QFile qrc(stage + "/bundle.qrc");
        qrc.open(QIODevice::WriteOnly);
        qrc.write("<RCC><qresource prefix=\"/style\">" + entries + "</qresource></RCC>");
        qrc.close();
        QProcess rcc;
        rcc.start(QStringLiteral(ORV_RCC_PATH),
                  {QStringLiteral("-binary"), QStringLiteral("-o"), stage + "/bundle.rcc", stage + "/bundle.qrc"});
        if (!rcc.waitForFinished(30000) || rcc.exitCode() != 0)
            return QByteArray();
        QFile out(stage + "/bundle.rcc");
        out.open(QIODevice::ReadOnly);
        return out.readAll();
    }

    QString writeFile(const QString &name, const QByteArray &data)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return file.fileName();
    }

    OrvStyleLoader *newLoader()
    {
        auto *loader = new OrvStyleLoader(module, client, this);
        loader->setAppVersion(QStringLiteral("2.5.1"));
        loader->setLocalRccFileName(localBundle);
        return loader;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        stb = new TestStbBase;
        stb->model = QStringLiteral("box 7");
        remoteBundle = makeBundle(QStringLiteral("remote"));
        QVERIFY(!remoteBundle.isEmpty());
        localBundle = writeFile(QStringLiteral("local.rcc"), makeBundle(QStringLiteral("local")));
        otherLocalBundle = writeFile(QStringLiteral("other.rcc"), makeBundle(QStringLiteral("other")));
        QVERIFY(OrvRccBundleCheck::isValid(remoteBundle));
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("pic.png"))));
        QFile pictureFile(dir.filePath(QStringLiteral("pic.png")));
        QVERIFY(pictureFile.open(QIODevice::ReadOnly));
        const QByteArray pictureBundle = makeBundle(QStringLiteral("picture"), {{QStringLiteral("pic.png"), pictureFile.readAll()}});
        QVERIFY(OrvRccBundleCheck::isValid(pictureBundle));
        pictureLocalBundle = writeFile(QStringLiteral("picture.rcc"), pictureBundle);

        sim = new SdpSimulator(this);
        QVERIFY(sim->listen());
        sim->setHandler(QStringLiteral("Style/list_styles"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(listRows);
            return response;
        });
        sim->setStaticFile(QStringLiteral("/static/hd.rcc"), remoteBundle);
        sim->setStaticFile(QStringLiteral("/static/picture.rcc"), pictureBundle);
        sim->setStaticFile(QStringLiteral("/static/truncated.rcc"), remoteBundle.left(remoteBundle.size() - 9));
        sim->setStaticFile(QStringLiteral("/static/garbage.rcc"), QByteArray("qres\0\0\0\3garbage", 15));
        // Each file includes the next five times, 16 levels deep: small,
        // sound as a bundle, but 5^16 includes to read.
        QMap<QString, QByteArray> fanOut;
        const QStringList fiveTimes(5, QString());
        for (int level = 0; level < StyleManager::StyleReader::MaxIncludeDepth; ++level) {
            QStringList next = fiveTimes;
            next.fill(QStringLiteral("f%1.xml").arg(level + 1));
            fanOut.insert(level == 0 ? QStringLiteral("style.xml") : QStringLiteral("f%1.xml").arg(level),
                          markedStyle(QStringLiteral("fan-out"), next));
        }
        fanOut.insert(QStringLiteral("f%1.xml").arg(StyleManager::StyleReader::MaxIncludeDepth), markedStyle(QString()));
        fanOutBundle = makeBundle(QStringLiteral("fan-out"), fanOut);
        QVERIFY(OrvRccBundleCheck::isValid(fanOutBundle));
        QVERIFY(fanOutBundle.size() < 8192);
        sim->setStaticFile(QStringLiteral("/static/fanout.rcc"), fanOutBundle);
        sim->setStaticFile(QStringLiteral("/static/brokenstyle.rcc"),
                           makeBundle(QStringLiteral("broken"), {{QStringLiteral("style.xml"), QByteArray("<style>")}}));

        client = new OrvSDP(nullptr, this);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
        client->account().locationId = QStringLiteral("77");
        client->account().providerId = QStringLiteral("5&x=1");
        module = new OrvSDPStyleModule(client, this);
    }

    void cleanupTestCase() { delete stb; }

    void init()
    {
        qunsetenv("USELOCALRESOURCES");
        sim->clearRequests();
    }

    void listLookups_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedPath");
        QTest::newRow("lower-case hd default")
            << row("a", "sd", "/sd.rcc", 1) + row("b", "hd", "/b.rcc", 0) + row("c", "hd", "/c.rcc", 1) << QString() << "/c.rcc";
        QTest::newRow("upper-case HD, no default: first")
            << row("a", "SD", "/sd.rcc", 1) + row("b", "HD", "/b.rcc", 0) + row("c", "hd", "/c.rcc", 0) << QString() << "/b.rcc";
        QTest::newRow("by name") << row("a", "hd", "/a.rcc", 1) + row("b", "HD", "/b.rcc", 0) << "b"
                                 << "/b.rcc";
        QTest::newRow("name of another resolution") << row("a", "sd", "/a.rcc", 1) << "a" << QString();
        QTest::newRow("nothing for hd") << row("a", "sd", "/a.rcc", 1) << QString() << QString();
        QTest::newRow("empty list") << QByteArray() << QString() << QString();
    }
    void listLookups()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, name);
        QFETCH(QString, expectedPath);
        listRows = rows;
        QSignalSpy updated(module, &OrvSDPStyleModule::dataUpdated);
        module->loadStylesForVersion(QStringLiteral("2.5.1"));
        QVERIFY(updated.wait(10000));
        const OrvDataStorageItem record =
            name.isEmpty() ? module->defaultStyleForResolution(QStringLiteral("hd")) : module->style(name, QStringLiteral("hd"));
        QCOMPARE(record.isEmpty() ? QString() : record.valueAsString("resourcePath"), expectedPath);
        const SdpSimulator::Request request = sim->requestsFor(QStringLiteral("Style/list_styles")).last();
        QCOMPARE(request.item(QStringLiteral("version")), QStringLiteral("2.5.1"));
        QCOMPARE(request.item(QStringLiteral("resourceSpecName")), QStringLiteral("box 7"));
        QCOMPARE(request.item(QStringLiteral("locationId")), QStringLiteral("77"));
        QCOMPARE(request.item(QStringLiteral("providerId")), QStringLiteral("5&x=1"));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("resourcePath");
        QTest::addColumn<QString>("marker");
        QTest::newRow("host-less path") << "/static/hd.rcc"
                                        << "remote";
        QTest::newRow("full url") << sim->rootUrl().resolved(QUrl("/static/hd.rcc")).toString() << "remote";
        QTest::newRow("not found") << "/static/none.rcc"
                                   << "local";
        QTest::newRow("truncated bundle") << "/static/truncated.rcc"
                                          << "local";
        QTest::newRow("garbage bundle") << "/static/garbage.rcc"
                                        << "local";
        QTest::newRow("include fan-out") << "/static/fanout.rcc"
                                         << "local";
        QTest::newRow("broken style file") << "/static/brokenstyle.rcc"
                                           << "local";
        QTest::newRow("not http") << "file:///etc/hostname"
                                  << "local";
        QTest::newRow("no style listed") << QString() << "local";
    }
    void outcomes()
    {
        QFETCH(QString, resourcePath);
        QFETCH(QString, marker);
        listRows = resourcePath.isEmpty() ? QByteArray() : row("s", "hd", resourcePath, 1);
        OrvStyleLoader *loader = newLoader();
        QSignalSpy loaded(loader, &OrvStyleLoader::styleLoaded);
        loader->loadStyle();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(styleMarker(), marker);
        QCOMPARE(loader->isLocal(), marker == QLatin1String("local"));
        QVERIFY(loader->isRegistered());
        QVERIFY(!loaded.wait(200));
        QCOMPARE(loaded.count(), 1);
        // A new load first unregisters the bundle of the last one.
        QVERIFY(loader->unregisterResource());
        QVERIFY(styleMarker().isEmpty());
        delete loader;
    }

    void reloadUnregisters()
    {
        listRows = row("s", "hd", "/static/hd.rcc", 1);
        OrvStyleLoader *loader = newLoader();
        QSignalSpy loaded(loader, &OrvStyleLoader::styleLoaded);
        loader->loadStyle();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(styleMarker(), QStringLiteral("remote"));

        // The downloaded bundle goes before the local one comes.
        qputenv("USELOCALRESOURCES", "1");
        loader->loadStyle();
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(styleMarker(), QStringLiteral("local"));
        QCOMPARE(sim->requestsFor(QStringLiteral("Style/list_styles")).size(), 1);

        // The local bundle is unregistered under its own name, though the
        // name changed in between.
        loader->setLocalRccFileName(otherLocalBundle);
        loader->loadStyle();
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(styleMarker(), QStringLiteral("other"));
        QVERIFY(loader->unregisterResource());
        QVERIFY(styleMarker().isEmpty());

        qputenv("USELOCALRESOURCES", "0");
        loader->loadStyle();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(sim->requestsFor(QStringLiteral("Style/list_styles")).size(), 2);
        QVERIFY(loader->unregisterResource());
        delete loader;
    }

    // A picture asked for before its bundle came is read when the bundle
    // is registered, and missing again once it is gone.
    void picturesOfANewBundleAreRead_data()
    {
        QTest::addColumn<bool>("local");
        QTest::newRow("local") << true;
        QTest::newRow("downloaded") << false;
    }
    void picturesOfANewBundleAreRead()
    {
        QFETCH(bool, local);
        const QString path = QStringLiteral(":/style/data/pic.png");
        OrvImageStorage *images = OrvImageStorage::instance();
        QVERIFY(!images->getImage(path));
        QVERIFY(!images->getImage(path));
        qputenv("USELOCALRESOURCES", local ? "1" : "0");
        listRows = row("s", "hd", "/static/picture.rcc", 1);
        OrvStyleLoader *loader = newLoader();
        loader->setLocalRccFileName(pictureLocalBundle);
        QSignalSpy loaded(loader, &OrvStyleLoader::styleLoaded);
        loader->loadStyle();
        QVERIFY(loaded.count() == 1 || loaded.wait(10000));
        QCOMPARE(loader->isLocal(), local);
        const QImage *picture = images->getImage(path);
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(6, 4));
        QVERIFY(loader->unregisterResource());
        images->invalidateResourceImage(path);
        QVERIFY(!images->getImage(path));
        delete loader;
    }

    void missingLocalBundleStillLoads()
    {
        qputenv("USELOCALRESOURCES", "yes");
        OrvStyleLoader *loader = newLoader();
        loader->setLocalRccFileName(dir.filePath(QStringLiteral("absent.rcc")));
        QSignalSpy loaded(loader, &OrvStyleLoader::styleLoaded);
        loader->loadStyle();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(!loader->isRegistered());
        delete loader;
    }

    void fanOutBundleFailsTheStyleLoadFast()
    {
        QVERIFY(QResource::registerResource(reinterpret_cast<const uchar *>(fanOutBundle.constData())));
        QObject root;
        OrvStyleManager manager;
        manager.addObjectRoot(&root);
        QVERIFY(!manager.loadStyle(QStringLiteral(":/style/data/style.xml")));
        QCOMPARE(manager.errorType(), int(OrvStyleManager::StyleReadError));
        QVERIFY2(manager.errorString().contains(QLatin1String("More than 256 included files")),
                 qPrintable(manager.errorString()));
        QVERIFY(QResource::unregisterResource(reinterpret_cast<const uchar *>(fanOutBundle.constData())));
    }

    void bundleCheck_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("valid");
        QTest::newRow("whole") << 0 << true;
        QTest::newRow("one byte short") << 1 << false;
        QTest::newRow("header only") << -20 << false;
    }
    void bundleCheck()
    {
        QFETCH(int, cut);
        QFETCH(bool, valid);
        const QByteArray data = cut >= 0 ? remoteBundle.left(remoteBundle.size() - cut) : remoteBundle.left(-cut);
        QString reason;
        QCOMPARE(OrvRccBundleCheck::isValid(data, &reason), valid);
        QCOMPARE(reason.isEmpty(), valid);
        QVERIFY(!OrvRccBundleCheck::isValid(QByteArray(OrvRccBundleCheck::MaxBundleSize + 1, 'q')));
    }
};

QTEST_GUILESS_MAIN(tst_OrvStyleLoader)
#include "tst_orvstyleloader.moc"
