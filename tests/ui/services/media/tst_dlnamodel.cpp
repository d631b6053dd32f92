#include "services/media/dlnabrowsermodule.h"
#include "services/media/zudlnamodel.h"

#include "dlnahttppeer.h"
#include "mediabrowserrig.h"
#include "testnotificationengine.h"
#include "windowkeys.h"

#include "app/actiondispatcher.h"
#include "services/media/orvzufilebrowser.h"
#include "storage/orvdeviceobject.h"
#include "storage/orvdlnaclient.h"
#include "storage/orvdlnadiscovery.h"
#include "toolkit/orvstatemachine.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace {

const QByteArray DlnaTestDirectory = "urn:schemas-upnp-org:service:ContentDirectory:1";

class DlnaTestDiscovery : public OrvDlnaDiscovery
{
public:
    void startDaemon() override { }
    QList<Device> discover(const QByteArray &, int) override { return devices; }
    QList<Device> devices;
};

QByteArray dlnaTestDescription(const QString &udn, const QString &name, const QString &control)
{
    return QStringLiteral("<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
                          "<device><friendlyName>%2</friendlyName><UDN>%1</UDN><serviceList><service>"
                          "<serviceType>%3</serviceType><controlURL>%4</controlURL></service></serviceList></device></root>")
        .arg(udn, name, QString::fromLatin1(DlnaTestDirectory), control)
        .toUtf8();
}

QByteArray dlnaTestBrowseAnswer(const QString &didlBody)
{
    const QString didl = QStringLiteral("<DIDL-Lite xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                                        "xmlns:upnp=\"urn:schemas-upnp-org:metadata-1-0/upnp/\">%1</DIDL-Lite>")
                             .arg(didlBody);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:BrowseResponse "
           "xmlns:u=\"urn:schemas-upnp-org:service:ContentDirectory:1\"><Result>"
           + didl.toHtmlEscaped().toUtf8() + "</Result></u:BrowseResponse></s:Body></s:Envelope>";
}

const QByteArray DlnaTestFault =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
    "<faultstring>UPnPError</faultstring><detail><UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\">"
    "<errorCode>701</errorCode><errorDescription>No such object</errorDescription></UPnPError></detail>"
    "</s:Fault></s:Body></s:Envelope>";

QStringList dlnaTestLabels(const QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}

int dlnaTestRow(const QAbstractItemModel *model, const QString &label)
{
    return int(dlnaTestLabels(model).indexOf(label));
}

} // namespace

// The media-server model and screen against loopback servers: what a
// server offers, browses slow, failed and cut short by a removed server,
// and what the screen asks the shell to play.
class tst_DlnaModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<DlnaHttpPeer> peer;
    DlnaTestDiscovery discovery;

    QString media(const QString &name) const { return peer->base() + QStringLiteral("/media/") + name; }

    QString rootListing() const
    {
        return QStringLiteral("<container id=\"m\"><dc:title>Music</dc:title></container>"
                              "<item id=\"v\"><dc:title>Film &amp; Co</dc:title><upnp:class>object.item.videoItem</upnp:class>"
                              "<res size=\"1000\">%1</res></item>"
                              "<item id=\"p\"><dc:title>Photo</dc:title><upnp:class>object.item.imageItem.photo</upnp:class>"
                              "<res resolution=\"640x480\">%2</res></item>"
                              "<item id=\"f\"><dc:title>Local</dc:title><upnp:class>object.item.imageItem.photo</upnp:class>"
                              "<res>file:///etc/secret.jpg</res></item>"
                              "<item id=\"s\"><dc:title>Song</dc:title><upnp:class>object.item.audioItem.musicTrack</upnp:class>"
                              "<res>%3</res></item>"
                              "<item id=\"t\"><dc:title>Text</dc:title><upnp:class>object.item.videoItem</upnp:class>"
                              "<res>%4</res></item>")
            .arg(media(QStringLiteral("a%20b%26c.mkv")), media(QStringLiteral("p.jpg")), media(QStringLiteral("s.mp3")),
                 media(QStringLiteral("t.txt")));
    }

    void addServer(const QString &udn, const QString &name, const QString &control)
    {
        const QString path = QLatin1Char('/') + name + QStringLiteral(".xml");
        peer->setReply(path, dlnaTestDescription(udn, name, control));
        discovery.devices.append({peer->url(path).toEncoded(), DlnaTestDirectory, udn.toLatin1() + "::" + DlnaTestDirectory});
    }

    // A model with servers One (root listing answered at once) and Two
    // (browses held); returns when both are listed.
    std::unique_ptr<ZuDlnaModel> makeModel()
    {
        addServer(QStringLiteral("uuid:one"), QStringLiteral("One"), QStringLiteral("/ctl1"));
        addServer(QStringLiteral("uuid:two"), QStringLiteral("Two"), QStringLiteral("/ctl2"));
        peer->setReply(QStringLiteral("/ctl1"), dlnaTestBrowseAnswer(rootListing()));
        auto model = std::make_unique<ZuDlnaModel>(false);
        model->client()->setDiscoveryWait(10);
        model->setTimerScaleForTesting(0.05);
        model->activate();
        if (!QTest::qWaitFor([&] { return model->rowCount() == 2; }, 10000))
            return nullptr;
        return model;
    }

    bool open(ZuDlnaModel *model, const QString &label)
    {
        const int row = dlnaTestRow(model, label);
        if (row < 0)
            return false;
        model->setRootIndex(model->index(row, 0));
        return true;
    }

private Q_SLOTS:
    void init()
    {
        peer = std::make_unique<DlnaHttpPeer>();
        QVERIFY(peer->listen());
        discovery.devices.clear();
        OrvDlnaDiscovery::setInstance(&discovery);
    }

    void cleanup()
    {
        OrvDlnaDiscovery::setInstance(nullptr);
        peer.reset();
    }

    void serversFoldersAndRoles()
    {
        addServer(QStringLiteral("uuid:one"), QStringLiteral("One"), QStringLiteral("/ctl1"));
        peer->setReply(QStringLiteral("/ctl1"), dlnaTestBrowseAnswer(rootListing()));
        ZuDlnaModel model(false);
        QAbstractItemModelTester tester(&model);
        model.client()->setDiscoveryWait(10);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.activate();
        QTRY_COMPARE(model.rowCount(), 1);
        // The first server resets the empty list, the next is inserted.
        QCOMPARE(reset.count(), 1);
        addServer(QStringLiteral("uuid:two"), QStringLiteral("Two"), QStringLiteral("/ctl2"));
        model.client()->refreshDevices();
        QTRY_COMPARE(model.rowCount(), 2);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(dlnaTestLabels(&model), (QStringList{"One", "Two"}));
        QVERIFY(model.isContainer(model.index(0, 0)));
        QCOMPARE(model.index(0, 0).data(ZuDlnaModel::BreadCrumbsRole).toString(), QStringLiteral("One"));
        QVERIFY(!model.index(0, 0).data(544).isValid());

        QVERIFY(open(&model, QStringLiteral("One")));
        QTRY_VERIFY(!model.isBrowsePending());
        QCOMPARE(dlnaTestLabels(&model), (QStringList{"..", "Music", "Film & Co", "Photo", "Local", "Song", "Text"}));
        QVERIFY(model.isIndexDotDot(model.index(0, 0)));
        QVERIFY(model.isContainer(model.index(1, 0)));
        QVERIFY(!model.isContainer(model.index(2, 0)));
        QCOMPARE(model.index(1, 0).data(ZuDlnaModel::BreadCrumbsRole).toString(), QStringLiteral("One / Music"));

        const QModelIndex film = model.index(2, 0);
        QCOMPARE(film.data(590).toString(), media(QStringLiteral("a%20b%26c.mkv")));
        QCOMPARE(film.data(34).toString(), media(QStringLiteral("a%20b%26c.mkv")));
        QCOMPARE(film.data(36).toInt(), 1);
        QCOMPARE(film.data(544).toInt(), 1);
        QCOMPARE(film.data(557).toLongLong(), qint64(1000));
        const QModelIndex photo = model.index(3, 0);
        QCOMPARE(photo.data(36).toInt(), 3);
        QCOMPARE(photo.data(38).toSize(), QSize(640, 480));
        QCOMPARE(photo.data(35).toString(), media(QStringLiteral("p.jpg")));
        // A server may not point the box at its own files.
        const QModelIndex local = model.index(4, 0);
        QCOMPARE(local.data(36).toInt(), 4);
        QVERIFY(local.data(34).toString().isEmpty());
        QVERIFY(local.data(35).toString().isEmpty());
        QCOMPARE(model.index(5, 0).data(36).toInt(), 2);
        QCOMPARE(model.index(6, 0).data(36).toInt(), 4);

        // ".." at the root folder leads back to the servers, the one left marked.
        model.setRootIndex(model.index(0, 0));
        QCOMPARE(dlnaTestLabels(&model), (QStringList{"One", "Two"}));
        QCOMPARE(model.currentItem(), 0);
        QVERIFY(!model.cdUp());
    }

    void slowBrowseShowsLoading()
    {
        auto model = makeModel();
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get());
        QVERIFY(open(model.get(), QStringLiteral("Two")));
        QVERIFY(model->isBrowsePending());
        QCOMPARE(model->rowCount(), 2); // nothing changes before the delay
        QTRY_VERIFY(model->isLoadingShown());
        QCOMPARE(dlnaTestLabels(model.get()), QStringList{"Loading"});
        QVERIFY(!model->index(0, 0).data(533).isValid());
        // Return drops the browse: the servers show again.
        model->setRootIndex(model->index(0, 0));
        QVERIFY(!model->isBrowsePending());
        QCOMPARE(dlnaTestLabels(model.get()), (QStringList{"One", "Two"}));
    }

    void faultEndsTheBrowse()
    {
        auto model = makeModel();
        QVERIFY(model);
        QVERIFY(open(model.get(), QStringLiteral("One")));
        QTRY_VERIFY(!model->isBrowsePending());
        peer->removeReply(QStringLiteral("/ctl1"));
        const int before = int(peer->requests().size());
        QVERIFY(open(model.get(), QStringLiteral("Music")));
        QTRY_VERIFY(model->isLoadingShown());
        QTRY_COMPARE(peer->held().size(), 1);
        QCOMPARE(int(peer->requests().size()), before + 1);
        peer->answer(peer->held().first(), 500, DlnaTestFault);
        QTRY_VERIFY(!model->isBrowsePending());
        QCOMPARE(dlnaTestLabels(model.get()).first(), QStringLiteral(".."));
        QCOMPARE(model->rowCount(), 7);
    }

    // Only the pending folder's answer moves the model: a dropped browse
    // answered late, or answered after the next one started, changes nothing.
    void lateAnswersIgnored()
    {
        auto model = makeModel();
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get());
        QSignalSpy finished(model->client(), &OrvDlnaClient::browseFinished);
        QVERIFY(open(model.get(), QStringLiteral("One")));
        QTRY_VERIFY(!model->isBrowsePending());
        peer->removeReply(QStringLiteral("/ctl1"));

        // Dropped inside a folder, answered afterwards.
        QVERIFY(open(model.get(), QStringLiteral("Music")));
        QTRY_COMPARE(peer->held().size(), 1);
        model->setRootIndex(model->index(0, 0));
        QVERIFY(!model->isBrowsePending());
        const QStringList root = dlnaTestLabels(model.get());
        QCOMPARE(root.size(), 7);
        peer->answer(peer->held().first(), 200, dlnaTestBrowseAnswer(QString()));
        QTRY_COMPARE(finished.size(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(dlnaTestLabels(model.get()), root);

        // Two browses crossing: the dropped one answers first.
        QVERIFY(open(model.get(), QStringLiteral("..")));
        QCOMPARE(dlnaTestLabels(model.get()), (QStringList{"One", "Two"}));
        QVERIFY(open(model.get(), QStringLiteral("Two")));
        QTRY_COMPARE(peer->held().size(), 1);
        const int dropped = peer->held().first();
        model->setRootIndex(model->index(0, 0));
        QVERIFY(open(model.get(), QStringLiteral("One")));
        QTRY_COMPARE(peer->held().size(), 2);
        const int wanted = peer->held().last();
        peer->answer(dropped, 200,
                     dlnaTestBrowseAnswer(QStringLiteral("<container id=\"t\"><dc:title>Of Two</dc:title></container>")));
        QTRY_COMPARE(finished.size(), 3);
        QCoreApplication::processEvents();
        QVERIFY(model->isBrowsePending());
        QVERIFY(!dlnaTestLabels(model.get()).contains(QStringLiteral("Of Two")));
        peer->answer(wanted, 200, dlnaTestBrowseAnswer(rootListing()));
        QTRY_VERIFY(!model->isBrowsePending());
        QCOMPARE(dlnaTestLabels(model.get()), root);
    }

    // Names a server passes through unchanged (bytes that are not UTF-8,
    // control characters) cost only themselves; pictures whose suffix is in
    // capitals, or who have none, open in the viewer; a folder the server
    // cannot read is said.
    void hostileAnswerOnScreen()
    {
        addServer(QStringLiteral("uuid:one"), QStringLiteral("One"), QStringLiteral("/ctl1"));
        QByteArray answer = dlnaTestBrowseAnswer(
            QStringLiteral("<container id=\"m\"><dc:title>Music</dc:title></container>"
                           "<item id=\"b\"><dc:title>BADNAME</dc:title><upnp:class>object.item.audioItem</upnp:class>"
                           "<res>%1</res></item>"
                           "<item id=\"o\"><dc:title>ok</dc:title><upnp:class>object.item.audioItem</upnp:class>"
                           "<upnp:albumArtURI>http://127.0.0.1:9/art.jpg</upnp:albumArtURI><res>%2</res></item>"
                           "<item id=\"j\"><dc:title>Big</dc:title><upnp:class>object.item.imageItem.photo</upnp:class>"
                           "<res>%3</res></item>"
                           "<item id=\"a\"><dc:title>Art</dc:title><upnp:class>object.item.videoItem</upnp:class>"
                           "<upnp:albumArtURI>http://192.168.1.9/art.jpg</upnp:albumArtURI><res>%5</res></item>"
                           "<item id=\"q\"><dc:title>Query</dc:title><upnp:class>object.item.imageItem.photo</upnp:class>"
                           "<res>%4</res></item>")
                .arg(media(QStringLiteral("b.mp3")), media(QStringLiteral("ok.mp3")), media(QStringLiteral("PHOTO.JPG")),
                     media(QStringLiteral("picture?id=5")), media(QStringLiteral("a.mkv"))));
        answer.replace("BADNAME", "bad\xff\xfe\x01\x1f.mp3");
        peer->setReply(QStringLiteral("/ctl1"), answer);
        TestNotificationEngine notices;
        MediaBrowserHost host;
        Zu::DlnaBrowserModule module;
        module.dlnaModel()->client()->setDiscoveryWait(10);
        QVERIFY(host.showModule(module));
        ZuDlnaModel *model = module.dlnaModel();
        QTRY_COMPARE(model->rowCount(), 1);
        const auto press = [&](const QString &label) {
            module.browser()->setCurrentFileListIndex(model->index(dlnaTestRow(model, label), 0));
            WindowKeys::press(module.browser(), Qt::Key_Return);
        };
        press(QStringLiteral("One"));
        QTRY_COMPARE(model->rowCount(), 7);
        const QString bad = QStringLiteral("bad") + QString(4, QChar(QChar::ReplacementCharacter)) + QStringLiteral(".mp3");
        QCOMPARE(dlnaTestLabels(model), (QStringList{"..", "Music", bad, "ok", "Big", "Art", "Query"}));
        // Album art on the box itself is not fetched; on the home network it is.
        QCOMPARE(model->index(3, 0).data(32).toString(), QStringLiteral(":/style/pix/files/Music_big.png"));
        QCOMPARE(model->index(5, 0).data(32).toString(), QStringLiteral("http://192.168.1.9/art.jpg"));
        QVERIFY(notices.queue.isEmpty());
        QCOMPARE(model->index(4, 0).data(36).toInt(), 3);
        QCOMPARE(model->index(6, 0).data(36).toInt(), 3);
        QCOMPARE(module.pictureModel()->rowCount(), 2);
        press(QStringLiteral("Big"));
        QCOMPARE(module.stateMachine()->currentState(), 1);
        QCOMPARE(module.browser()->imageViewer()->imageUrl(), media(QStringLiteral("PHOTO.JPG")));
        WindowKeys::press(module.browser(), 0x0101000C);
        QCOMPARE(module.stateMachine()->currentState(), 0);

        peer->setReply(QStringLiteral("/ctl1"), DlnaTestFault, 500);
        press(QStringLiteral("Music"));
        QTRY_COMPARE(notices.queue.size(), 1);
        QCOMPARE(notices.queue.first()->text(), QStringLiteral("FOLDER_UNREADABLE_TEXT"));
        QVERIFY(!model->isBrowsePending());
        QCOMPARE(model->rowCount(), 7);
        module.deactivate();
    }

    void serverRemovedMidBrowse()
    {
        auto model = makeModel();
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get());
        QVERIFY(open(model.get(), QStringLiteral("Two")));
        QTRY_VERIFY(model->isLoadingShown());
        discovery.devices.removeLast();
        model->client()->refreshDevices();
        QTRY_VERIFY(!model->isBrowsePending());
        QCOMPARE(dlnaTestLabels(model.get()), QStringList{"One"});
        // A late timer or answer finds nothing to use.
        model->longBrowseTimeout();
        QCOMPARE(dlnaTestLabels(model.get()), QStringList{"One"});
    }

    void serverRemovedWhileShown()
    {
        auto model = makeModel();
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get());
        QVERIFY(open(model.get(), QStringLiteral("One")));
        QTRY_VERIFY(!model->isBrowsePending());
        discovery.devices.removeFirst();
        model->client()->refreshDevices();
        QTRY_VERIFY(model->isServerListShown());
        QCOMPARE(dlnaTestLabels(model.get()), QStringList{"Two"});
    }

    void normalizedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "http://h/a.mkv"
                               << "http://h/a.mkv";
        QTest::newRow("escapes kept") << "http://h/a%20b%23c%25.mkv?x=%26"
                                      << "http://h/a%20b%23c%25.mkv?x=%26";
        QTest::newRow("unencoded") << "http://h/a b.mkv"
                                   << "http://h/a%20b.mkv";
        QTest::newRow("unencoded Cyrillic") << "http://h/медиа/фильм.mp4"
                                            << "http://h/%D0%BC%D0%B5%D0%B4%D0%B8%D0%B0/%D1%84%D0%B8%D0%BB%D1%8C%D0%BC.mp4";
        QTest::newRow("stray percent") << "http://h/100% a.mp3"
                                       << "http://h/100%25%20a.mp3";
        QTest::newRow("empty") << ""
                               << "";
    }

    void normalizedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(DlnaModel::normalizedAddress(address), expected);
    }

    void screenPlaysAndShows()
    {
        addServer(QStringLiteral("uuid:one"), QStringLiteral("One"), QStringLiteral("/ctl1"));
        peer->setReply(QStringLiteral("/ctl1"), dlnaTestBrowseAnswer(rootListing()));
        TestNotificationEngine notices;
        MediaBrowserHost host;
        Zu::DlnaBrowserModule module;
        module.dlnaModel()->client()->setDiscoveryWait(10);
        QSignalSpy actions(&module, &OrvApplicationModule::requestAction);
        QVERIFY(host.showModule(module));
        ZuDlnaModel *model = module.dlnaModel();
        QTRY_COMPARE(model->rowCount(), 1);
        const auto press = [&](const QString &label) {
            module.browser()->setCurrentFileListIndex(model->index(dlnaTestRow(model, label), 0));
            WindowKeys::press(module.browser(), Qt::Key_Return);
        };
        press(QStringLiteral("One"));
        QTRY_COMPARE(model->rowCount(), 7);
        QCOMPARE(module.pictureModel()->rowCount(), 1);

        press(QStringLiteral("Film & Co"));
        QCOMPARE(actions.count(), 1);
        const Zu::ParsedAction play(actions.first().first().toString());
        QCOMPARE(play.verb(), QStringLiteral("play"));
        QCOMPARE(play.value(QStringLiteral("url")), media(QStringLiteral("a%20b%26c.mkv")));
        QCOMPARE(play.value(QStringLiteral("name")), QStringLiteral("Film & Co"));

        press(QStringLiteral("Text"));
        QCOMPARE(notices.queue.size(), 1);
        QCOMPARE(notices.queue.first()->header(), QStringLiteral("UNSUPPORTED_FILE_CAPTION"));

        press(QStringLiteral("Photo"));
        QCOMPARE(module.stateMachine()->currentState(), 1);
        QCOMPARE(module.browser()->imageViewer()->imageUrl(), media(QStringLiteral("p.jpg")));
        WindowKeys::press(module.browser(), 0x0101000C);
        QCOMPARE(module.stateMachine()->currentState(), 0);

        // The update button asks for the servers again.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        module.browser()->setTimerScaleForTesting(0.01);
        module.browser()->onUpdateButtonClicked(104);
        QTRY_VERIFY(reset.count() >= 1);
        QTRY_COMPARE(model->rowCount(), 1);
        module.deactivate();
        QVERIFY(!model->client()->isActive());
    }
};

QTEST_MAIN(tst_DlnaModel)
#include "tst_dlnamodel.moc"
