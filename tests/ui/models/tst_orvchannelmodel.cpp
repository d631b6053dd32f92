#include "models/orvchannelmodel.h"

#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/client/orvsdp.h"

#include "channeltreesourcedouble.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QtCore/QTranslator>

namespace {
QList<int> branchIds(const QAbstractItemModel &model, const QModelIndex &parent)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(parent); ++row)
        ids << model.index(row, 0, parent).data(10005).toInt();
    return ids;
}
} // namespace

// The channel tree over a broadcast-TV source double whose favourites live
// in a test profile.
class tst_OrvChannelModel : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    ChannelTreeSourceDouble *source = nullptr;
    TestUserProfile *profile = nullptr;

private Q_SLOTS:
    void init()
    {
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        client = new OrvSDP(factory);
        profile = new TestUserProfile;
        factory->profiles->setCurrent(profile);
        source = new ChannelTreeSourceDouble;
        source->profile = profile;
        for (int id : {1, 2, 3, 4})
            source->channelList << BtvSourceDouble::channel(id, QStringLiteral("Канал %1").arg(id), id * 7, "logo.png");
        profile->favouriteIds = {OrvId(2), OrvId(4)};
        profile->order = {OrvId(4), OrvId(2)};
        source->flags["isChannelSubscribed"] = {1, 2};
        source->flags["isChannelProtected"] = {2};
    }
    void cleanup()
    {
        delete source;
        delete client;
        delete factory;
        delete profile;
        delete stb;
    }

    void branches()
    {
        OrvChannelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.favouriteParent().data(10000).toString(), QStringLiteral("FAVOURITE_CHANNELS"));
        QCOMPARE(model.allChannelsParent().data(10000).toString(), QStringLiteral("OTHER_CHANNELS"));
        // Favourites in the profile's order; every channel in the second branch.
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{4, 2}));
        QCOMPARE(branchIds(model, model.allChannelsParent()), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(model.flags(model.favouriteParent()), Qt::NoItemFlags);
        QCOMPARE(model.flags(model.index(0, 0, model.favouriteParent())),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        QCOMPARE(model.flags(model.index(0, 0, model.allChannelsParent())), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    }

    // A language change renames the branches and keeps their rows.
    void branchTitlesFollowTheLanguage()
    {
        struct English : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *id, const char *, int) const override
            {
                if (qstrcmp(context, "OrvChannelModel") != 0)
                    return QString();
                return qstrcmp(id, "FAVOURITE_CHANNELS") == 0 ? QStringLiteral("Favourite channels")
                       : qstrcmp(id, "OTHER_CHANNELS") == 0  ? QStringLiteral("All channels")
                                                              : QString();
            }
        } english;
        OrvChannelModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(QCoreApplication::installTranslator(&english));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString favourites = model.favouriteParent().data(10000).toString();
        const QString all = model.allChannelsParent().data(10000).toString();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(favourites, QStringLiteral("Favourite channels"));
        QCOMPARE(all, QStringLiteral("All channels"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(reset.count(), 0);
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{4, 2}));
    }

    void roles_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name") << 1 << 10000 << QVariant(QStringLiteral("Канал 1"));
        QTest::newRow("number padded") << 1 << 10002 << QVariant(QStringLiteral("007"));
        QTest::newRow("logo path") << 1 << 10003 << Helpers::fullPathForUrl(OrvImagePath::channelImagePath, "logo.png");
        QTest::newRow("id") << 3 << 10005 << QVariant(3);
        QTest::newRow("stream") << 3 << 10006 << QVariant(QStringLiteral("udp://239.0.0.3:1234"));
        QTest::newRow("pip stream") << 3 << 10007 << QVariant(QStringLiteral("udp://239.1.1.3:5000"));
        QTest::newRow("permitted") << 1 << 10008 << QVariant(true);
        QTest::newRow("protected") << 2 << 10008 << QVariant(false);
        QTest::newRow("subscribed") << 1 << 10009 << QVariant(true);
        QTest::newRow("not subscribed") << 3 << 10009 << QVariant(false);
        QTest::newRow("favourite") << 2 << 10010 << QVariant(true);
        QTest::newRow("not favourite") << 1 << 10010 << QVariant(false);
        QTest::newRow("number") << 4 << 10014 << QVariant(28);
        QTest::newRow("no programme") << 4 << 0 << QVariant();
    }
    void roles()
    {
        QFETCH(int, channel);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        OrvChannelModel model;
        const QModelIndex row = model.index(channel - 1, 0, model.allChannelsParent());
        const QVariant value = row.data(role);
        QCOMPARE(value.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(value.toString(), expected.toString());
    }

    // Channel records as the platform may send them.
    void badRecords()
    {
        OrvDataStorageItem noId(BtvSourceDouble::channelSchema());
        noId.insert("bcname", QStringLiteral("no id"));
        source->channelList = {noId, BtvSourceDouble::channel(5, QString(), 1000),
                               BtvSourceDouble::channel(5, QStringLiteral("twice"), 5), BtvSourceDouble::channel(6, "", 0)};
        profile->favouriteIds = {OrvId(5), OrvId(77)};
        OrvChannelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(branchIds(model, model.allChannelsParent()), (QList<int>{5, 6}));
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{5}));
        const QModelIndex wide = model.index(0, 0, model.allChannelsParent());
        QCOMPARE(wide.data(10002).toString(), QStringLiteral("1000"));
        QCOMPARE(wide.data(10000).toString(), QString());
        QCOMPARE(model.index(1, 0, model.allChannelsParent()).data(10002).toString(), QStringLiteral("000"));
    }

    void addAndRemove()
    {
        OrvChannelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        const QModelIndex all = model.allChannelsParent();
        QPersistentModelIndex third(model.index(2, 0, all));

        QVERIFY(model.addToFavourite(third));
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{4, 2, 3}));
        QCOMPARE(third.row(), 2); // the other branch is untouched
        QCOMPARE(third.data(10010).toBool(), true);
        QCOMPARE(resets.count(), 0); // the source's echo is not a change from elsewhere

        // A group row, a channel already there and a refused store change nothing.
        QVERIFY(!model.addToFavourite(model.favouriteParent()));
        QVERIFY(!model.addToFavourite(model.index(1, 0, all)));
        QVERIFY(!model.addToFavourite(model.index(0, 0, model.favouriteParent())));
        source->refuseFavourites = true;
        QVERIFY(!model.addToFavourite(model.index(0, 0, all)));
        QVERIFY(!model.removeFromFavourite(model.index(0, 0, model.favouriteParent())));
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{4, 2, 3}));
        source->refuseFavourites = false;

        // Only rows of the favourites branch are removed.
        QVERIFY(!model.removeFromFavourite(model.index(1, 0, all)));
        QVERIFY(model.removeFromFavourite(model.index(1, 0, model.favouriteParent())));
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{4, 3}));
        QCOMPARE(branchIds(model, all), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(source->actions, (QStringList{"setChannelFavourite 3 1", "setChannelFavourite 1 1",
                                               "setChannelFavourite 4 0", "setChannelFavourite 2 0"}));
        QCOMPARE(resets.count(), 0);

        // A change made elsewhere rebuilds the tree.
        profile->favouriteIds.insert(OrvId(1));
        source->emitEvent(OrvSDPBTVModuleEvent::FavouriteChannelsChanged);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(branchIds(model, model.favouriteParent()), (QList<int>{4, 1, 3}));
    }

    void swapAndSubmit()
    {
        OrvChannelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex favourites = model.favouriteParent();
        QPersistentModelIndex first(model.index(0, 0, favourites));
        QPersistentModelIndex other(model.index(0, 0, model.allChannelsParent()));

        QVERIFY(!model.submit()); // nothing moved
        QVERIFY(!model.swapRows(0, 2, favourites));
        QVERIFY(!model.swapRows(1, 1, favourites));
        QVERIFY(model.swapRows(0, 1, favourites));
        QCOMPARE(branchIds(model, favourites), (QList<int>{2, 4}));
        QCOMPARE(first.row(), 1);
        QCOMPARE(first.data(10005).toInt(), 4);
        QCOMPARE(other.row(), 0);

        QVERIFY(model.submit());
        QCOMPARE(profile->order, (QList<OrvId>{OrvId(2), OrvId(4)}));
        QCOMPARE(profile->flushes, 1);
        QVERIFY(!model.submit()); // stored once
        QCOMPARE(profile->flushes, 1);

        // Swapping back and forth stores nothing.
        model.swapRows(0, 1, favourites);
        model.swapRows(0, 1, favourites);
        QVERIFY(!model.submit());

        model.swapRows(0, 1, favourites);
        factory->profiles->setCurrent(nullptr);
        QVERIFY(!model.submit()); // no profile: nothing written
    }

    void followsTheSource()
    {
        OrvChannelModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        source->channelList.removeFirst();
        source->emitEvent(OrvSDPBTVModuleEvent::ChannelStoreLoaded);
        QCOMPARE(branchIds(model, model.allChannelsParent()), (QList<int>{2, 3, 4}));
        source->channelList.removeFirst();
        Q_EMIT source->dataUpdated();
        QCOMPARE(branchIds(model, model.allChannelsParent()), (QList<int>{3, 4}));
        source->emitEvent(OrvSDPBTVModuleEvent::EpgLoaded);
        QCOMPARE(resets.count(), 2);
    }

    void channelIdByNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("expected");
        QTest::newRow("subscribed first") << 7 << 12;
        QTest::newRow("first when none subscribed") << 14 << 13;
        QTest::newRow("unknown") << 8 << -1;
        QTest::newRow("past the last") << 1000 << -1;
    }
    void channelIdByNumber()
    {
        QFETCH(int, number);
        QFETCH(int, expected);
        source->channelList = {BtvSourceDouble::channel(13, "a", 14), BtvSourceDouble::channel(11, "b", 7),
                               BtvSourceDouble::channel(12, "c", 7), BtvSourceDouble::channel(14, "d", 14)};
        source->flags["isChannelSubscribed"] = {12};
        OrvChannelModel model;
        QCOMPARE(model.channelIdByNumber(number), expected);
    }
};

QTEST_GUILESS_MAIN(tst_OrvChannelModel)
#include "tst_orvchannelmodel.moc"
