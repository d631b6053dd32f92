// The programme-guide receiver and the radio remote's single instance.

#include "sdk/orvdvbepg.h"
#include "sdk/orvzigbeeremote.h"

#include <QtCore/QThread>
#include <QTest>

#include <atomic>

class tst_OrvDvbEpg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receivesNothing()
    {
        QVERIFY(!OrvDvbEpg::instance());
        OrvDvbEpg epg;
        QCOMPARE(OrvDvbEpg::instance(), &epg);
        QCOMPARE(epg.thresholdEmitSignal(), 30);
        QCOMPARE(epg.maxSizeReceivedEpg(), 10000);
        QVERIFY(epg.isEnabledEventUniqueFiltering());
        QVERIFY(!epg.isEnabledChannelFiltering());
        epg.setChannelFilteringList({3, 1});
        QCOMPARE(epg.channelFilteringList(), (QList<unsigned short>{3, 1}));
        QVERIFY(!epg.startListenEpg(QUrl(QStringLiteral("dvb://1"))));
        QVERIFY(!epg.isListeningEpg());
        QVERIFY(epg.takeEpgEvents().isEmpty());
    }

    void oneRemoteForAllThreads()
    {
        std::atomic<OrvZigbeeRemote *> seen[2] = {};
        QThread *a = QThread::create([&seen] { seen[0] = OrvZigbeeRemote::instance(); });
        QThread *b = QThread::create([&seen] { seen[1] = OrvZigbeeRemote::instance(); });
        a->start();
        b->start();
        QVERIFY(a->wait(5000));
        QVERIFY(b->wait(5000));
        delete a;
        delete b;
        QVERIFY(seen[0].load());
        QCOMPARE(seen[0].load(), seen[1].load());
        QCOMPARE(OrvZigbeeRemote::instance(), seen[0].load());
        QVERIFY(!OrvZigbeeRemote::instance()->isSupported()); // no device
        QVERIFY(!OrvZigbeeRemote::instance()->isPaired());
    }
};

QTEST_GUILESS_MAIN(tst_OrvDvbEpg)
#include "tst_orvdvbepg.moc"
