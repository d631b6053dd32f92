// The personal section's periodic notices: which watch-queue movies are
// announced, the deletion notice naming each movie once, dated by the first
// named one, and the movies dismissed for the rest of the run. Time is
// frozen; the notices go to a real engine.

#include "tvscreens/favouritenotices.h"

#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include "cardscreenrig.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

namespace {

class NoticeSourceDouble : public Zu::FavouriteNotices::Source
{
public:
    bool unread = false;
    QList<OrvDataStorageItem> queue, deleted;
    QHash<int, QDate> days;

    bool hasUnreadMessages() const override { return unread; }
    QList<OrvDataStorageItem> bookmarkedMovies() const override { return queue; }
    QList<OrvDataStorageItem> moviesToBeDeleted() const override { return deleted; }
    QDate deletionDate(const OrvDataStorageItem &movie) const override { return days.value(movie.value("id").toInt()); }
};

OrvDataStorageItem movieRecord(int id, const QString &name, const QVariant &end = QVariant())
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", name);
    if (end.isValid())
        item.insert("eDate", end);
    return item;
}

const QDateTime noticeNow(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

// "eDate" so many seconds from now.
qint64 endIn(qint64 seconds)
{
    return noticeNow.toSecsSinceEpoch() + seconds;
}

} // namespace

class tst_FavouriteNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(noticeNow);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void cleanup()
    {
        orv_unfreezeTime();
        QLocale::setDefault(QLocale::system());
    }

    void watchQueue_data()
    {
        QTest::addColumn<QVariantList>("ends");
        QTest::addColumn<bool>("announced");

        QTest::newRow("47.5 h: 47 whole hours") << QVariantList{endIn(47 * 3600 + 1800)} << true;
        QTest::newRow("exactly 48 h") << QVariantList{endIn(48 * 3600)} << false;
        QTest::newRow("23 h 59 min") << QVariantList{endIn(24 * 3600 - 60)} << true;
        QTest::newRow("71 h") << QVariantList{endIn(71 * 3600)} << true;
        QTest::newRow("72 h") << QVariantList{endIn(72 * 3600)} << false;
        QTest::newRow("ended") << QVariantList{endIn(-3600), endIn(0)} << false;
        QTest::newRow("0 and far ahead") << QVariantList{0, endIn(400LL * 24 * 3600)} << false;
        QTest::newRow("not a number") << QVariantList{QStringLiteral("soon")} << false;
        QTest::newRow("second of three") << QVariantList{endIn(5 * 3600), endIn(23 * 3600 + 10), endIn(47 * 3600)} << true;
        QTest::newRow("empty queue") << QVariantList{} << false;
    }
    void watchQueue()
    {
        QFETCH(QVariantList, ends);
        QFETCH(bool, announced);
        CardScreenRig rig;
        NoticeSourceDouble source;
        for (int i = 0; i < ends.size(); ++i)
            source.queue << movieRecord(i + 1, QStringLiteral("Movie %1").arg(i + 1), ends.at(i));
        QObject module;
        Zu::FavouriteNotices notices(&source, &module);
        notices.showNotificationIfExpiringMoviesInWatchQueue();
        QCOMPARE(rig.notices(), announced ? QStringList{QStringLiteral("INFO|YOU_HAVE_EXPIRED_IN_WATCHLIST?")} : QStringList{});
        if (!announced)
            return;
        // At most one per run; GOTO takes the instruction to the shell.
        const OrvNotificationPtr notice = rig.engine.notifications().constFirst();
        QCOMPARE(notice->startTime(), noticeNow.addSecs(1));
        QCOMPARE(notice->endTime(), noticeNow.addSecs(60));
        QCOMPARE(notice->repeatPeriod(), 15);
        const QList<OrvNotification::Action> actions = notice->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).text, QStringLiteral("GOTO"));
        QVERIFY(actions.at(0).isDefault);
        QCOMPARE(actions.at(1).text, QStringLiteral("DISMISS"));
        rig.engine.submit(notice, actions.at(0));
        QCOMPARE(rig.controller.calls, QStringList{QStringLiteral("gotoFavourite showWatchList")});
    }

    void unreadMessages()
    {
        CardScreenRig rig;
        NoticeSourceDouble source;
        QObject module;
        Zu::FavouriteNotices notices(&source, &module);
        notices.showNotificationIfUnreadMessages();
        QVERIFY(rig.notices().isEmpty());
        source.unread = true;
        notices.showNotificationIfUnreadMessages();
        QCOMPARE(rig.notices(), QStringList{QStringLiteral("UNREAD_MESSAGE_HEADER|UNREAD_MESSAGES")});
        const OrvNotificationPtr notice = rig.engine.notifications().constFirst();
        rig.engine.submit(notice, notice->actions().constFirst());
        QCOMPARE(rig.controller.calls, QStringList{QStringLiteral("gotoFavourite showMessages")});
    }

    // Names in quotes once each, the date of the first named movie, and
    // NOT_SHOW_AGAIN keeping the named ones out of later runs.
    void deletionNotice()
    {
        CardScreenRig rig;
        NoticeSourceDouble source;
        source.deleted = {movieRecord(1, QStringLiteral("Брат")), movieRecord(2, QStringLiteral("The \"Best\" %1 Movie")),
                          movieRecord(3, QStringLiteral("Amélie"))};
        source.days = {{1, QDate(2026, 3, 12)}, {2, QDate(2026, 3, 13)}, {3, QDate(2026, 3, 14)}};
        QObject module;
        Zu::FavouriteNotices notices(&source, &module);

        notices.showNotificationIfEstMoviesWillBeDeleted();
        const QString first = QStringLiteral(
            "|PURCHASED_EST_MOVIES_FOR_DELETION_\"Брат\", \"The \"Best\" %1 Movie\", \"Amélie\"_12 March 2026");
        QCOMPARE(rig.notices(), QStringList{first});
        const OrvNotificationPtr notice = rig.engine.notifications().constFirst();
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QCOMPARE(notice->actions().size(), 2);
        QCOMPARE(notice->actions().at(0).text, QStringLiteral("REMIND_LATER"));
        QVERIFY(notice->actions().at(0).isDefault);
        QCOMPARE(notice->actions().at(1).slot, QByteArrayLiteral("saveDisplayedEstMovies"));
        QCOMPARE(notices.namedMovies(), (QList<int>{1, 2, 3}));
        rig.engine.remove(notice);

        // REMIND_LATER only closed it: the same names again.
        notices.showNotificationIfEstMoviesWillBeDeleted();
        QCOMPARE(rig.notices(), QStringList{first});
        rig.engine.remove(rig.engine.notifications().constFirst());

        notices.saveDisplayedEstMovies();
        source.deleted.prepend(movieRecord(4, QStringLiteral("Новый фильм")));
        source.deleted.prepend(movieRecord(1, QStringLiteral("Брат")));
        source.days.insert(4, QDate(2026, 3, 20));
        notices.showNotificationIfEstMoviesWillBeDeleted();
        // Dated by the first named movie, not by the dismissed one ahead of it.
        QCOMPARE(rig.notices(), QStringList{QStringLiteral("|PURCHASED_EST_MOVIES_FOR_DELETION_\"Новый фильм\"_20 March 2026")});
        rig.engine.remove(rig.engine.notifications().constFirst());

        notices.saveDisplayedEstMovies();
        notices.showNotificationIfEstMoviesWillBeDeleted();
        QVERIFY(rig.notices().isEmpty());
        QVERIFY(notices.namedMovies().isEmpty());
        notices.saveDisplayedEstMovies();
        QCOMPARE(notices.dismissedMovies(), (QList<int>{1, 2, 3, 4}));
    }
};

QTEST_MAIN(tst_FavouriteNotices)
#include "tst_favouritenotices.moc"
