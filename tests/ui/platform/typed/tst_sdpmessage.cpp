#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdpmessage.h"

#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtTest/QTest>

namespace {

QString linkText(const Orv::SDPMessage::Link &link)
{
    return QString::number(link.objectId) + '|' + link.discriminator;
}

// "field=value;..." into a record; links are "id|discriminator" entries,
// "-" an entry with an empty "link", "|kind" one without an id.
OrvDataStorageItem record(const QString &fields, const QStringList &links)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    for (const QString &pair : fields.split(';', Qt::SkipEmptyParts))
        item.insert(pair.section('=', 0, 0).toLatin1().constData(), pair.section('=', 1));
    QList<OrvDataStorageItem> entries;
    for (const QString &text : links) {
        OrvDataStorageItem entry(new OrvMutableDataSchema);
        OrvDataStorageItem link(new OrvMutableDataSchema);
        if (text != QLatin1String("-")) {
            if (!text.section('|', 0, 0).isEmpty())
                link.insert("linkedId", text.section('|', 0, 0).toInt());
            link.insert("linkedDiscriminator", text.section('|', 1));
        }
        entry.insertNoSqueeze("link", link);
        entries << entry;
    }
    if (!entries.isEmpty())
        item.insertNoSqueeze("links", entries);
    return item;
}

} // namespace

class tst_SdpMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The program's client: its service controller names the service
        // kinds (a form is never taken for one), its profiles the levels.
        static TestSubsystemFactory factory;
        OrvSdpSubsystemFactory::setInstance(&factory);
        QVERIFY(OrvSDP::instance());
        factory.services->serviceTypes = {"CHANNELPACKAGE", "FORM"};
        factory.profiles->levels = {OrvId(1), OrvId(2)};
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    }

    void cleanupTestCase() { orv_unfreezeTime(); }

    void rules_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("expectedLinks");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("available");

        QTest::newRow("no linkedId") << "linkedDescriminator=VideoMovie" << QStringList{} << 1 << false << "-1|" << QStringList{}
                                     << false << false;
        QTest::newRow("movie, small letters") << "linkedDescriminator=videomovie;linkedId=5;accessLevel_ID=2" << QStringList{}
                                              << 1 << true << "5|videomovie" << QStringList{"5|videomovie"} << false << true;
        QTest::newRow("channel, capitals") << "linkedDescriminator=BROADCASTCHANNEL;linkedId=2" << QStringList{} << 2 << true
                                           << "2|BROADCASTCHANNEL" << QStringList{"2|BROADCASTCHANNEL"} << false << false;
        QTest::newRow("service") << "linkedDescriminator=channelPackage;linkedId=4" << QStringList{} << 3 << true
                                 << "4|channelPackage" << QStringList{"4|channelPackage"} << false << false;
        QTest::newRow("form before services") << "linkedDescriminator=form;linkedId=8" << QStringList{} << 4 << true << "8|form"
                                              << QStringList{"8|form"} << false << false;
        QTest::newRow("genre") << "linkedDescriminator=GenreDictionary;linkedId=1" << QStringList{} << 5 << true
                               << "1|GenreDictionary" << QStringList{"1|GenreDictionary"} << false << false;
        QTest::newRow("serial") << "linkedDescriminator=SERIES;linkedId=1" << QStringList{} << 6 << true << "1|SERIES"
                                << QStringList{"1|SERIES"} << false << false;
        QTest::newRow("karaoke") << "linkedDescriminator=karaokegenredictionary;linkedId=1" << QStringList{} << 7 << true
                                 << "1|karaokegenredictionary" << QStringList{"1|karaokegenredictionary"} << false << false;
        QTest::newRow("go-to without url") << "linkedDescriminator=GOTO;linkedId=3" << QStringList{} << 8 << false << "3|GOTO"
                                           << QStringList{"3|GOTO"} << false << false;
        QTest::newRow("go-to with url") << "linkedDescriminator=goto;linkUrl=SETTINGS" << QStringList{} << 8 << true << "-1|"
                                        << QStringList{} << false << false;
        QTest::newRow("unknown kind") << "linkedDescriminator=Banner;linkedId=9" << QStringList{} << 0 << false << "9|Banner"
                                      << QStringList{"9|Banner"} << false << false;
        QTest::newRow("list wins over the pair")
            << "linkedDescriminator=VideoMovie;linkedId=5" << QStringList{"7|Series", "-", "|Form"} << 1 << true << "5|VideoMovie"
            << QStringList{"7|Series", "0|Form"} << false << false;
        QTest::newRow("only empty entries") << "linkedDescriminator=VideoMovie;linkedId=5" << QStringList{"-"} << 1 << true
                                            << "5|VideoMovie" << QStringList{"5|VideoMovie"} << false << false;
        QTest::newRow("end passed") << "endDate=1699999999;accessLevel_ID=1" << QStringList{} << 0 << false << "-1|"
                                    << QStringList{} << true << true;
        QTest::newRow("end now") << "endDate=1700000000" << QStringList{} << 0 << false << "-1|" << QStringList{} << false
                                 << false;
        QTest::newRow("end zero") << "endDate=0" << QStringList{} << 0 << false << "-1|" << QStringList{} << true << false;
        QTest::newRow("level not a number") << "accessLevel_ID=two" << QStringList{} << 0 << false << "-1|" << QStringList{}
                                            << false << false;
    }

    void rules()
    {
        QFETCH(QString, fields);
        QFETCH(QStringList, links);
        QFETCH(int, type);
        QFETCH(bool, linked);
        QFETCH(QString, link);
        QFETCH(QStringList, expectedLinks);
        QFETCH(bool, expired);
        QFETCH(bool, available);
        const Orv::SDPMessage message(record(fields, links));
        QCOMPARE(message.linkedObjectType(), type);
        QCOMPARE(message.hasLinkedObject(), linked);
        QCOMPARE(linkText(message.link()), link);
        QStringList got;
        for (const Orv::SDPMessage::Link &each : message.links())
            got << linkText(each);
        QCOMPARE(got, expectedLinks);
        QCOMPARE(message.isExpired(), expired);
        QCOMPARE(message.hasEndTime(), fields.contains("endDate"));
        QCOMPARE(message.isAccesslLevelAvailable(), available);
    }

    void accessors()
    {
        const Orv::SDPMessage empty;
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.id(), OrvId(0));
        QCOMPARE(empty.linkedObjectId(), -1);
        QCOMPARE(empty.endTime().toSecsSinceEpoch(), qint64(0));
        QCOMPARE(empty.repeatCount(), 0u);
        QVERIFY(!empty.isFirmwareUpdateMessage());
        QCOMPARE(empty.accessLevelId(), OrvId(0));

        const OrvDataStorageItem item =
            record(QStringLiteral("id=12;name=Head;logo=l.png;mediaUrl=m.ts;linkName=Go;confirmationText=Sure?;"
                                  "fwUpdateVersion=2.1;emergency=true;isBill=1;isHidden=false;ignoreMessageBan=1;"
                                  "repeat_count=3;repeat_timeout=60;status=3;endDate=1800000000;%1=Body")
                       .arg(QString::fromLatin1(OrvSDPMessagesModule::s_textField)),
                   {});
        const Orv::SDPMessage message(item);
        const Orv::SDPMessage copy = message;
        QVERIFY(copy.isValid());
        QCOMPARE(copy.id(), OrvId(12));
        QCOMPARE(copy.header(), QStringLiteral("Head"));
        QCOMPARE(copy.logo(), QStringLiteral("l.png"));
        QCOMPARE(copy.url(), QStringLiteral("m.ts"));
        QCOMPARE(copy.linkName(), QStringLiteral("Go"));
        QCOMPARE(copy.confirmationText(), QStringLiteral("Sure?"));
        QCOMPARE(copy.firmwareVersion(), QStringLiteral("2.1"));
        QVERIFY(copy.isFirmwareUpdateMessage());
        QVERIFY(copy.isEmergencyMessage());
        QVERIFY(copy.isBillMessage());
        QVERIFY(!copy.isHidden());
        QVERIFY(copy.ignoreMessageBan());
        QCOMPARE(copy.repeatCount(), 3u);
        QCOMPARE(copy.repeatTimeout(), 60u);
        QCOMPARE(copy.status(), 3);
        QCOMPARE(copy.endTime().toSecsSinceEpoch(), qint64(1800000000));
        QCOMPARE(copy.text(), QStringLiteral("Body"));
        QCOMPARE(copy.messageItem().valueAsString("name"), QStringLiteral("Head"));
    }
};

QTEST_GUILESS_MAIN(tst_SdpMessage)
#include "tst_sdpmessage.moc"
