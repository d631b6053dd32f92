#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "orvlogcapture.h"

#include <QtCore/QBuffer>
#include <QTest>

using namespace Sdp::Schedule;

class tst_SdpScheduleReader : public QObject
{
    Q_OBJECT

    static QVector<Entry *> read(const QByteArray &xml, bool *ok)
    {
        QVector<Entry *> entries;
        QByteArray bytes = xml;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ScheduleReader reader(&entries);
        *ok = reader.read(&buffer);
        if (buffer.isOpen())
            *ok = false; // the reader closes what it read
        return entries;
    }

private Q_SLOTS:
    void entriesStartAtFirstScheduleEntryAtAnyDepth()
    {
        bool ok = false;
        const QVector<Entry *> entries = read("\xEF\xBB\xBF<a><x><loop>1</loop></x><b>"
                                              "<scheduleEntry><loop>yes</loop></scheduleEntry>"
                                              "<other><rcuBlocked>T</rcuBlocked></other>"
                                              "<scheduleEntry><loop>0</loop></scheduleEntry></b>"
                                              "<scheduleEntry/></a>",
                                              &ok);
        QVERIFY(ok);
        QCOMPARE(entries.size(), 3);
        QVERIFY(entries.at(0)->isLoop());
        QVERIFY(!entries.at(0)->isRcuBlocked());
        QVERIFY(entries.at(1)->isRcuBlocked());
        QVERIFY(!entries.at(2)->isLoop());
        qDeleteAll(entries);
    }

    void fieldsAreReadAsTheyStand()
    {
        bool ok = false;
        const QVector<Entry *> entries = read("<r><scheduleEntry>"
                                              "<duration/><duration>600</duration><duration></duration>"
                                              "<time><hour> 0x0A</hour><minute>5</minute><month>12</month>"
                                              "<dayOfMonth>31</dayOfMonth><dayOfWeek>1,3</dayOfWeek>"
                                              "<dayOfWeek>99999999999,5</dayOfWeek><hour></hour></time>"
                                              "<states><s><type>StandBy</type><duration>60</duration></s>"
                                              "<s><type>standby</type></s></states>"
                                              "<states><x><type>VodPlayback</type><contentId>42</contentId></x>"
                                              "<y><type>MediaUrlPlayback</type><mediaUrl>http://h/a b</mediaUrl></y>"
                                              "<z><type>TvChannelPlayback</type><contentId>99999999999</contentId></z>"
                                              "</states></scheduleEntry></r>",
                                              &ok);
        QVERIFY(ok);
        QCOMPARE(entries.size(), 1);
        const Entry *entry = entries.first();
        QCOMPARE(entry->duration(), 600);
        QCOMPARE(entry->time(), QTime(10, 5));
        const TimeExpression time = entry->timeExpression();
        QCOMPARE(time.month, 12);
        QCOMPARE(time.dayOfMonth, 31);
        QCOMPARE(time.daysOfWeek, (QVector<Qt::DayOfWeek>{Qt::Monday, Qt::Wednesday, Qt::Friday}));
        QCOMPARE(entry->stbStateCount(), 5);
        QCOMPARE(entry->stbStateAt(0)->type(), StbState::StandBy);
        QCOMPARE(entry->stbStateAt(0)->duration(), 60);
        QCOMPARE(entry->stbStateAt(1)->type(), StbState::None);
        QCOMPARE(entry->stbStateAt(1)->duration(), -1);
        QCOMPARE(entry->stbStateAt(2)->contentId(), 42);
        QCOMPARE(entry->stbStateAt(3)->mediaUrl(), QByteArray("http://h/a b"));
        QCOMPARE(entry->stbStateAt(4)->contentId(), INT_MAX);
        qDeleteAll(entries);
    }

    void brokenDocumentsAppendNothing_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("unclosed") << QByteArray("<r><scheduleEntry><loop>1</loop>");
        QTest::newRow("garbage") << QByteArray("\x01\x02<<>>");
        QTest::newRow("two roots") << QByteArray("<a/><b>");
    }
    void brokenDocumentsAppendNothing()
    {
        QFETCH(QByteArray, xml);
        bool ok = true;
        QVERIFY(read(xml, &ok).isEmpty());
        QVERIFY(!ok);
    }

    void unknownDaysOfWeekRefuseTheEntry_data()
    {
        QTest::addColumn<QByteArray>("days");
        QTest::newRow("zero") << QByteArray("0");
        QTest::newRow("eight") << QByteArray("8");
        QTest::newRow("negative") << QByteArray("-1");
        QTest::newRow("one bad among good") << QByteArray("1,2,99");
    }
    void unknownDaysOfWeekRefuseTheEntry()
    {
        QFETCH(QByteArray, days);
        OrvLogCapture log;
        bool ok = false;
        const QVector<Entry *> entries = read("<r><scheduleEntry><loop>1</loop><time><dayOfWeek>" + days
                                                  + "</dayOfWeek></time></scheduleEntry>"
                                                    "<scheduleEntry><time><dayOfWeek>7</dayOfWeek></time></scheduleEntry></r>",
                                              &ok);
        QVERIFY(ok);
        QCOMPARE(entries.size(), 1);
        QVERIFY(!entries.first()->isLoop());
        QCOMPARE(entries.first()->timeExpression().daysOfWeek, QVector<Qt::DayOfWeek>{Qt::Sunday});
        QCOMPARE(log.count(QStringLiteral("Warning: SDP_SCHEDULE_READER: day of week")), 1);
        qDeleteAll(entries);
    }

    void builderHandsOverAndStartsAfresh()
    {
        Entry::Builder builder;
        builder.isLoop(true).hour(8).minute(0).addStbState(StbState::NoSignal);
        std::unique_ptr<Entry> first(builder.build());
        std::unique_ptr<Entry> second(builder.build());
        QVERIFY(first->isLoop());
        QCOMPARE(first->firstStbState()->type(), StbState::NoSignal);
        QVERIFY(!second->isLoop());
        QVERIFY(!second->hasStbStates());
        QVERIFY(!second->time().isValid());
    }
};

QTEST_GUILESS_MAIN(tst_SdpScheduleReader)
#include "tst_sdpschedulereader.moc"
