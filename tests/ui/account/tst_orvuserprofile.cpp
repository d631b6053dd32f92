#include "account/orvadultdurationlimit.h"
#include "account/orvplaybackdurationlimit.h"
#include "account/orvuserprofile.h"
#include "account/orvxmlserializer.h"
#include "core/json.h"
#include "core/orvtime.h"
#include "platform/client/orvremindlistreader.h"
#include "platform/client/orvremindlistwriter.h"

#include "accountdoubles.h"

#include <QtCore/QBuffer>
#include <QtCore/QTextStream>
#include <QtTest/QTest>

#include <functional>

using Setter = std::function<void(OrvUserProfile &)>;
Q_DECLARE_METATYPE(Setter)

class tst_OrvUserProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { orv_setTestDateTime(QDateTime::currentDateTime()); }

    void defaults()
    {
        OrvUserProfile p;
        QCOMPARE(p.purchaseVodAllow(), OrvUserProfile::PurchaseWithPin);
        QCOMPARE(p.purchaseKaraokeAllow(), OrvUserProfile::PurchaseDenied);
        QCOMPARE(p.subscribeAllow(), OrvUserProfile::PurchaseDenied);
        QCOMPARE(p.purchaseLimitedPeriod(), 30);
        QVERIFY(p.isChannelPreviewEnabled());
        QCOMPARE(p.adultPlaybackDurationLimit().limit(), 7200);
        QVERIFY(!p.playbackDurationLimit().isEnabled());
        QVERIFY(!p.hasUpdatedValues());
        QVERIFY(!p.flush()); // no engine
    }

    void settersMark_data()
    {
        QTest::addColumn<Setter>("prepare");
        QTest::addColumn<Setter>("change");
        QTest::addColumn<QList<int>>("marked");
        const Setter none = [](OrvUserProfile &) {};
        QTest::newRow("same style") << Setter([](OrvUserProfile &p) { p.setStyle("a"); })
                                    << Setter([](OrvUserProfile &p) { p.setStyle("a"); }) << QList<int>{};
        QTest::newRow("same name") << Setter([](OrvUserProfile &p) { p.setName("a"); })
                                   << Setter([](OrvUserProfile &p) { p.setName("a"); }) << QList<int>{1};
        QTest::newRow("equal sort") << Setter([](OrvUserProfile &p) { p.setSort({OrvId(1)}); })
                                    << Setter([](OrvUserProfile &p) { p.setSort({OrvId(1)}); }) << QList<int>{3};
        QTest::newRow("pin") << none << Setter([](OrvUserProfile &p) { p.setPin("1234"); }) << QList<int>{11};
        QTest::newRow("current") << none << Setter([](OrvUserProfile &p) { p.setCurrent(true); }) << QList<int>{13};
        QTest::newRow("same current") << none << Setter([](OrvUserProfile &p) { p.setCurrent(false); }) << QList<int>{};
        QTest::newRow("preview") << none << Setter([](OrvUserProfile &p) { p.setChannelPreviewEnabled(false); })
                                 << QList<int>{20};
        QTest::newRow("subscribe") << none
                                   << Setter([](OrvUserProfile &p) { p.setSubscribeAllow(OrvUserProfile::PurchaseAllowed); })
                                   << QList<int>{33};
        QTest::newRow("limit setters") << none << Setter([](OrvUserProfile &p) {
            p.setIsPurchaseLimited(1);
            p.setPurchaseLimitedQuota(100);
        }) << QList<int>{};
        QTest::newRow("remove absent favourite")
            << none << Setter([](OrvUserProfile &p) { QVERIFY(!p.removeFromFavourites(OrvId(3))); }) << QList<int>{};
        QTest::newRow("insert favourite twice")
            << Setter([](OrvUserProfile &p) { p.insertToFavourites(OrvId(3)); })
            << Setter([](OrvUserProfile &p) { QVERIFY(!p.insertToFavourites(OrvId(3))); }) << QList<int>{};
        QTest::newRow("remove absent forbidden")
            << none << Setter([](OrvUserProfile &p) { p.removeForbidden(OrvId(3)); }) << QList<int>{4};
        QTest::newRow("empty teletext") << none << Setter([](OrvUserProfile &p) { p.setTeletextPage(OrvId(3), QString()); })
                                        << QList<int>{20};
        QTest::newRow("remove absent custom data")
            << none << Setter([](OrvUserProfile &p) { p.removeCustomData("x"); }) << QList<int>{};
        QTest::newRow("switch") << none << Setter([](OrvUserProfile &p) { p.setWaitModeEnabled(false); }) << QList<int>{21};
        QTest::newRow("subtitles") << none << Setter([](OrvUserProfile &p) { p.removeChannelSubsPID(OrvId(2)); })
                                   << QList<int>{19};
        QTest::newRow("budget limit") << none << Setter([](OrvUserProfile &p) { p.playbackDurationLimit().setLimit(60); })
                                      << QList<int>{20};
        QTest::newRow("budget consumed") << none << Setter([](OrvUserProfile &p) { p.playbackDurationLimit().setConsumed(5); })
                                         << QList<int>{};
    }

    void settersMark()
    {
        QFETCH(Setter, prepare);
        QFETCH(Setter, change);
        QFETCH(QList<int>, marked);
        OrvUserProfile p;
        prepare(p);
        p.clearUpdatedValuesStatus();
        change(p);
        QSet<int> got;
        for (OrvUserProfile::UpdatedValues v : p.updatedValues())
            got.insert(int(v));
        QCOMPARE(got, QSet<int>(marked.begin(), marked.end()));
    }

    void switches_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("7") << "7" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("junk") << "yes" << false;
        QTest::newRow("empty") << "" << false;
    }

    void switches()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        OrvUserProfile p;
        if (!value.isNull())
            p.setCustomProperties({{"savePauseLivePositionEnable", value},
                                   {"waitModeEnabled", value},
                                   {"tvQualityMonitoring", value},
                                   {"audioDownmix", value},
                                   {"rateMovie", value},
                                   {"showPurchasedErotic", value},
                                   {"getShop", value}});
        const QList<bool> all = {
            p.savePauseLivePositionEnabled(), p.waitModeEnabled(),       p.tvQualityMonitoring(),       p.isAudioDownmixed(),
            p.isRateMovieEnabled(),           p.isShowPurchasedErotic(), p.isGetShopInTvPlayerEnabled()};
        QCOMPARE(all, QList<bool>(7, on));
    }

    void customSets()
    {
        OrvUserProfile p;
        p.addToCustomSet(OrvUserProfile::ProtectedChannels, "7");
        p.addToCustomSet(OrvUserProfile::ProtectedChannels, "12");
        QCOMPARE(p.customProperties().value("protectedChannels"), QStringLiteral(",12,7"));
        QVERIFY(p.customSetContains(OrvUserProfile::ProtectedChannels, "12"));
        QVERIFY(p.customSetContains(OrvUserProfile::ProtectedChannels, "7"));
        QVERIFY(!p.customSetContains(OrvUserProfile::ProtectedChannels, "1"));
        QVERIFY(!p.customSetContains(OrvUserProfile::ProtectedChannels, "2"));
        p.addToCustomSet(OrvUserProfile::ProtectedChannels, "7");
        QCOMPARE(p.customProperties().value("protectedChannels"), QStringLiteral(",7,12,7"));
        QCOMPARE(p.customSet(OrvUserProfile::ProtectedChannels).size(), 2);
        QVERIFY(p.removeFromCustomSet(OrvUserProfile::ProtectedChannels, "7"));
        QCOMPARE(p.customProperties().value("protectedChannels"), QStringLiteral(",12"));
        p.addToCustomSet(OrvUserProfile::ProtectedChannels, "1");
        QVERIFY(p.removeFromCustomSet(OrvUserProfile::ProtectedChannels, "1"));
        QCOMPARE(p.customProperties().value("protectedChannels"), QStringLiteral(",12"));
        QVERIFY(!p.removeFromCustomSet(OrvUserProfile::ProtectedChannels, "1"));
        QVERIFY(p.customSet(OrvUserProfile::FavouritePrograms).isEmpty());
    }

    void intervalsAndCounters()
    {
        OrvUserProfile p;
        p.setFetureTimeInterval(OrvUserProfile::Playback, QTime(8, 0), QTime());
        QCOMPARE(p.customProperties(), (QHash<QString, QString>{{"featureStartTime[1]", "08:00:00"}}));
        QVERIFY(!p.isFeatureTimeInterval(OrvUserProfile::Playback));
        p.setFetureTimeInterval(OrvUserProfile::Playback, QTime(22, 0), QTime(6, 0));
        QVERIFY(p.isFeatureTimeInterval(OrvUserProfile::Playback));
        QCOMPARE(p.featureEndTime(OrvUserProfile::Playback), QTime(6, 0));
        p.setFetureTimeInterval(OrvUserProfile::Playback, QTime(), QTime());
        QVERIFY(p.customProperties().isEmpty());
        p.setFeatureTimeCounter(OrvUserProfile::AdultPlayback, 30);
        QCOMPARE(p.customProperties().value("featurePeriod[2]"), QStringLiteral("30"));
        p.resetFeatureTimeCounterRemining(OrvUserProfile::AdultPlayback);
        QCOMPARE(p.featureTimeCounterRemining(OrvUserProfile::AdultPlayback), 30);
        p.setFeatureTimeCounter(OrvUserProfile::AdultPlayback, 0);
        QVERIFY(!p.customProperties().contains("featurePeriod[2]"));
    }

    void migrateSubscribePin_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("allow");
        QTest::newRow("absent") << QString() << int(OrvUserProfile::PurchaseDenied);
        QTest::newRow("1") << "1" << int(OrvUserProfile::PurchaseWithPin);
        QTest::newRow("0") << "0" << int(OrvUserProfile::PurchaseAllowed);
    }

    void migrateSubscribePin()
    {
        QFETCH(QString, value);
        QFETCH(int, allow);
        OrvUserProfile p;
        if (!value.isNull())
            p.setCustomProperties({{"subscribePinEnabled", value}, {"other", "x"}});
        p.clearUpdatedValuesStatus();
        p.migrateSubscribePin();
        QCOMPARE(int(p.subscribeAllow()), allow);
        QVERIFY(!p.customProperties().contains("subscribePinEnabled"));
        QCOMPARE(p.hasUpdatedValues(), !value.isNull()); // kept dirty: no engine to flush
    }

    void remindersDropStarted()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        const quint32 now = quint32(orv_currentDateTime().toSecsSinceEpoch());
        OrvUserProfile p;
        p.setReminders({{OrvId(1), ReminedItem{1, 3, now - 60, now + 600, false}},
                        {OrvId(2), ReminedItem{2, 3, now + 600, now + 1200, false}}});
        QCOMPARE(p.reminderItems().keys(), QList<OrvId>{OrvId(2)});
        p.clearUpdatedValuesStatus();
        p.setReminders(p.reminderItems());
        QVERIFY(!p.hasUpdatedValues());
    }

    void copiesAreOwnProfiles()
    {
        OrvUserProfile source;
        source.setName("a");
        OrvUserProfile copy(source);
        QCOMPARE(copy.updatedValues(), source.updatedValues());
        source.clearUpdatedValuesStatus();
        copy.clearUpdatedValuesStatus();
        copy.adultPlaybackDurationLimit().setLimit(60);
        QVERIFY(copy.updatedValues().contains(OrvUserProfile::CustomData));
        QVERIFY(!source.hasUpdatedValues());
        source = copy;
        source.clearUpdatedValuesStatus();
        copy.clearUpdatedValuesStatus();
        source.playbackDurationLimit().setLimit(10);
        QVERIFY(!copy.hasUpdatedValues());
        QVERIFY(source.hasUpdatedValues());
    }

    // Custom data

    void customDataTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("new profile") << QByteArray("{ \"adultDuration\" : { \"limit\" : 7200 }, \"channelPreview\" : true }");
        QTest::newRow("full") << QByteArray(
            "{ \"adultDuration\" : { \"limit\" : 7200 }, \"channelData\" : [ { \"id\" : 42, \"teletext\" : \"100\" } ], "
            "\"channelPreview\" : true, \"playbackDuration\" : { \"consumed\" : 600, \"consumedTimestamp\" : 1767225600, "
            "\"limit\" : 3600 }, \"playlistSongIds\" : [ 5, 9 ] }");
        QTest::newRow("unknown key") << QByteArray(
            "{ \"adultDuration\" : { \"limit\" : 7200 }, \"channelPreview\" : true, \"foo\" : 1 }");
        QTest::newRow("never stamped") << QByteArray(
            "{ \"adultDuration\" : { \"limit\" : 60 }, \"channelPreview\" : false, \"playbackDuration\" : "
            "{ \"consumed\" : 0, \"consumedTimestamp\" : 4294967295, \"limit\" : 5 } }");
    }

    void customDataTexts()
    {
        QFETCH(QByteArray, text);
        OrvUserProfile p;
        p.deserializeCustomData(text);
        QVERIFY(!p.hasUpdatedValues());
        QCOMPARE(p.serializedCustomData(), text);
    }

    void newProfileWritesDefaults()
    {
        OrvUserProfile p;
        QCOMPARE(p.serializedCustomData(), QByteArray("{ \"adultDuration\" : { \"limit\" : 7200 }, \"channelPreview\" : true }"));
        p.setTeletextPage(OrvId(42), "100");
        p.setPlaylistSongIds({5, 9});
        p.deserializeCustomData(p.serializedCustomData());
        QCOMPARE(p.teletextPage(OrvId(42)), QStringLiteral("100"));
        QCOMPARE(p.playlistSongIds(), (QList<int>{5, 9}));
    }

    void customDataOddInput()
    {
        OrvUserProfile p;
        p.playbackDurationLimit().setLimit(3600);
        p.adultPlaybackDurationLimit().setLimit(60);
        p.setTeletextPage(OrvId(1), "777");
        p.setPlaylistSongIds({3});
        p.setChannelPreviewEnabled(false);
        const QByteArray before = p.serializedCustomData();
        p.deserializeCustomData("{ not json");
        p.deserializeCustomData("");
        p.deserializeCustomData("null");
        QCOMPARE(p.serializedCustomData(), before);
        // Without "adultDuration" the adult limit stays; the playback budget goes off.
        p.deserializeCustomData("{ \"channelData\" : [ { \"id\" : 7 } ] }");
        QCOMPARE(p.adultPlaybackDurationLimit().limit(), 60);
        QVERIFY(!p.playbackDurationLimit().isEnabled());
        QVERIFY(p.teletextPages().isEmpty());
        p.setPlaylistSongIds({3});
        p.setChannelPreviewEnabled(false);
        p.deserializeCustomData("[ 1 ]");
        QVERIFY(p.playlistSongIds().isEmpty());
        QVERIFY(p.isChannelPreviewEnabled());
        p.deserializeCustomData("{ \"playbackDuration\" : { \"limit\" : 60, \"consumedTimestamp\" : 0 } }");
        QVERIFY(!p.playbackDurationLimit().consumedTimestamp().isValid());
        p.deserializeCustomData("{ \"playbackDuration\" : { \"limit\" : 60, \"consumedTimestamp\" : 4294967295 } }");
        QCOMPARE(p.playbackDurationLimit().consumedTimestamp().toSecsSinceEpoch(), qint64(4294967295LL));
    }

    // Container text

    void containerGolden()
    {
        QString text;
        OrvXmlSerializer::instance()->serialize(QHash<OrvId, int>{{OrvId(5), 100}}, text);
        QCOMPARE(text, QStringLiteral("<items>\n\t<item>\n\t\t<key>5</key>\n\t\t<value>100</value>\n\t</item>\n</items>\n"));
        QString empty;
        OrvXmlSerializer::instance()->serialize(QHash<OrvId, int>{}, empty);
        QCOMPARE(empty, QStringLiteral("<items>\n</items>\n"));
    }

    void containerRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "1";
        QTest::newRow("blank") << "a b";
        QTest::newRow("empty") << "";
        QTest::newRow("markup") << "x</value><b>&amp;";
        QTest::newRow("line breaks") << "one\ntwo\r\n";
        QTest::newRow("only blanks") << "  ";
    }

    void containerRoundTrip()
    {
        QFETCH(QString, value);
        const QHash<QString, QString> hash{{"k " + value, value}, {"second", "2"}};
        QString text;
        {
            QTextStream out(&text, QIODevice::WriteOnly);
            OrvXmlSerializer::instance()->serializeContainer(hash, out);
        }
        QHash<QString, QString> back;
        QTextStream in(&text, QIODevice::ReadOnly);
        OrvXmlSerializer::instance()->deserializeContainer(back, in);
        QCOMPARE(back, hash);
    }

    void containerLegacyText()
    {
        // As older versions wrote it, with an empty line in the middle.
        QString text = QStringLiteral("<items>\n\t<item>\n\t\t<key>5</key>\n\t\t<value>100</value>\n\t</item>\n\n"
                                      "\t<item>\n\t\t<key>6</key>\n\t\t<value>abc</value>\n\t</item>\n</items>\n");
        QHash<OrvId, int> hash;
        OrvXmlSerializer::instance()->deserialize(hash, text);
        QCOMPARE(hash, (QHash<OrvId, int>{{OrvId(5), 100}, {OrvId(6), 0}}));
        QString ids = QStringLiteral("<items>\n\t<item>3</item>\n\t<item>abc</item>\n\t<item>1</item>\n</items>\n");
        QList<OrvId> list;
        QTextStream in(&ids, QIODevice::ReadOnly);
        OrvXmlSerializer::instance()->deserializeSingleContainer(list, in);
        QCOMPARE(list, (QList<OrvId>{OrvId(3), OrvId(0), OrvId(1)}));
    }

    // Remind list

    void remindList()
    {
        QBuffer buffer;
        QVERIFY(OrvRemindListWriter().write(&buffer, {{OrvId(7), ReminedItem{7, 3, 100, 200, true}}}));
        QCOMPARE(buffer.data(),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                            "<remindlist><program id=\"7\" cid=\"3\" sdate=\"100\" fdate=\"200\"/></remindlist>\n"));
        QHash<OrvId, ReminedItem> back;
        QVERIFY(OrvRemindListReader().read(&buffer, back));
        QCOMPARE(back.value(OrvId(7)), (ReminedItem{7, 3, 100, 200, false}));

        QByteArray wrong("<reminders><program id=\"1\"/></reminders>");
        QBuffer wrongBuffer(&wrong);
        QHash<OrvId, ReminedItem> none;
        QVERIFY(!OrvRemindListReader().read(&wrongBuffer, none));
        QVERIFY(none.isEmpty());
    }

    // Budgets

    void playbackBudget_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("consumed");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("msecs");
        QTest::addColumn<int>("after");
        QTest::newRow("590 of 600 plus 10") << 600 << 590 << 2 << 10000 << 600;
        QTest::newRow("1999 ms") << 600 << 0 << 2 << 1999 << 1;
        QTest::newRow("999 ms") << 600 << 0 << 2 << 999 << 0;
        QTest::newRow("paused") << 600 << 5 << 1 << 10000 << 5;
        QTest::newRow("stopped") << 600 << 5 << 0 << 10000 << 5;
    }

    void playbackBudget()
    {
        QFETCH(int, limit);
        QFETCH(int, consumed);
        QFETCH(int, state);
        QFETCH(int, msecs);
        QFETCH(int, after);
        TestPlayerState player;
        player.playerState = state;
        OrvPlaybackDurationLimit budget(limit, consumed, orv_currentDateTime(), nullptr);
        budget.updateConsumedDuration(msecs);
        QCOMPARE(budget.consumedDuration(), after);
        QCOMPARE(budget.isReached(), after >= limit);
        QCOMPARE(budget.remainingDuration(), qMax(0, limit - after));
    }

    void playbackBudgetNewDay()
    {
        TestPlayerState player;
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 2), QTime(0, 0, 5)));
        OrvPlaybackDurationLimit budget(600, 500, QDateTime(QDate(2026, 5, 1), QTime(23, 59)), nullptr);
        budget.updateConsumedDuration(10000);
        QCOMPARE(budget.consumedDuration(), 0);
        QCOMPARE(budget.consumedTimestamp().date(), QDate(2026, 5, 2));
        QVERIFY(budget.consumedDurationUpdated());
        OrvPlaybackDurationLimit off(nullptr);
        QVERIFY(!off.isEnabled());
        QVERIFY(off.isReached());
        QCOMPARE(off.remainingDuration(), 0);
    }

    void adultBudgetWithoutEngineResets()
    {
        TestPlayerState player;
        OrvAdultDurationLimit budget(nullptr);
        budget.setConsumed(30);
        budget.updateConsumedDuration(10000);
        QCOMPARE(budget.consumedDuration(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvUserProfile)
#include "tst_orvuserprofile.moc"
