#include "infrastructure/helpers/orvunithelpers.h"
#include "models/orvprogramlistmodel.h"
#include "models/orvsocialmodelsource.h"

#include "core/orvtime.h"

#include "btvsourcedouble.h"
#include "socialsourcedouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
// 2026-03-10 00:00 UTC; the test runs with TZ=UTC.
const qint64 kDay1 = QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
const qint64 kHour = 3600;
const qint64 kDaySeconds = 86400;

QList<OrvDataStorageItem> dayOfPrograms(int firstId, qint64 dayStart, int count, int channel = 5)
{
    QList<OrvDataStorageItem> out;
    for (int i = 0; i < count; ++i) {
        const qint64 start = dayStart + 8 * kHour + i * 2 * kHour;
        out << BtvSourceDouble::program(firstId + i, channel, start, start + 2 * kHour, QStringLiteral("p%1").arg(firstId + i));
    }
    return out;
}

// One letter per row: S a separator, P a programme.
QString shape(const OrvProgramListModel &model)
{
    QString out;
    for (int row = 0; row < model.rowCount(); ++row)
        out += model.isSeparator(model.index(row)) ? QLatin1Char('S') : QLatin1Char('P');
    return out;
}
} // namespace

class tst_OrvProgramListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { orv_freezeTime(QDateTime::fromSecsSinceEpoch(kDay1 + 9 * kHour, Qt::UTC)); }
    void cleanup() { orv_unfreezeTime(); }

    void daySeparators_data()
    {
        QTest::addColumn<QList<int>>("days"); // day offsets holding programmes
        QTest::addColumn<QString>("expected");
        QTest::newRow("three days") << QList<int>{0, 1, 2} << "SPPSPPSPP";
        QTest::newRow("gap day") << QList<int>{0, 2} << "SPPSPP";
        QTest::newRow("one day") << QList<int>{0} << "SPP";
    }
    void daySeparators()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, expected);
        BtvSourceDouble source;
        for (int day : std::as_const(days))
            source.guides["5"] += dayOfPrograms(day * 10 + 1, kDay1 + day * kDaySeconds, 2);
        OrvProgramListModel model;
        model.setSectionRole(34);
        model.setChannelId(QStringLiteral("5"));
        QAbstractItemModelTester tester(&model);
        QCOMPARE(shape(model), expected);
        int dayIndex = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (!model.isSeparator(index))
                continue;
            QCOMPARE(model.data(index, 32).toInt(), -1);
            QCOMPARE(model.flags(index), Qt::NoItemFlags);
            QCOMPARE(model.data(index, 34).toDate(), QDate(2026, 3, 10).addDays(days.at(dayIndex++)));
        }
        // A day's first programme follows the last of the day before, never
        // the heading; the first of all follows none.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.isSeparator(index))
                continue;
            const int previous = int(expected.left(row).lastIndexOf(QLatin1Char('P')));
            if (previous < 0)
                QVERIFY(!model.data(index, 40).isValid());
            else
                QCOMPARE(model.data(index, 40), model.data(model.index(previous), 0));
        }
        // The separators are copies: the source's records keep their names.
        QCOMPARE(source.guides["5"].first().valueAsString("name"), QStringLiteral("p1"));
        QCOMPARE(source.guides["5"].first().valueAsInt("id"), 1);
    }

    void newGuideDays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("filterType");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const int forward = OrvSDPBTVModuleEvent::MoreEpgLoadedForward;
        const int backward = OrvSDPBTVModuleEvent::MoreEpgLoadedBackward;
        QTest::newRow("end, next day") << forward << "5" << 0 << 1 << 2 << "SPPSPP";
        QTest::newRow("begin, day before") << backward << "5" << 0 << -1 << 2 << "SPPSPP";
        QTest::newRow("begin, same day") << backward << "5" << 0 << 0 << 1 << "SPPP";
        QTest::newRow("empty batch") << forward << "5" << 0 << 1 << 0 << "SPP";
        QTest::newRow("other channel") << forward << "6" << 0 << 1 << 2 << "SPP";
        QTest::newRow("not the guide") << forward << "5" << int(OrvProgramListModel::RecordedPrograms) << 1 << 2 << "";
    }
    void newGuideDays()
    {
        QFETCH(int, type);
        QFETCH(QString, channel);
        QFETCH(int, filterType);
        QFETCH(int, dayOffset);
        QFETCH(int, count);
        QFETCH(QString, expected);
        BtvSourceDouble source;
        source.guides["5"] = dayOfPrograms(1, kDay1, 2);
        OrvProgramListModel model;
        model.setSectionRole(34);
        model.setChannelId(QStringLiteral("5"));
        model.setFilterType(filterType);
        QAbstractItemModelTester tester(&model);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QList<OrvDataStorageItem> batch = dayOfPrograms(100, kDay1 + dayOffset * kDaySeconds, count);
        if (dayOffset == 0 && count > 0) // earlier on the first day
            batch = {BtvSourceDouble::program(100, 5, kDay1 + 1 * kHour, kDay1 + 2 * kHour, "early")};
        source.emitEvent(OrvSDPBTVModuleEvent::Type(type), {{"channelId", channel.toInt()}}, batch);
        QCOMPARE(shape(model), expected);
        QCOMPARE(resets.count(), 0);
        if (expected.size() > 3 && type == OrvSDPBTVModuleEvent::MoreEpgLoadedBackward)
            QCOMPARE(model.data(model.index(1), 32).toInt(), 100);
        if (expected.size() > 3 && type == OrvSDPBTVModuleEvent::MoreEpgLoadedForward)
            QCOMPARE(model.data(model.index(model.rowCount() - 1), 32).toInt(), 101);
    }

    void currentProgramByTime()
    {
        BtvSourceDouble source;
        source.guides["5"] = dayOfPrograms(1, kDay1, 3); // 08-10, 10-12, 12-14
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        QAbstractItemModelTester tester(&model);

        orv_freezeTime(QDateTime::fromSecsSinceEpoch(kDay1 + 7 * kHour, Qt::UTC));
        model.invalidateCachedCurrentProgram();
        QCOMPARE(model.currentProgram().row(), 0); // everything starts later
        QCOMPARE(model.nextProgram().row(), 0);

        orv_freezeTime(QDateTime::fromSecsSinceEpoch(kDay1 + 9 * kHour, Qt::UTC));
        model.invalidateCachedCurrentProgram();
        QCOMPARE(model.currentProgram().row(), 0);
        orv_stepFrozenTime(30 * 60 * 1000); // still within 08-10: cached
        QCOMPARE(model.currentProgram().row(), 0);
        orv_stepFrozenTime(60 * 60 * 1000); // 10:30: past the cached end
        QCOMPARE(model.currentProgram().row(), 1);
        // The end kept with the current programme is the one role 35 gives.
        QCOMPARE(model.currentProgramEnd(), model.data(model.index(1), 35).toDateTime());
        QCOMPARE(model.currentProgramEnd().toSecsSinceEpoch(), kDay1 + 12 * kHour);
        QCOMPARE(model.nextProgram().row(), 2);

        orv_freezeTime(QDateTime::fromSecsSinceEpoch(kDay1 + 20 * kHour, Qt::UTC));
        QCOMPARE(model.currentProgram().row(), 2); // the last one started
        QVERIFY(!model.nextProgram().isValid());

        const QDateTime tenOClock = QDateTime::fromSecsSinceEpoch(kDay1 + 10 * kHour, Qt::UTC);
        QCOMPARE(model.programAfterTime(tenOClock).row(), 1);
        QCOMPARE(model.programBeforeTime(tenOClock).row(), 0);
    }

    void emptyList()
    {
        BtvSourceDouble source;
        OrvProgramListModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setChannelId(QStringLiteral("5"));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.currentProgram().isValid());
        QVERIFY(!model.currentProgramEnd().isValid());
        QVERIFY(!model.nextProgram().isValid());
        QCOMPARE(changes.count(), 0); // no dataChanged with invalid indexes
        QVERIFY(!model.removeRows(-1, 1));
    }

    void removeRowsBounds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("removed");
        QTest::newRow("negative row") << -1 << 1 << false;
        QTest::newRow("zero count") << 0 << 0 << false;
        QTest::newRow("negative count") << 1 << -1 << false;
        QTest::newRow("past end") << 2 << 2 << false;
        QTest::newRow("last") << 2 << 1 << true;
    }
    void removeRowsBounds()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, removed);
        BtvSourceDouble source;
        source.guides["5"] = dayOfPrograms(1, kDay1, 3);
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.removeRows(row, count), removed);
        QCOMPARE(model.rowCount(), removed ? 3 - count : 3);
    }

    void roles()
    {
        BtvSourceDouble source;
        source.guides["5"] = dayOfPrograms(1, kDay1, 3);
        source.guides["5"][0].insert("clogo", "poster.jpg");
        source.channelList << BtvSourceDouble::channel(5, "First", 7, "one.png");
        source.flags["isNotification"] << 1;
        source.flags["isProgramNPVRRecorded"] << 100001;
        source.feedbacks.insert(OrvId(2), 1);
        OrvProgramListModel model;
        model.setImageUrlPrefix("http://img/");
        model.setChannelLogoPrefix("http://logo/");
        model.setChannelId(QStringLiteral("5"));
        QAbstractItemModelTester tester(&model);
        const QModelIndex first = model.index(0);
        const QModelIndex second = model.index(1);
        QCOMPARE(model.data(first, 0).toString(), QStringLiteral("p1"));
        QCOMPARE(model.data(first, 1).toString(), QStringLiteral("http://img/poster.jpg"));
        QVERIFY(!model.data(second, 1).isValid());
        QCOMPARE(model.data(first, 32).toInt(), 1);
        QCOMPARE(model.data(first, 33).toDateTime(), QDateTime::fromSecsSinceEpoch(kDay1 + 8 * kHour, Qt::UTC));
        QCOMPARE(model.data(first, 36).toFloat(), 0.5f);
        QVERIFY(!model.data(second, 36).isValid()); // zero progress
        QCOMPARE(model.data(first, 38).toString(), QStringLiteral("p2"));
        QVERIFY(!model.data(first, 40).isValid());
        QCOMPARE(model.data(second, 40).toString(), QStringLiteral("p1"));
        QCOMPARE(model.data(first, 44).toBool(), true);
        QCOMPARE(model.data(first, 45).toBool(), true);
        QCOMPARE(model.data(second, 45).toBool(), false);
        QCOMPARE(model.data(second, 47).toBool(), true);
        QCOMPARE(model.data(first, 53).toBool(), true);
        QCOMPARE(model.data(first, 55).toBool(), true);
        QCOMPARE(model.data(first, 77).toString(), QStringLiteral("CURRENT_PROGRAM"));
        QCOMPARE(model.data(first, 81).toString(), QStringLiteral("http://tstv.test/1"));
        QCOMPARE(model.data(first, 89).value<OrvDataStorageItem>().valueAsInt("id"), 1);
        QCOMPARE(model.data(first, 10000).toString(), QStringLiteral("First"));
        QCOMPARE(model.data(first, 10003).toString(), QStringLiteral("http://logo/one.png"));
        QCOMPARE(model.data(first, 10005).toInt(), 5);
        QVERIFY(!model.data(first, 12345).isValid());
        QVERIFY(!model.data(model.index(3, 0), 0).isValid());
        QVERIFY(model.tsTvUrlForProgram(OrvDataStorageItem()).isEmpty());
    }

    // A network record's size line: none while its size is not known.
    void recordSizeLine_data()
    {
        QTest::addColumn<QVariant>("kilobytes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("size not known") << QVariant() << false;
        QTest::newRow("nothing written") << QVariant(0) << false;
        QTest::newRow("1.5 MB") << QVariant(1536) << true;
    }
    void recordSizeLine()
    {
        QFETCH(QVariant, kilobytes);
        QFETCH(bool, shown);
        BtvSourceDouble source;
        source.guides["5"] = dayOfPrograms(1, kDay1, 3);
        if (kilobytes.isValid())
            source.guides["5"][0].insert("filesize", kilobytes);
        source.channelList << BtvSourceDouble::channel(5, "First", 7, "one.png");
        source.flags["isProgramNPVRRecorded"] << 100001;
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        const QString line = model.data(model.index(0), 78).toString();
        if (shown)
            QCOMPARE(line, QStringLiteral("FILE_SIZE: %1").arg(convertIntSizeToText(kilobytes.toLongLong() * 1024, true)));
        else
            QCOMPARE(line, QString());
    }

    void actions_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("result");
        QTest::newRow("reminder on") << 45 << QVariant(true) << true << "addProgramReminder 1" << true;
        QTest::newRow("reminder off") << 45 << QVariant(false) << true << "removeProgramReminder 1" << true;
        QTest::newRow("reminder refused") << 45 << QVariant(true) << false << "addProgramReminder 1" << false;
        QTest::newRow("network record") << 55 << QVariant(true) << true << "setProgramRecorded 1 1 1" << true;
        QTest::newRow("local record") << 56 << QVariant(true) << true << "setProgramRecorded 1 1 0" << true;
        QTest::newRow("bundle record") << 61 << QVariant(true) << true << "setProgramBundleRecorded 100001 1" << true;
        QTest::newRow("archive") << 69 << QVariant(false) << true << "archiveRecordedProgram 1 0" << true;
        QTest::newRow("buy") << 83 << QVariant(true) << true << "buyPpvProgram 100001 " << true;
        QTest::newRow("no buy on false") << 83 << QVariant(false) << true << "" << false;
        QTest::newRow("unknown role") << 0 << QVariant("x") << true << "" << false;
    }
    void actions()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, succeed);
        QFETCH(QString, action);
        QFETCH(bool, result);
        BtvSourceDouble source;
        source.actionsSucceed = succeed;
        source.guides["5"] = dayOfPrograms(1, kDay1, 2);
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        QAbstractItemModelTester tester(&model);
        QSignalSpy fields(&model, &OrvProgramListModel::dataFieldChanged);
        QCOMPARE(model.setData(model.index(0), value, role), result);
        QCOMPARE(source.actions.join('|'), action);
        QCOMPARE(fields.count(), result ? 1 : 0);
        if (result)
            QCOMPARE(fields.at(0).at(1).toInt(), role);
        QVERIFY(!model.setData(model.index(5, 0), value, role));
    }

    void likesAreShared()
    {
        BtvSourceDouble source;
        SocialSourceDouble social;
        source.guides["5"] = dayOfPrograms(1, kDay1, 1);
        source.channelList << BtvSourceDouble::channel(5, "First", 7);
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        QVERIFY(model.setData(model.index(0), 1, 48));
        QCOMPARE(social.shared, QStringList{"1 PROGRAM 1 I like \"p1\" on channel \"First\""});
        source.actionsSucceed = false;
        QVERIFY(!model.setData(model.index(0), -1, 48));
        QCOMPARE(social.shared.size(), 1);
    }

    void nameSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("word start, any case")
            << QStringLiteral("нов") << QStringList{QStringLiteral("Новости"), QStringLiteral("Главные НОВОСТИ")};
        QTest::newRow("not inside a word") << QStringLiteral("ости") << QStringList();
        QTest::newRow("latin") << "fil" << QStringList{"Film (1999)"};
        QTest::newRow("bracket is literal") << "1999)" << QStringList{"Film (1999)"};
        QTest::newRow("dot is literal") << "c." << QStringList();
        QTest::newRow("plus is literal") << "c++" << QStringList{"C++ lessons"};
    }
    void nameSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        BtvSourceDouble source;
        const QStringList names{QStringLiteral("Новости"),
                                QStringLiteral("Главные НОВОСТИ"),
                                QStringLiteral("Сновидения"),
                                "Film (1999)",
                                "C++ lessons",
                                "Cartoons"};
        for (int i = 0; i < names.size(); ++i)
            source.guides["5"] << BtvSourceDouble::program(i + 1, 5, kDay1 + i * kHour, kDay1 + (i + 1) * kHour, names.at(i));
        OrvProgramListModel model;
        QAbstractItemModelTester tester(&model);
        model.setNameSubstring(QStringLiteral("zz"));
        model.setNameSubstring(text);
        QCOMPARE(model.filterType(), int(OrvProgramListModel::FilterByNameSubstring));
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row)
            found << model.data(model.index(row), 0).toString();
        QCOMPARE(found, expected);
    }

    // A card's one programme (a fixed item) keeps its row through the
    // guide's reloads: its views are told the row changed instead.
    void requeryByEvent_data()
    {
        QTest::addColumn<int>("filterType");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("requeried");
        QTest::addColumn<bool>("reloadRequeries");
        QTest::newRow("guide loaded") << 0 << int(OrvSDPBTVModuleEvent::EpgLoaded) << true << true;
        QTest::newRow("reminders, reminder list") << 7 << int(OrvSDPBTVModuleEvent::RemindersChanged) << true << true;
        QTest::newRow("reminders, guide") << 0 << int(OrvSDPBTVModuleEvent::RemindersChanged) << false << true;
        QTest::newRow("records loaded, records") << 3 << int(OrvSDPBTVModuleEvent::NpvrRecordsLoaded) << true << true;
        QTest::newRow("record state, records") << 3 << int(OrvSDPBTVModuleEvent::RecordStateChanged) << true << true;
        QTest::newRow("favourites, favourites") << 2 << int(OrvSDPBTVModuleEvent::FavouriteProgramsChanged) << true
                                                << true;
        QTest::newRow("favourites, records") << 3 << int(OrvSDPBTVModuleEvent::FavouriteProgramsChanged) << false
                                             << true;
        QTest::newRow("channel order") << 0 << int(OrvSDPBTVModuleEvent::ChannelSortChanged) << false << true;
        QTest::newRow("guide loaded, fixed item")
            << int(OrvProgramListModel::FixedItem) << int(OrvSDPBTVModuleEvent::EpgLoaded) << false << false;
    }
    void requeryByEvent()
    {
        QFETCH(int, filterType);
        QFETCH(int, event);
        QFETCH(bool, requeried);
        QFETCH(bool, reloadRequeries);
        BtvSourceDouble source;
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        model.setProgramData(BtvSourceDouble::program(7, 5, kDay1, kDay1 + kHour, QStringLiteral("p7")));
        model.setFilterType(filterType);
        const QPersistentModelIndex first = model.index(0);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        source.emitEvent(OrvSDPBTVModuleEvent::Type(event));
        QCOMPARE(resets.count(), requeried ? 1 : 0);
        Q_EMIT source.dataUpdated();
        QCOMPARE(resets.count(), (requeried ? 1 : 0) + (reloadRequeries ? 1 : 0));
        if (filterType == OrvProgramListModel::FixedItem) {
            QVERIFY(first.isValid());
            QCOMPARE(first.data(0).toString(), QStringLiteral("p7"));
            QCOMPARE(changes.count(), 2);
        }
    }

    void fetchMoreByEnd()
    {
        BtvSourceDouble source;
        source.guides["5"] = dayOfPrograms(1, kDay1, 3);
        source.flags["hasMoreEPGInPast"] << 5;
        OrvProgramListModel model;
        model.setChannelId(QStringLiteral("5"));
        QVERIFY(model.canFetchMore(model.index(0)));
        QVERIFY(!model.canFetchMore(model.index(2)));
        source.flags["hasMoreEPG"] << 5;
        QVERIFY(model.canFetchMore(model.index(2)));
        model.fetchMore(model.index(0));
        model.fetchMore(model.index(2));
        QCOMPARE(source.epgLoads, (QList<QPair<OrvId, bool>>{{OrvId(5), true}, {OrvId(5), false}}));
        model.setFilterType(OrvProgramListModel::FavouritePrograms);
        QVERIFY(!model.canFetchMore(model.index(0)));
    }
};

QTEST_MAIN(tst_OrvProgramListModel)
#include "tst_orvprogramlistmodel.moc"
