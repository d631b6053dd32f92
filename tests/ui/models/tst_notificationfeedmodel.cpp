// The feed as a list: newest first, header, text, number and the time text,
// reloaded when the feed grows.

#include "models/notificationfeedmodel.h"

#include "core/orvtime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The Russian date format of the interface's language file.
class FormatTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(sourceText, "d MMMM 'at' hh:mm") == 0)
            return QStringLiteral("d MMMM 'в' hh:mm");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The feed as the notifications keep it: newest first, changed() on growth.
class FeedDouble : public Zu::NotificationFeedSource
{
public:
    void add(const Zu::NotificationFeedItem &item)
    {
        m_items.prepend(item);
        Q_EMIT changed();
    }
    QList<Zu::NotificationFeedItem> items() const override { return m_items; }

private:
    QList<Zu::NotificationFeedItem> m_items;
};

class tst_NotificationFeedModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void cleanup()
    {
        orv_unfreezeTime();
        QLocale::setDefault(QLocale::system());
    }

    void listsTheFeedNewestFirst()
    {
        FeedDouble feed;
        orv_freezeTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
        const Zu::NotificationFeedItem first(QStringLiteral("Payment"), QStringLiteral("Received"));
        feed.add(first);

        Zu::NotificationFeedModel model(&feed);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Payment"));
        QCOMPARE(model.index(0).data(Zu::NotificationFeedModel::TextRole).toString(), QStringLiteral("Received"));
        QCOMPARE(model.index(0).data(Zu::NotificationFeedModel::NumberRole).toInt(), first.id);
        QCOMPARE(model.index(0).data(Zu::NotificationFeedModel::TimeRole).toString(), QStringLiteral("7 March at 09:05"));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        orv_freezeTime(QDateTime(QDate(2026, 12, 14), QTime(21, 30)));
        const Zu::NotificationFeedItem second(QStringLiteral("Message"), QString());
        feed.add(second);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Message"));
        QCOMPARE(model.index(0).data(Zu::NotificationFeedModel::NumberRole).toInt(), second.id);
        QCOMPARE(model.index(0).data(Zu::NotificationFeedModel::TimeRole).toString(), QStringLiteral("14 December at 21:30"));
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("Payment"));
        QVERIFY(!model.index(0).data(Qt::DecorationRole).isValid());
    }

    // Month and the word between date and time in one language.
    void timeInTheInterfaceLanguage()
    {
        FormatTranslator russianFormat;
        QCoreApplication::installTranslator(&russianFormat);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        FeedDouble feed;
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(8, 50)));
        feed.add(Zu::NotificationFeedItem(QStringLiteral("Напоминание"), QString()));
        Zu::NotificationFeedModel model(&feed);
        QCOMPARE(model.index(0).data(Zu::NotificationFeedModel::TimeRole).toString(),
                 QStringLiteral("1 марта в 08:50"));
        QCoreApplication::removeTranslator(&russianFormat);
    }

    void withoutAFeedListsNothing()
    {
        Zu::NotificationFeedModel model(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(QModelIndex()).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_NotificationFeedModel)
#include "tst_notificationfeedmodel.moc"
