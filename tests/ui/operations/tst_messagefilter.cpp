#include "operations/messagefilter.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpsubsystemfactory.h"

#include "operationsdoubles.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using Zu::Messages::MessageFilter;

namespace {

OrvDataStorageItem linkedMessage(const QString &discriminator, int linkedId, bool bill)
{
    OrvDataStorageItem message;
    message.insert("id", 1);
    message.insert("name", QStringLiteral("Message"));
    if (!discriminator.isNull()) {
        message.insert("linkedDescriminator", discriminator);
        message.insert("linkedId", linkedId);
    }
    if (bill)
        message.insert("isBill", true);
    return message;
}

// Each kind holds the id 5 only.
MessageFilter::Checks checksHoldingFive(bool billsConcernAccount)
{
    auto five = [](int id) { return id == 5; };
    MessageFilter::Checks checks;
    checks.hasMovie = five;
    checks.hasChannel = five;
    checks.hasService = five;
    checks.hasForm = five;
    checks.hasVodGenre = five;
    checks.hasSerial = five;
    checks.hasKaraokeGenre = five;
    checks.billsConcernAccount = [billsConcernAccount] { return billsConcernAccount; };
    return checks;
}

} // namespace

class tst_MessageFilter : public QObject
{
    Q_OBJECT

    TestServiceControl *services = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // The program's client: its service controller names the service kinds.
        static TestSubsystemFactory factory;
        OrvSdpSubsystemFactory::setInstance(&factory);
        QVERIFY(OrvSDP::instance());
        services = factory.services;
        QVERIFY(services);
        services->serviceTypes = {QStringLiteral("CHANNELPACKAGE")};
    }

    void types_data()
    {
        QTest::addColumn<QString>("discriminator"); // null: no linked object
        QTest::addColumn<int>("linkedId");
        QTest::addColumn<bool>("bill");
        QTest::addColumn<bool>("billsConcernAccount");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0: no link") << QString() << 0 << false << true << true;
        QTest::newRow("0: no link, bill") << QString() << 0 << true << false << true;
        QTest::newRow("0: unknown kind") << "Weather" << 9 << false << true << true;
        const struct
        {
            const char *type;
            const char *discriminator;
        } kinds[] = {{"1 movie", "VideoMovie"},
                     {"2 channel", "BroadcastChannel"},
                     {"3 service", "ChannelPackage"},
                     {"4 form", "Form"},
                     {"5 genre", "GenreDictionary"},
                     {"6 series", "series"},
                     {"7 karaoke", "KaraokeGenreDictionary"}};
        for (const auto &kind : kinds) {
            QTest::addRow("%s held", kind.type) << QString::fromLatin1(kind.discriminator) << 5 << false << true << true;
            QTest::addRow("%s not held", kind.type) << QString::fromLatin1(kind.discriminator) << 6 << false << true << false;
        }
        QTest::newRow("8 menu") << "GOTO" << 0 << false << false << true;
        QTest::newRow("8 menu, bill, account concerned") << "GOTO" << 0 << true << true << true;
        QTest::newRow("8 menu, bill, hotel or no financial account") << "GOTO" << 0 << true << false << false;
    }

    void types()
    {
        QFETCH(QString, discriminator);
        QFETCH(int, linkedId);
        QFETCH(bool, bill);
        QFETCH(bool, billsConcernAccount);
        QFETCH(bool, accepted);
        const MessageFilter filter(checksHoldingFive(billsConcernAccount));
        QCOMPARE(filter.accepts(linkedMessage(discriminator, linkedId, bill)), accepted);
    }

    void accountAndSources_data()
    {
        QTest::addColumn<bool>("financial");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<bool>("billAccepted");
        QTest::newRow("financial account") << true << "private" << true;
        QTest::newRow("no financial account") << false << "private" << false;
        QTest::newRow("hotel") << true << "hotel" << false;
    }

    // The program's sources: the account of the client, the service
    // controller, the installed VOD lookup; a missing module holds nothing.
    void accountAndSources()
    {
        QFETCH(bool, financial);
        QFETCH(QString, accountType);
        QFETCH(bool, billAccepted);
        OrvSDPAccount &account = OrvSDP::instance()->account();
        account.isOss = financial;
        account.accountType = accountType;
        OrvDataStorageItem service;
        service.insert("id", 5);
        services->all[QStringLiteral("CHANNELPACKAGE")] = {service};
        TestVodLookup vod;
        vod.movies.insert(5, QStringLiteral("Movie"));
        vod.genres.insert(7);

        const MessageFilter filter(services, nullptr, nullptr, nullptr, nullptr, OrvSDP::instance());
        QCOMPARE(filter.accepts(linkedMessage(QStringLiteral("GOTO"), 0, true)), billAccepted);
        QVERIFY(filter.accepts(linkedMessage(QStringLiteral("ChannelPackage"), 5, false)));
        QVERIFY(!filter.accepts(linkedMessage(QStringLiteral("ChannelPackage"), 6, false)));
        QVERIFY(filter.accepts(linkedMessage(QStringLiteral("VideoMovie"), 5, false)));
        QVERIFY(!filter.accepts(linkedMessage(QStringLiteral("VideoMovie"), 6, false)));
        QVERIFY(filter.accepts(linkedMessage(QStringLiteral("GenreDictionary"), 7, false)));
        QVERIFY(!filter.accepts(linkedMessage(QStringLiteral("BroadcastChannel"), 5, false)));
        QVERIFY(!filter.accepts(linkedMessage(QStringLiteral("Form"), 5, false)));
        QVERIFY(!filter.accepts(linkedMessage(QStringLiteral("KaraokeGenreDictionary"), 5, false)));
    }
};

QTEST_GUILESS_MAIN(tst_MessageFilter)
#include "tst_messagefilter.moc"
