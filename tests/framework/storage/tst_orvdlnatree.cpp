// The media-server tree: ids, ownership, announcements, default resources and
// the DIDL-Lite listings that fill it.
#include "storage/orvdeviceobject.h"
#include "storage/orvdidlhandler.h"
#include "storage/orvdlnaclientdata.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvrootupnpobject.h"
#include "storage/orvupnpaudioobject.h"
#include "storage/orvupnpcontainerobject.h"
#include "storage/orvupnpimageobject.h"
#include "storage/orvupnpvideoobject.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

OrvDlna::DeviceDescription description(const QString &udn)
{
    OrvDlna::DeviceDescription d;
    d.udn = udn;
    d.friendlyName = QStringLiteral("Server ") + udn;
    d.usn = udn.toLatin1() + "::urn:schemas-upnp-org:service:ContentDirectory:1";
    d.controlUrl = QUrl(QStringLiteral("http://127.0.0.1:9/ctl"));
    return d;
}

UpnpItemRes res(int width, int height, qint64 size)
{
    UpnpItemRes r;
    r.resolution = QSize(width, height);
    r.size = size;
    r.url = QStringLiteral("http://h/%1x%2/%3").arg(width).arg(height).arg(size);
    return r;
}

QString didl(const QString &body)
{
    return QStringLiteral("<DIDL-Lite xmlns=\"urn:schemas-upnp-org:metadata-1-0/DIDL-Lite/\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                          "xmlns:upnp=\"urn:schemas-upnp-org:metadata-1-0/upnp/\" "
                          "xmlns:dlna=\"urn:schemas-dlna-org:metadata-1-0/\">")
           + body + QStringLiteral("</DIDL-Lite>");
}

QList<OrvId> ids(const QSignalSpy &spy)
{
    QList<OrvId> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).value<OrvId>());
    return out;
}

} // namespace

class tst_OrvDlnaTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customIds_data();
    void customIds();
    void defaultRes_data();
    void defaultRes();
    void clearAllChildrens_data();
    void clearAllChildrens();
    void destructionAnnouncesTopDown();
    void stringData_data();
    void stringData();
    void deviceAnnouncementOrder();
    void nodeDeletedBeforeAnnouncement();
    void removeDeviceByService();
    void cloneOwnsNoChildren();
    void clientDataDestructionAnnouncesAll();
    void didlObjects_data();
    void didlObjects();
    void didlConversions_data();
    void didlConversions();
    void didlRepeatAndFaults();
    void folderReloadKeepsFirstChild();
};

void tst_OrvDlnaTree::customIds_data()
{
    QTest::addColumn<qint32>("counter");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::newRow("start") << qint32(1073741823) << qint64(1073741824) << qint64(1073741825);
    QTest::newRow("last one") << qint32(2147483646) << qint64(2147483647) << qint64(0);
    QTest::newRow("exhausted") << qint32(2147483647) << qint64(0) << qint64(0);
}

void tst_OrvDlnaTree::customIds()
{
    QFETCH(qint32, counter);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    const qint32 saved = OrvId::lastCustomId();
    OrvId::setLastCustomId(counter);
    OrvDlnaDataItem a;
    OrvDlnaDataItem b;
    OrvId::setLastCustomId(saved);
    QCOMPARE(a.id().value(), first);
    QCOMPARE(b.id().value(), second);
}

void tst_OrvDlnaTree::defaultRes_data()
{
    QTest::addColumn<QList<UpnpItemRes>>("resources");
    QTest::addColumn<int>("chosen"); // -1: the default record

    QTest::newRow("none") << QList<UpnpItemRes>() << -1;
    QTest::newRow("largest picture wins over size") << QList<UpnpItemRes>{res(720, 576, 4000000), res(1920, 1080, 1000)} << 1;
    QTest::newRow("no resolution: first largest file")
        << QList<UpnpItemRes>{res(-1, -1, 10), res(-1, -1, 30), res(-1, -1, 30)} << 1;
    QTest::newRow("equal areas: largest file") << QList<UpnpItemRes>{res(640, 480, 5), res(480, 640, 9)} << 1;
    QTest::newRow("0x0 against unknown") << QList<UpnpItemRes>{res(0, 0, 50), res(-1, -1, 1)} << 1;
}

void tst_OrvDlnaTree::defaultRes()
{
    QFETCH(QList<UpnpItemRes>, resources);
    QFETCH(int, chosen);
    OrvUpnpVideoObject item(nullptr, QStringLiteral("1"), QStringLiteral("t"), resources, {}, {}, {}, {}, {});
    const UpnpItemRes *first = item.defaultRes();
    QVERIFY(first);
    QCOMPARE(item.defaultRes(), first); // chosen once
    const UpnpItemRes expected = chosen < 0 ? UpnpItemRes() : resources.at(chosen);
    QCOMPARE(first->url, expected.url);
    QCOMPARE(first->size, expected.size);
    QCOMPARE(first->resolution, expected.resolution);
    QCOMPARE(first->duration, expected.duration);
}

void tst_OrvDlnaTree::clearAllChildrens_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void tst_OrvDlnaTree::clearAllChildrens()
{
    QFETCH(int, count);
    OrvDlnaClientData data;
    auto *folder = new OrvUpnpContainerObject(&data, QStringLiteral("f"), QStringLiteral("folder"));
    data.deviceList()->addChild(folder);
    QList<OrvId> childIds;
    for (int i = 0; i < count; ++i) {
        auto *child = new OrvUpnpContainerObject(&data, QString::number(i), QStringLiteral("c"));
        folder->addChild(child);
        childIds.append(child->id());
    }
    auto *grandChild = new OrvUpnpContainerObject(&data, QStringLiteral("g"), QStringLiteral("g"));
    if (count)
        folder->children().first()->addChild(grandChild);
    else
        delete grandChild;
    QSignalSpy removed(&data, &OrvDlnaClientData::dlnaItemRemoved);

    folder->clearAllChildrens();

    QCOMPARE(ids(removed), childIds.mid(1));
    QCOMPARE(folder->children().size(), count ? 1 : 0);
    if (count) {
        QCOMPARE(folder->children().first()->id(), childIds.first());
        QCOMPARE(folder->children().first()->children().size(), 1);
    }
}

void tst_OrvDlnaTree::destructionAnnouncesTopDown()
{
    OrvDlnaClientData data;
    auto *top = new OrvUpnpContainerObject(&data, QStringLiteral("top"), QStringLiteral("top"));
    data.deviceList()->addChild(top);
    auto *a = new OrvUpnpContainerObject(&data, QStringLiteral("a"), QStringLiteral("a"));
    auto *b = new OrvUpnpContainerObject(&data, QStringLiteral("b"), QStringLiteral("b"));
    auto *a1 = new OrvUpnpContainerObject(&data, QStringLiteral("a1"), QStringLiteral("a1"));
    auto *a2 = new OrvUpnpContainerObject(&data, QStringLiteral("a2"), QStringLiteral("a2"));
    auto *a11 = new OrvUpnpContainerObject(&data, QStringLiteral("a11"), QStringLiteral("a11"));
    top->addChild(a);
    top->addChild(b);
    a->addChild(a1);
    a->addChild(a2);
    a1->addChild(a11);
    QTRY_VERIFY(data.dlnaDataItem(a11->id()));
    QSignalSpy removed(&data, &OrvDlnaClientData::dlnaItemRemoved);

    // The children go with their parent: take their ids first.
    const QList<OrvId> expected{top->id(), a->id(), a1->id(), a11->id(), a2->id(), b->id()};
    const OrvId topId = top->id();
    top->aboutToDestroy();
    delete top;

    QCOMPARE(ids(removed), expected);
    QVERIFY(data.deviceList()->children().isEmpty());
    QVERIFY(!data.dlnaDataItem(topId));
}

void tst_OrvDlnaTree::stringData_data()
{
    QTest::addColumn<int>("kind"); // 0 device, 1 folder, 2 video
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("has");
    QTest::addColumn<QString>("prefix"); // null: no text

    QTest::newRow("device id") << 0 << "id" << true << "";
    QTest::newRow("device getFrom") << 0 << "getFrom" << true << "nopreview:buffer:dlnadevice:";
    QTest::newRow("device uuid") << 0 << "uuid" << true << "uuid:";
    QTest::newRow("folder getFrom") << 1 << "getFrom" << true << "nopreview:buffer:dlnacontainer:";
    QTest::newRow("video getFrom") << 2 << "getFrom" << false << "nopreview:buffer:dlnacontainer:";
    QTest::newRow("video unknown") << 2 << "title" << false << QString();
    QTest::newRow("folder uuid") << 1 << "uuid" << false << QString();
}

void tst_OrvDlnaTree::stringData()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(bool, has);
    QFETCH(QString, prefix);
    OrvDlnaClientData data;
    std::unique_ptr<OrvDlnaDataItem> item;
    if (kind == 0)
        item.reset(new OrvDeviceObject(&data, description(QStringLiteral("uuid:one"))));
    else if (kind == 1)
        item.reset(new OrvUpnpContainerObject(&data, QStringLiteral("f"), QStringLiteral("Folder")));
    else
        item.reset(new OrvUpnpVideoObject(&data, QStringLiteral("v"), QStringLiteral("Video")));
    QCOMPARE(item->hasData(key), has);
    const QString *text = item->getStringData(key);
    if (prefix.isNull()) {
        QVERIFY(!text);
        return;
    }
    QVERIFY(text);
    if (key == QLatin1String("uuid"))
        QCOMPARE(*text, QStringLiteral("uuid:one"));
    else
        QCOMPARE(*text, prefix + item->id().toString());
    QCOMPARE(item->getType(), kind == 2 ? OrvDataItem::ElementType : OrvDataItem::ContainerType);
    QCOMPARE(item->getLabel(), kind == 0 ? QStringLiteral("Server uuid:one") : kind == 1 ? "Folder" : "Video");
}

void tst_OrvDlnaTree::deviceAnnouncementOrder()
{
    OrvDlnaClientData data;
    QStringList order;
    connect(&data, &OrvDlnaClientData::dlnaItemAdded, this,
            [&](OrvDlnaDataItem *item) { order.append(QStringLiteral("item %1").arg(item->type())); });
    connect(&data, &OrvDlnaClientData::dlnaDeviceAdded, this, [&](OrvDeviceObject *) { order.append(QStringLiteral("device")); });
    auto *device = new OrvDeviceObject(&data, description(QStringLiteral("uuid:one")));
    data.addDevice(device);
    QVERIFY(order.isEmpty()); // nothing before the event loop runs
    QVERIFY(!data.dlnaDataItem(device->id()));
    QTRY_COMPARE(order, (QStringList{"item 3", "item 1", "item 2", "device"}));
    QCOMPARE(data.dlnaDataItem(device->id()), device);
    QCOMPARE(data.dlnaDataItem(device->rootObject()->id()), device->rootObject());
}

void tst_OrvDlnaTree::nodeDeletedBeforeAnnouncement()
{
    OrvDlnaClientData data;
    QTRY_VERIFY(data.dlnaDataItem(data.deviceList()->id()));
    QSignalSpy added(&data, &OrvDlnaClientData::dlnaItemAdded);
    QSignalSpy devices(&data, &OrvDlnaClientData::dlnaDeviceAdded);
    auto *device = new OrvDeviceObject(&data, description(QStringLiteral("uuid:gone")));
    const OrvId deviceId = device->id();
    const OrvId rootId = device->rootObject()->id();
    auto *kept = new OrvUpnpContainerObject(&data, QStringLiteral("k"), QStringLiteral("kept"));
    data.deviceList()->addChild(kept);
    device->aboutToDestroy();
    delete device;
    QTRY_COMPARE(added.size(), 1);
    QCOMPARE(added.first().first().value<OrvDlnaDataItem *>(), kept);
    QVERIFY(!data.dlnaDataItem(deviceId));
    QVERIFY(!data.dlnaDataItem(rootId));
    QCoreApplication::processEvents();
    QCOMPARE(devices.size(), 0);
}

void tst_OrvDlnaTree::removeDeviceByService()
{
    OrvDlnaClientData data;
    auto *one = new OrvDeviceObject(&data, description(QStringLiteral("uuid:one")));
    auto *two = new OrvDeviceObject(&data, description(QStringLiteral("uuid:two")));
    data.addDevice(one);
    data.addDevice(two);
    auto *folder = new OrvUpnpContainerObject(&data, QStringLiteral("1"), QStringLiteral("f"));
    one->rootObject()->addChild(folder);
    QTRY_VERIFY(data.dlnaDataItem(folder->id()));
    const OrvId oneId = one->id();
    const OrvId rootId = one->rootObject()->id();
    const OrvId folderId = folder->id();
    QSignalSpy devicesRemoved(&data, &OrvDlnaClientData::dlnaDeviceRemoved);
    QSignalSpy itemsRemoved(&data, &OrvDlnaClientData::dlnaItemRemoved);

    data.removeDeviceByService(description(QStringLiteral("uuid:one")).usn);

    QCOMPARE(ids(devicesRemoved), QList<OrvId>{oneId});
    QCOMPARE(ids(itemsRemoved), (QList<OrvId>{rootId, folderId}));
    QVERIFY(!data.dlnaDataItem(oneId));
    QVERIFY(!data.dlnaDataItem(folderId));
    QCOMPARE(data.deviceList()->children(), QList<OrvDlnaDataItem *>{two});
    QCOMPARE(data.deviceList()->size(), 2); // the USN stays counted

    data.removeDeviceByService(description(QStringLiteral("uuid:one")).usn);
    data.removeDeviceByService("uuid:nobody::x");
    QCOMPARE(devicesRemoved.size(), 1);
    QCOMPARE(data.deviceList()->children().size(), 1);
}

void tst_OrvDlnaTree::cloneOwnsNoChildren()
{
    OrvDlnaClientData data;
    auto *folder = new OrvUpnpContainerObject(&data, QStringLiteral("f"), QStringLiteral("Folder"));
    data.deviceList()->addChild(folder);
    auto *child = new OrvUpnpContainerObject(&data, QStringLiteral("c"), QStringLiteral("c"));
    folder->addChild(child);
    const qint32 counter = OrvId::lastCustomId();
    std::unique_ptr<OrvData> copy(folder->clone());
    QCOMPARE(OrvId::lastCustomId(), counter);
    auto *item = dynamic_cast<OrvDlnaDataItem *>(copy.get());
    QVERIFY(item);
    QCOMPARE(item->id(), folder->id());
    QCOMPARE(item->children(), folder->children());
    QCOMPARE(item->getLabel(), QStringLiteral("Folder"));
    QVERIFY(item->compare(*folder));
    QSignalSpy removed(&data, &OrvDlnaClientData::dlnaItemRemoved);
    copy.reset();
    QCOMPARE(removed.size(), 0);
    QCOMPARE(folder->children(), QList<OrvDlnaDataItem *>{child});
    QCOMPARE(child->parent(), folder);
}

void tst_OrvDlnaTree::clientDataDestructionAnnouncesAll()
{
    auto *data = new OrvDlnaClientData;
    auto *one = new OrvDeviceObject(data, description(QStringLiteral("uuid:one")));
    data->addDevice(one);
    data->addDevice(new OrvDeviceObject(data, description(QStringLiteral("uuid:two"))));
    one->rootObject()->addChild(new OrvUpnpVideoObject(data, QStringLiteral("v"), QStringLiteral("v")));
    QSignalSpy devicesRemoved(data, &OrvDlnaClientData::dlnaDeviceRemoved);
    QSignalSpy itemsRemoved(data, &OrvDlnaClientData::dlnaItemRemoved);
    delete data;
    QCOMPARE(devicesRemoved.size(), 2);
    QCOMPARE(itemsRemoved.size(), 3); // two roots and the video
}

void tst_OrvDlnaTree::didlObjects_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("type"); // 0: no node

    QTest::newRow("movie") << "<item id=\"1\"><dc:title>M</dc:title><upnp:class>object.item.videoItem.movie"
                              "</upnp:class></item>"
                           << int(OrvDlnaDataItem::VideoType);
    QTest::newRow("track") << "<item id=\"1\"><upnp:class>object.item.audioItem.musicTrack</upnp:class></item>"
                           << int(OrvDlnaDataItem::AudioType);
    QTest::newRow("photo") << "<item id=\"1\"><upnp:class>object.item.imageItem.photo</upnp:class></item>"
                           << int(OrvDlnaDataItem::ImageType);
    QTest::newRow("folder") << "<container id=\"1\"><upnp:class>object.container.storageFolder</upnp:class>"
                               "</container>"
                            << int(OrvDlnaDataItem::FolderType);
    QTest::newRow("no class") << "<item id=\"1\"><dc:title>x</dc:title></item>" << 0;
    QTest::newRow("other class") << "<item id=\"1\"><upnp:class>object.item.textItem</upnp:class></item>" << 0;
}

void tst_OrvDlnaTree::didlObjects()
{
    QFETCH(QString, item);
    QFETCH(int, type);
    OrvDlnaClientData data;
    OrvRootUpnpObject root(&data, QStringLiteral("0"), QStringLiteral("root"));
    QVERIFY(root.insertUpnpObjects(didl(item)));
    QCOMPARE(root.children().size(), type ? 1 : 0);
    if (type)
        QCOMPARE(root.children().first()->type(), type);
}

void tst_OrvDlnaTree::didlConversions_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<float>("duration");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("mime");

    const QString pi = QStringLiteral(" protocolInfo=\"http-get:*:video/mp4:DLNA.ORG_PN=AVC\"");
    QTest::newRow("full") << "size=\"5000000000\" resolution=\"1920x1080\" duration=\"0:03:25.000\"" + pi << qint64(5000000000)
                          << QSize(1920, 1080) << 205.0f << "http-get"
                          << "video/mp4";
    QTest::newRow("fraction is a fraction") << "duration=\"1:00:00.5\"" << qint64(0) << QSize(-1, -1) << 3600.5f << ""
                                            << "";
    QTest::newRow("no fraction") << "duration=\"0:03:25\"" << qint64(0) << QSize(-1, -1) << 205.0f << ""
                                 << "";
    QTest::newRow("bad size") << "size=\"many\" duration=\"soon\"" << qint64(0) << QSize(-1, -1) << 0.0f << ""
                              << "";
    QTest::newRow("second field not star") << "protocolInfo=\"http-get:host:video/mp4:*\"" << qint64(0) << QSize(-1, -1) << 0.0f
                                           << ""
                                           << "";
}

void tst_OrvDlnaTree::didlConversions()
{
    QFETCH(QString, attributes);
    QFETCH(qint64, size);
    QFETCH(QSize, resolution);
    QFETCH(float, duration);
    QFETCH(QString, protocol);
    QFETCH(QString, mime);
    OrvDlnaClientData data;
    OrvRootUpnpObject root(&data, QStringLiteral("0"), QStringLiteral("root"));
    root.insertUpnpObjects(didl(QStringLiteral("<item id=\"v\"><upnp:class>object.item.videoItem</upnp:class>"
                                               "<res %1>http://h/v.mp4</res></item>")
                                    .arg(attributes)));
    QCOMPARE(root.children().size(), 1);
    auto *video = static_cast<OrvUpnpVideoObject *>(root.children().first());
    QCOMPARE(video->resources().size(), 1);
    const UpnpItemRes r = video->resources().first();
    QCOMPARE(r.size, size);
    QCOMPARE(r.resolution, resolution);
    QCOMPARE(r.duration, duration);
    QCOMPARE(r.protocol, protocol);
    QCOMPARE(r.mimeType, mime);
    QCOMPARE(r.url, QStringLiteral("http://h/v.mp4"));
}

void tst_OrvDlnaTree::didlRepeatAndFaults()
{
    OrvDlnaClientData data;
    OrvRootUpnpObject root(&data, QStringLiteral("0"), QStringLiteral("root"));
    const QString listing =
        didl(QStringLiteral("<item id=\"a\"><dc:title> Two &amp; lines\n</dc:title><dc:creator>Ann</dc:creator>"
                            "<dc:date>2026-12-13T15:44:33</dc:date><upnp:longDescription>Long</upnp:longDescription>"
                            "<upnp:artist>Unknown</upnp:artist><upnp:artist></upnp:artist><upnp:actor>X</upnp:actor>"
                            "<upnp:actor>Y</upnp:actor><upnp:genre>Drama</upnp:genre><other:title>no</other:title>"
                            "<upnp:albumArtURI dlna:profileID=\"JPEG_TN\">http://h/a.jpg</upnp:albumArtURI>"
                            "<upnp:class>object.item.videoItem</upnp:class></item>"
                            "<item id=\"b\"><dc:creator>C</dc:creator><dc:date>2026-12-13</dc:date><upnp:album>Alb</upnp:album>"
                            "<upnp:class>object.item.audioItem.musicTrack</upnp:class></item>"));
    root.insertUpnpObjects(listing);
    root.insertUpnpObjects(listing); // the same objects again: nothing new
    QCOMPARE(root.children().size(), 2);
    auto *video = static_cast<OrvUpnpVideoObject *>(root.children().at(0));
    QCOMPARE(video->getLabel(), QStringLiteral(" Two & lines\n"));
    QCOMPARE(video->artists(), (QStringList{"X", "Y"}));
    QCOMPARE(video->genres(), QStringList{"Drama"});
    QCOMPARE(video->creator(), QStringLiteral("Ann"));
    QCOMPARE(video->date(), QDate(2026, 12, 13));
    QCOMPARE(video->longDescription(), QStringLiteral("Long"));
    QCOMPARE(video->albumArtURIs().size(), 1);
    QCOMPARE(video->albumArtURIs().first().profileId, DLNA_PROFILE_JPEG_TN);
    auto *audio = static_cast<OrvUpnpAudioObject *>(root.children().at(1));
    QCOMPARE(audio->album(), QStringLiteral("Alb"));
    QVERIFY(audio->creator().isEmpty());
    QVERIFY(audio->date().isNull());

    // Not a listing, then a listing that breaks off after one object.
    OrvRootUpnpObject other(&data, QStringLiteral("0"), QStringLiteral("root"));
    other.insertUpnpObjects(QStringLiteral("<html><item id=\"x\"><upnp:class>object.item.videoItem</upnp:class>"
                                           "</item></html>"));
    QCOMPARE(other.children().size(), 0);
    other.insertUpnpObjects(didl(QStringLiteral("<item id=\"1\"><upnp:class>object.item.videoItem</upnp:class>"
                                                "</item><item id=\"2\"><upnp:class>object.item"))
                                .chopped(12));
    QCOMPARE(other.children().size(), 1);
}

void tst_OrvDlnaTree::folderReloadKeepsFirstChild()
{
    OrvDlnaClientData data;
    auto *device = new OrvDeviceObject(&data, description(QStringLiteral("uuid:one")));
    data.addDevice(device);
    auto *folder = new OrvUpnpContainerObject(&data, QStringLiteral("f"), QStringLiteral("f"));
    device->rootObject()->addChild(folder);
    folder->insertUpnpObjects(didl(QStringLiteral(
        "<container id=\"sub\"></container><item id=\"i\"><upnp:class>object.item.imageItem</upnp:class></item>")));
    auto *sub = static_cast<OrvUpnpObject *>(folder->children().first());
    sub->insertUpnpObjects(didl(QStringLiteral("<container id=\"deep\"></container>")));
    const OrvId imageId = folder->children().at(1)->id();

    folder->browse(); // the request goes nowhere; only the local part counts here
    QCOMPARE(folder->children(), QList<OrvDlnaDataItem *>{sub});
    QCOMPARE(sub->children().size(), 1);
    folder->insertUpnpObjects(didl(QStringLiteral(
        "<container id=\"sub\"></container><item id=\"i\"><upnp:class>object.item.imageItem</upnp:class></item>")));
    QCOMPARE(folder->children().size(), 2);
    QVERIFY(folder->children().at(1)->id() != imageId);
    QCOMPARE(sub->deviceObject(), device);
    QVERIFY(!OrvRootUpnpObject(nullptr, QStringLiteral("0"), QString()).deviceObject());
}

QTEST_GUILESS_MAIN(tst_OrvDlnaTree)
#include "tst_orvdlnatree.moc"
