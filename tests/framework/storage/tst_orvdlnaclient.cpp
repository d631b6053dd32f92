// Descriptions, Browse over SOAP and the client's discovery cycle against a
// loopback HTTP peer, with discovery replaced by a list the test controls.
#include "dlnahttppeer.h"
#include "logcapture.h"

#include "storage/orvdeviceobject.h"
#include "storage/orvdevicedescriptionparser.h"
#include "storage/orvdlnaclient.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvdlnadiscovery.h"
#include "storage/orvdlnaclientdata.h"
#include "storage/orvrootupnpobject.h"
#include "storage/orvupnpactionclient.h"
#include "storage/orvupnpcontainerobject.h"

#include <qtsoap.h>

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QByteArray ContentDirectory = "urn:schemas-upnp-org:service:ContentDirectory:1";

QByteArray descriptionXml(const QString &udn, const QString &name, const QString &services, const QString &extra = QString())
{
    return QStringLiteral("<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\">%4"
                          "<device><friendlyName>%2</friendlyName><UDN>%1</UDN>"
                          "<serviceList>%3</serviceList></device></root>")
        .arg(udn, name, services, extra)
        .toUtf8();
}

QString service(const QString &type, const QString &control)
{
    return QStringLiteral("<service><serviceType>%1</serviceType><controlURL>%2</controlURL></service>").arg(type, control);
}

QString contentDirectory(const QString &control)
{
    return service(QString::fromLatin1(ContentDirectory), control);
}

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray browseAnswer(const QString &didlBody)
{
    const QString didl = QStringLiteral("<DIDL-Lite xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                                        "xmlns:upnp=\"urn:schemas-upnp-org:metadata-1-0/upnp/\">%1</DIDL-Lite>")
                             .arg(didlBody);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:BrowseResponse "
           "xmlns:u=\"urn:schemas-upnp-org:service:ContentDirectory:1\"><Result>"
           + escaped(didl)
           + "</Result><NumberReturned>1</NumberReturned><TotalMatches>1</TotalMatches><UpdateID>1</UpdateID>"
             "</u:BrowseResponse></s:Body></s:Envelope>";
}

// One page of a folder's children with the counts a server gives.
QByteArray browsePage(const QString &didlBody, int returned, int total)
{
    QByteArray answer = browseAnswer(didlBody);
    answer.replace("<NumberReturned>1</NumberReturned><TotalMatches>1</TotalMatches>",
                   "<NumberReturned>" + QByteArray::number(returned) + "</NumberReturned><TotalMatches>"
                       + QByteArray::number(total) + "</TotalMatches>");
    return answer;
}

QString folder(const QString &id)
{
    return QStringLiteral("<container id=\"%1\"><dc:title>%1</dc:title></container>").arg(id);
}

const QByteArray FaultAnswer =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
    "<faultstring>UPnPError</faultstring><detail><UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\">"
    "<errorCode>701</errorCode><errorDescription>No such object error</errorDescription></UPnPError></detail>"
    "</s:Fault></s:Body></s:Envelope>";

// Discovery answered from a list the test sets.
class ListDiscovery : public OrvDlnaDiscovery
{
public:
    void startDaemon() override { ++daemonStarts; }
    QList<Device> discover(const QByteArray &searchTarget, int waitMs) override
    {
        lastTarget = searchTarget;
        lastWait = waitMs;
        ++searches;
        return devices;
    }
    QList<Device> devices;
    QByteArray lastTarget;
    int lastWait = 0;
    int searches = 0;
    int daemonStarts = 0;
};

OrvDlnaDiscovery::Device found(const DlnaHttpPeer &peer, const QString &path, const QByteArray &udn,
                               const QByteArray &st = ContentDirectory)
{
    return {peer.url(path).toEncoded(), st, udn + "::" + st};
}

} // namespace

class tst_OrvDlnaClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void description_data();
    void description();
    void browseRequestAndAnswer();
    void browsePages_data();
    void browsePages();
    void browseFailures_data();
    void browseFailures();
    void browsesAnsweredOutOfOrder();
    void answerForDestroyedFolderDropped();
    void discoveryAndRefresh();
    void activateAndReset();
    void browseFinishedAfterChildren();

private:
    OrvDlna::DeviceDescription describe(const QByteArray &xml, const QUrl &from)
    {
        QBuffer buffer;
        buffer.setData(xml);
        buffer.open(QIODevice::ReadOnly);
        OrvDlna::DeviceDescriptionParser parser;
        return parser.parse(from, &buffer);
    }

    std::unique_ptr<DlnaHttpPeer> m_peer;
    ListDiscovery m_discovery;
};

void tst_OrvDlnaClient::init()
{
    m_peer = std::make_unique<DlnaHttpPeer>();
    QVERIFY(m_peer->listen());
    m_discovery = ListDiscovery();
    OrvDlnaDiscovery::setInstance(&m_discovery);
}

void tst_OrvDlnaClient::cleanup()
{
    OrvDlnaDiscovery::setInstance(nullptr);
    m_peer.reset();
}

void tst_OrvDlnaClient::description_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("control"); // empty: invalid

    const QString from = QStringLiteral("http://192.168.1.5:8200/desc/root.xml");
    QTest::newRow("absolute path") << descriptionXml("uuid:1", "A", contentDirectory("/ctl/ContentDir"))
                                   << "http://192.168.1.5:8200/ctl/ContentDir";
    QTest::newRow("relative path") << descriptionXml("uuid:1", "A", contentDirectory("ctl"))
                                   << "http://192.168.1.5:8200/desc/ctl";
    QTest::newRow("full address, same host")
        << descriptionXml("uuid:1", "A", contentDirectory("http://192.168.1.5:8200/c")) << "http://192.168.1.5:8200/c";
    QTest::newRow("full address, other host") << descriptionXml("uuid:1", "A", contentDirectory("http://10.9.9.9:8200/c")) << "";
    QTest::newRow("other port") << descriptionXml("uuid:1", "A", contentDirectory("http://192.168.1.5:22/c")) << "";
    QTest::newRow("user info trick") << descriptionXml("uuid:1", "A", contentDirectory("@10.9.9.9/x"))
                                     << "http://192.168.1.5:8200/desc/@10.9.9.9/x";
    QTest::newRow("URLBase ignored") << descriptionXml("uuid:1", "A", contentDirectory("/c"),
                                                       "<URLBase>http://10.9.9.9:1/</URLBase>")
                                     << "http://192.168.1.5:8200/c";
    QTest::newRow("version 2 only") << descriptionXml("uuid:1", "A",
                                                      service("urn:schemas-upnp-org:service:ContentDirectory:2", "/c"))
                                    << "";
    QTest::newRow("padded type") << descriptionXml("uuid:1", "A", service(" " + QString(ContentDirectory) + " ", "/c")) << "";
    QTest::newRow("first matching service") << descriptionXml("uuid:1", "A",
                                                              service("urn:schemas-upnp-org:service:ConnectionManager:1", "/cm")
                                                                  + contentDirectory("/one") + contentDirectory("/two"))
                                            << "http://192.168.1.5:8200/one";
    QTest::newRow("no UDN") << descriptionXml("", "A", contentDirectory("/c")) << "";
    QTest::newRow("empty control") << descriptionXml("uuid:1", "A", contentDirectory("")) << "";
    QTest::newRow("broken XML") << QByteArray("<root><device><UDN>uuid:1</UDN>") << "";
    QTest::newRow("too large") << QByteArray(OrvDlna::DeviceDescriptionParser::MaxDescriptionSize + 1, ' ') << "";
}

void tst_OrvDlnaClient::description()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, control);
    LogCapture log;
    const OrvDlna::DeviceDescription d = describe(xml, QUrl(QStringLiteral("http://192.168.1.5:8200/desc/root.xml")));
    QCOMPARE(d.isValid(), !control.isEmpty());
    if (control.isEmpty())
        return;
    QCOMPARE(d.controlUrl, QUrl(control));
    QCOMPARE(d.udn, QStringLiteral("uuid:1"));
    QCOMPARE(d.friendlyName, QStringLiteral("A"));
    QCOMPARE(d.usn, "uuid:1::" + ContentDirectory);
}

void tst_OrvDlnaClient::browseRequestAndAnswer()
{
    OrvDlnaClientData data;
    OrvRootUpnpObject root(&data, QStringLiteral("0"), QStringLiteral("root"));
    OrvDlna::UpnpActionClient client(m_peer->url(QStringLiteral("/ctl/ContentDir?x=1")));
    QSignalSpy finished(&client, &OrvDlna::UpnpActionClient::browseFinished);
    client.browse(QStringLiteral("64$1"), &root);
    QTRY_COMPARE(m_peer->held().size(), 1);

    const DlnaHttpPeer::Request request = m_peer->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/ctl/ContentDir"));
    QCOMPARE(request.headers.value("soapaction"), "\"" + ContentDirectory + "#Browse\"");
    QCOMPARE(request.headers.value("content-type"), QByteArray("text/xml; charset=\"utf-8\""));
    QXmlStreamReader reader(request.body);
    QStringList arguments;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.namespaceUri().isEmpty())
            arguments.append(reader.name().toString() + QLatin1Char('=') + reader.readElementText());
        else if (reader.isStartElement() && reader.name() == QLatin1String("Browse")) {
            QCOMPARE(reader.prefix().toString(), QStringLiteral("u"));
            QCOMPARE(reader.namespaceUri().toLatin1(), ContentDirectory);
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(arguments, (QStringList{"ObjectID=64$1", "BrowseFlag=BrowseDirectChildren", "Filter=*", "StartingIndex=0",
                                     "RequestedCount=1000", "SortCriteria="}));

    m_peer->answer(0, 200, browseAnswer(folder("a") + folder("b")));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<OrvId>(), root.id());
    QCOMPARE(root.children().size(), 2);
}

void tst_OrvDlnaClient::browsePages_data()
{
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("total");     // TotalMatches the server gives; 0: unknown
    QTest::addColumn<int>("serverCap"); // most children the server sends per answer
    QTest::addColumn<QList<int>>("starts");
    QTest::newRow("five in pages of two") << 5 << 5 << 100 << QList<int>{0, 2, 4};
    QTest::newRow("exactly two pages") << 4 << 4 << 100 << QList<int>{0, 2};
    QTest::newRow("server sends fewer than asked") << 5 << 5 << 1 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("total unknown: until a short page") << 5 << 0 << 100 << QList<int>{0, 2, 4};
    QTest::newRow("total unknown, ends on an empty page") << 4 << 0 << 100 << QList<int>{0, 2, 4};
}

// A folder larger than one answer comes in pages, merged under one folder,
// with one browseFinished after the last.
void tst_OrvDlnaClient::browsePages()
{
    QFETCH(int, children);
    QFETCH(int, total);
    QFETCH(int, serverCap);
    QFETCH(QList<int>, starts);
    OrvDlnaClientData data;
    OrvRootUpnpObject root(&data, QStringLiteral("0"), QStringLiteral("root"));
    OrvDlna::UpnpActionClient client(m_peer->url(QStringLiteral("/ctl")));
    client.setBrowsePageSize(2);
    QSignalSpy finished(&client, &OrvDlna::UpnpActionClient::browseFinished);
    client.browse(QStringLiteral("64"), &root);
    for (int page = 0; page < starts.size(); ++page) {
        QTRY_COMPARE(m_peer->held().size(), 1);
        const int request = m_peer->held().first();
        const QByteArray body = m_peer->requests().at(request).body;
        QVERIFY2(body.contains("<StartingIndex>" + QByteArray::number(starts.at(page)) + "</StartingIndex>"), body.constData());
        QVERIFY(body.contains("<RequestedCount>2</RequestedCount>"));
        QVERIFY(body.contains("<ObjectID>64</ObjectID>"));
        QCOMPARE(finished.size(), 0);
        QString didl;
        int returned = 0;
        for (int i = starts.at(page); i < children && returned < qMin(2, serverCap); ++i, ++returned)
            didl += folder(QStringLiteral("c%1").arg(i));
        m_peer->answer(request, 200, browsePage(didl, returned, total));
    }
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(m_peer->requests().size(), starts.size());
    QCOMPARE(root.children().size(), children);
    for (int i = 0; i < children; ++i)
        QCOMPARE(static_cast<OrvUpnpObject *>(root.children().at(i))->upnpObjectId(), QStringLiteral("c%1").arg(i));
}

void tst_OrvDlnaClient::browseFailures_data()
{
    QTest::addColumn<int>("how"); // 0 answer, 1 drop, 2 hold
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");

    QTest::newRow("fault in HTTP 500") << 0 << 500 << FaultAnswer << "UPnPError";
    QTest::newRow("broken XML") << 0 << 200 << QByteArray("<s:Envelope") << "Bad SOAP answer";
    QTest::newRow("not an envelope") << 0 << 200 << QByteArray("<html/>") << "Bad SOAP answer";
    QTest::newRow("HTTP 404 page") << 0 << 404 << QByteArray("not found") << "HTTP error 404";
    QTest::newRow("too large") << 0 << 200 << browseAnswer(QString(5000, QLatin1Char('x'))) << "larger than";
    QTest::newRow("dropped connection") << 1 << 0 << QByteArray() << "Network error";
    QTest::newRow("no answer") << 2 << 0 << QByteArray() << "timed out";
}

void tst_OrvDlnaClient::browseFailures()
{
    QFETCH(int, how);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    OrvDlnaClientData data;
    OrvRootUpnpObject root(&data, QStringLiteral("0"), QStringLiteral("root"));
    OrvDlna::UpnpActionClient client(m_peer->url(QStringLiteral("/ctl")));
    client.transport()->setMaxResponseSize(4000);
    client.transport()->setTimeout(300);
    QSignalSpy finished(&client, &OrvDlna::UpnpActionClient::browseFinished);
    QSignalSpy failed(&client, &OrvDlna::UpnpActionClient::browseError);
    m_peer->setDropUnanswered(how == 1);
    client.browse(QStringLiteral("0"), &root);
    if (how == 0) {
        QTRY_COMPARE(m_peer->held().size(), 1);
        m_peer->answer(0, status, body);
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    QCOMPARE(failed.first().at(0).value<OrvId>(), root.id());
    QCOMPARE(failed.first().at(1).toInt(), 0);
    QVERIFY2(failed.first().at(2).toString().contains(error), qPrintable(failed.first().at(2).toString()));
    QCoreApplication::processEvents();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(finished.size(), 0);
    QVERIFY(root.children().isEmpty());
}

void tst_OrvDlnaClient::browsesAnsweredOutOfOrder()
{
    OrvDlnaClientData data;
    OrvUpnpContainerObject first(&data, QStringLiteral("1"), QStringLiteral("first"));
    OrvUpnpContainerObject second(&data, QStringLiteral("2"), QStringLiteral("second"));
    OrvDlna::UpnpActionClient client(m_peer->url(QStringLiteral("/ctl")));
    QSignalSpy finished(&client, &OrvDlna::UpnpActionClient::browseFinished);
    client.browse(QStringLiteral("1"), &first);
    client.browse(QStringLiteral("2"), &second);
    QTRY_COMPARE(m_peer->held().size(), 2);
    const int forFirst = m_peer->requests().at(0).body.contains("<ObjectID>1</ObjectID>") ? 0 : 1;
    m_peer->answer(1 - forFirst, 200, browseAnswer(folder("2a")));
    QTRY_COMPARE(finished.size(), 1);
    m_peer->answer(forFirst, 200, browseAnswer(folder("1a") + folder("1b")));
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).first().value<OrvId>(), second.id());
    QCOMPARE(finished.at(1).first().value<OrvId>(), first.id());
    QCOMPARE(first.children().size(), 2);
    QCOMPARE(second.children().size(), 1);
    QCOMPARE(static_cast<OrvUpnpObject *>(second.children().first())->upnpObjectId(), QStringLiteral("2a"));
}

void tst_OrvDlnaClient::answerForDestroyedFolderDropped()
{
    OrvDlnaClientData data;
    auto *doomed = new OrvUpnpContainerObject(&data, QStringLiteral("1"), QStringLiteral("doomed"));
    OrvDlna::UpnpActionClient client(m_peer->url(QStringLiteral("/ctl")));
    QSignalSpy finished(&client, &OrvDlna::UpnpActionClient::browseFinished);
    QSignalSpy failed(&client, &OrvDlna::UpnpActionClient::browseError);
    client.browse(QStringLiteral("1"), doomed);
    client.browse(QStringLiteral("1"), doomed);
    QTRY_COMPARE(m_peer->held().size(), 2);
    delete doomed;
    m_peer->answer(0, 200, browseAnswer(folder("x")));
    m_peer->answer(1, 500, FaultAnswer);
    // A later exchange on the same client proves the earlier answers are in.
    OrvUpnpContainerObject alive(&data, QStringLiteral("2"), QStringLiteral("alive"));
    client.browse(QStringLiteral("2"), &alive);
    QTRY_COMPARE(m_peer->held().size(), 1);
    QTRY_VERIFY(!m_peer->requests().at(0).socket && !m_peer->requests().at(1).socket);
    m_peer->answer(2, 200, browseAnswer(folder("y")));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<OrvId>(), alive.id());
    QCOMPARE(failed.size(), 0);
}

void tst_OrvDlnaClient::discoveryAndRefresh()
{
    m_peer->setReply(QStringLiteral("/one.xml"), descriptionXml("uuid:one", "One", contentDirectory("/ctl1")));
    m_peer->setReply(QStringLiteral("/two.xml"), descriptionXml("uuid:two", "Two", contentDirectory("/ctl2")));
    m_discovery.devices = {found(*m_peer, "/one.xml", "uuid:one"),
                           found(*m_peer, "/two.xml", "uuid:two"),
                           found(*m_peer, "/gw.xml", "uuid:gw", "urn:schemas-upnp-org:device:InternetGatewayDevice:1"),
                           {"file:///etc/passwd", ContentDirectory, "uuid:file::" + ContentDirectory}};
    OrvDlnaClient client;
    client.setDiscoveryWait(50);
    QSignalSpy added(&client, &OrvDlnaClient::dlnaDeviceAdded);
    QSignalSpy removed(&client, &OrvDlnaClient::dlnaDeviceRemoved);
    QVERIFY(!client.dlnaDeviceList());
    client.activate();
    QCOMPARE(m_discovery.daemonStarts, 1);
    QCOMPARE(m_discovery.lastTarget, ContentDirectory);
    QCOMPARE(m_discovery.lastWait, 50);
    QTRY_COMPARE(added.size(), 2);
    QCOMPARE(m_peer->requests().size(), 2); // neither the gateway nor the file
    OrvDlnaDeviceList *list = client.dlnaDeviceList();
    OrvDeviceObject *one = list->deviceByUdn(QStringLiteral("uuid:one"));
    QVERIFY(one);
    QCOMPARE(one->name(), QStringLiteral("One"));
    QCOMPARE(client.dlnaDataItem(one->id()), one);

    // Nothing found: nothing removed.
    m_discovery.devices.clear();
    client.refreshDevices();
    QCOMPARE(list->children().size(), 2);

    // One found, renamed: updated in place; the other goes.
    m_peer->setReply(QStringLiteral("/one.xml"), descriptionXml("uuid:one", "One again", contentDirectory("/ctl1")));
    m_discovery.devices = {found(*m_peer, "/one.xml", "uuid:one")};
    client.refreshDevices();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(list->children(), QList<OrvDlnaDataItem *>{one});
    QTRY_COMPARE(one->name(), QStringLiteral("One again"));
    const OrvId gone = removed.first().first().value<OrvId>();

    // The removed server comes back as a new node.
    m_discovery.devices = {found(*m_peer, "/one.xml", "uuid:one"), found(*m_peer, "/two.xml", "uuid:two")};
    client.refreshDevices();
    QTRY_COMPARE(added.size(), 3);
    OrvDeviceObject *two = list->deviceByUdn(QStringLiteral("uuid:two"));
    QVERIFY(two);
    QVERIFY(two->id() != gone);
    QCOMPARE(list->children().size(), 2);
}

void tst_OrvDlnaClient::activateAndReset()
{
    OrvDlnaClient client;
    client.setDiscoveryWait(10);
    client.reset(); // before activate(): initialises
    QVERIFY(client.dlnaDeviceList());
    QCOMPARE(m_discovery.searches, 1);
    QVERIFY(!client.isActive());
    client.activate();
    client.activate();
    QCOMPARE(m_discovery.searches, 1);
    QVERIFY(client.isActive());
    client.deactivate();
    QVERIFY(!client.isActive());

    m_discovery.devices = {found(*m_peer, "/one.xml", "uuid:one")};
    m_peer->setReply(QStringLiteral("/one.xml"), descriptionXml("uuid:one", "One", contentDirectory("/ctl1")));
    QSignalSpy added(&client, &OrvDlnaClient::dlnaDeviceAdded);
    OrvDlnaDeviceList *before = client.dlnaDeviceList();
    client.reset();
    QCOMPARE(m_discovery.searches, 2);
    QVERIFY(client.dlnaDeviceList() != before || client.dlnaDeviceList()->children().isEmpty());
    QTRY_COMPARE(added.size(), 1);

    // A short refresh period drives the timer path once.
    OrvDlnaClient timed;
    timed.setRefreshPeriod(10);
    timed.setDiscoveryWait(10);
    timed.activate();
    QTRY_VERIFY(m_discovery.searches >= 4);
}

void tst_OrvDlnaClient::browseFinishedAfterChildren()
{
    m_peer->setReply(QStringLiteral("/one.xml"), descriptionXml("uuid:one", "One", contentDirectory("/ctl1")));
    m_peer->setReply(QStringLiteral("/ctl1"), browseAnswer(folder("a") + folder("b")));
    m_discovery.devices = {found(*m_peer, "/one.xml", "uuid:one")};
    OrvDlnaClient client;
    QSignalSpy devices(&client, &OrvDlnaClient::dlnaDeviceAdded);
    client.activate();
    QTRY_COMPARE(devices.size(), 1);
    auto *device = devices.first().first().value<OrvDeviceObject *>();
    QStringList order;
    connect(&client, &OrvDlnaClient::dlnaItemAdded, this, [&](OrvDlnaDataItem *item) { order.append(item->name()); });
    connect(&client, &OrvDlnaClient::browseFinished, this, [&](OrvId id) {
        QCOMPARE(id, device->rootObject()->id());
        order.append(QStringLiteral("finished"));
    });
    client.browse(device);
    QTRY_COMPARE(order, (QStringList{"a", "b", "finished"}));
}

QTEST_GUILESS_MAIN(tst_OrvDlnaClient)
#include "tst_orvdlnaclient.moc"
