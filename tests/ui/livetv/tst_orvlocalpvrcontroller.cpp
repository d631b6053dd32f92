#include "livetv/orvlocalpvrcontroller.h"
#include "lpvrrig.h"
#include "orvlogcapture.h"
#include "storage/orvlitesqldb.h"

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

namespace {

OrvLocalPVRItem item(int scheduleId, qint64 startOffset, qint64 endOffset, const QString &name = QString())
{
    OrvLocalPVRItem result;
    result.scheduleId = OrvId(scheduleId);
    result.channelId = OrvId(17);
    result.channelUrl = QUrl(QStringLiteral("udp://239.0.0.17:1234"));
    result.startTime = LpvrRig::secondsFromNow(startOffset);
    result.endTime = LpvrRig::secondsFromNow(endOffset);
    result.description = QStringLiteral("about ") + name;
    result.program.insert("id", QString::number(scheduleId + 1000));
    result.program.insert("name", name);
    result.program.insert("clogo", QStringLiteral("logo.png"));
    result.program.insert("al", QStringLiteral("2"));
    return result;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void startDue(OrvLocalPVRController &controller)
{
    QObject *d = controller.findChild<QObject *>(QStringLiteral("OrvLocalPVRControllerPrivate"));
    QVERIFY(d);
    QVERIFY(QMetaObject::invokeMethod(d, "onNextScheduleTimer"));
}

} // namespace

class tst_OrvLocalPvrController : public QObject
{
    Q_OBJECT

    std::unique_ptr<LpvrRig> rig;
    std::unique_ptr<OrvLocalPVRController> controller;

    void reopen()
    {
        controller->stopShedulerAndClearData();
        controller.reset(new OrvLocalPVRController);
        controller->restoreFromLocalStorage();
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new LpvrRig);
        QVERIFY(rig->dir.isValid());
        controller.reset(new OrvLocalPVRController);
        QVERIFY(controller->isEnabled());
        controller->restoreFromLocalStorage();
        QVERIFY(QFile::exists(rig->lpvrPath("data")));
    }
    void cleanup()
    {
        controller.reset();
        rig.reset();
    }

    void scheduling_data()
    {
        QTest::addColumn<qint64>("existingStart");
        QTest::addColumn<qint64>("existingEnd");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("freeSpace");
        QTest::addColumn<int>("result");
        const qint64 twoHours = qint64(7200) * 0xb0000; // 5190451200 bytes
        const qint64 halfHour = qint64(1800) * 0xb0000;
        QTest::newRow("touching") << qint64(3600) << qint64(7200) << qint64(7200) << qint64(10800) << 100 * LpvrRig::GiB << 0;
        QTest::newRow("one second over") << qint64(3600) << qint64(7200) << qint64(7199) << qint64(9000) << 100 * LpvrRig::GiB
                                         << 2;
        QTest::newRow("equal starts") << qint64(3600) << qint64(7200) << qint64(3600) << qint64(3601) << 100 * LpvrRig::GiB << 2;
        QTest::newRow("inside") << qint64(3600) << qint64(7200) << qint64(4000) << qint64(5000) << 100 * LpvrRig::GiB << 2;
        QTest::newRow("two hours, space just enough")
            << qint64(-1) << qint64(-1) << qint64(600) << qint64(7800) << twoHours + 1 << 0;
        QTest::newRow("two hours, space equal") << qint64(-1) << qint64(-1) << qint64(600) << qint64(7800) << twoHours << 3;
        QTest::newRow("committed counts") << qint64(600) << qint64(2400) << qint64(3600) << qint64(10800) << twoHours + halfHour
                                          << 3;
        QTest::newRow("overlap before space") << qint64(600) << qint64(2400) << qint64(600) << qint64(7800) << qint64(0) << 2;
    }
    void scheduling()
    {
        QFETCH(qint64, existingStart);
        QFETCH(qint64, existingEnd);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, freeSpace);
        QFETCH(int, result);
        if (existingStart >= 0)
            QCOMPARE(int(controller->sheduleRecord(item(1, existingStart, existingEnd))), 0);
        rig->setFreeSpace(freeSpace);
        QSignalSpy errors(controller.get(), &OrvLocalPVRController::recordingError);
        QCOMPARE(int(controller->sheduleRecord(item(2, start, end))), result);
        QCOMPARE(errors.size(), result ? 1 : 0);
        if (result) {
            QCOMPARE(errors.first().at(0).value<OrvId>(), OrvId(2));
            QCOMPARE(errors.first().at(1).toInt(), result);
        }
        QCOMPARE(controller->itemStatus(OrvId(2)), result ? 0 : 1);
    }

    void overlapListIsInStartOrder()
    {
        QCOMPARE(int(controller->sheduleRecord(item(2, 7200, 10800, "B"))), 0);
        QCOMPARE(int(controller->sheduleRecord(item(1, 3600, 7200, "A"))), 0);
        const QList<OrvLocalPVRItem> overlaps = controller->overlayedItems(item(3, 5400, 9000));
        QCOMPARE(overlaps.size(), 2);
        QCOMPARE(overlaps.at(0).program.valueAsString("name"), QString("A"));
        QCOMPARE(overlaps.at(1).program.valueAsString("name"), QString("B"));
        QCOMPARE(controller->sheduledRecords().size(), 2);
        QCOMPARE(controller->nextScheduleInterval(), 3600 * 1000);
    }

    void runningDoesNotBlockAndCompletes()
    {
        QCOMPARE(int(controller->sheduleRecord(item(1, -10, 3590))), 0);
        // Ten seconds late: started a second later.
        QCOMPARE(controller->nextScheduleInterval(), 1000);
        rig->recorder.nextIds = {5};
        startDue(*controller);
        QCOMPARE(rig->recorder.starts.size(), 1);
        const OrvRecorder::StartArguments args = rig->recorder.starts.first();
        QCOMPARE(args.url, QUrl("udp://239.0.0.17:1234"));
        QCOMPARE(args.outputFile, rig->lpvrPath("17.1"));
        QCOMPARE(args.flags, 4);
        QCOMPARE(args.duration, qint64(3600));
        QCOMPARE(controller->recorderState(), 1);
        QCOMPARE(controller->recorderConsumedBitrate(), 1);
        QCOMPARE(controller->itemStatus(OrvId(1)), 1);
        QCOMPARE(int(controller->sheduleRecord(item(2, 60, 600))), 0);

        QVERIFY(writeFile(rig->lpvrPath("17.1"), "12345"));
        QSignalSpy ready(controller.get(), &OrvLocalPVRController::recordReady);
        rig->recorder.finish(5, OrvRecorder::StopReason_3);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(controller->itemStatus(OrvId(1)), 2);
        QCOMPARE(controller->findItem(OrvId(1)).size, qint64(5));
        QCOMPARE(controller->recorderState(), 0);
        // The second report of the same end only logs.
        OrvLogCapture log;
        rig->recorder.finish(5, OrvRecorder::StopReason_3);
        QVERIFY(log.contains("no such record was found"));
        QCOMPARE(ready.size(), 1);
    }

    void recorderFailureDeletesFiles()
    {
        QCOMPARE(int(controller->sheduleRecord(item(1, 0, 600))), 0);
        rig->recorder.nextIds = {9};
        startDue(*controller);
        QVERIFY(writeFile(rig->lpvrPath("17.1"), "x"));
        QVERIFY(writeFile(rig->lpvrPath("17.1.idx"), "x"));
        QSignalSpy errors(controller.get(), &OrvLocalPVRController::recordingError);
        rig->recorder.finish(9, OrvRecorder::StopReason_2);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(1).toInt(), 2);
        QCOMPARE(controller->itemStatus(OrvId(1)), 3);
        QCOMPARE(controller->findItem(OrvId(1)).description, QString("RECORDING_ERROR_SORRY_MESSAGE"));
        QVERIFY(!QFile::exists(rig->lpvrPath("17.1")));
        QVERIFY(!QFile::exists(rig->lpvrPath("17.1.idx")));
    }

    void refusedStartFails()
    {
        QCOMPARE(int(controller->sheduleRecord(item(1, 0, 600))), 0);
        rig->recorder.refuse = true;
        QSignalSpy errors(controller.get(), &OrvLocalPVRController::recordingError);
        QSignalSpy ready(controller.get(), &OrvLocalPVRController::recordReady);
        startDue(*controller);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(1).toInt(), 1);
        QCOMPARE(controller->itemStatus(OrvId(1)), 3);
        QCOMPARE(controller->recorderState(), 0);
        QVERIFY(controller->currentRecords().isEmpty());
        QCOMPARE(ready.size(), 0);
    }

    void noSpaceAtStart()
    {
        QCOMPARE(int(controller->sheduleRecord(item(1, 0, 600))), 0);
        rig->setFreeSpace(600 * 0xb0000);
        QSignalSpy errors(controller.get(), &OrvLocalPVRController::recordingError);
        startDue(*controller);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(1).toInt(), 4);
        QCOMPARE(controller->itemStatus(OrvId(1)), 3);
        QVERIFY(rig->recorder.starts.isEmpty());
    }

    void lateAndEarly()
    {
        QSignalSpy errors(controller.get(), &OrvLocalPVRController::recordingError);
        OrvLogCapture log;
        // Twenty seconds late: accepted, then dropped at once, silently.
        QCOMPARE(int(controller->sheduleRecord(item(1, -20, 600))), 0);
        QCOMPARE(controller->itemStatus(OrvId(1)), 3);
        QVERIFY(log.contains("out of date item removed"));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(controller->nextScheduleInterval(), -1);
        // An early expiry (clock set back) re-arms for the rest.
        QCOMPARE(int(controller->sheduleRecord(item(2, 100, 700))), 0);
        orv_freezeTime(LpvrRig::now().addSecs(40));
        startDue(*controller);
        QVERIFY(rig->recorder.starts.isEmpty());
        QCOMPARE(controller->nextScheduleInterval(), 60 * 1000);
        // Far ahead: the delay is capped to what a timer holds.
        QCOMPARE(int(controller->sheduleRecord(item(3, -40 + 40 * 86400, -40 + 40 * 86400 + 60))), 0);
        controller->cancelRecord(OrvId(2));
        QVERIFY(controller->nextScheduleInterval() > 0);
        QVERIFY(controller->nextScheduleInterval() <= std::numeric_limits<int>::max());
    }

    void endTimerCompletesUnreportedRecording()
    {
        QCOMPARE(int(controller->sheduleRecord(item(1, 0, 0))), 0);
        startDue(*controller);
        QCOMPARE(controller->recorderState(), 1);
        QSignalSpy ready(controller.get(), &OrvLocalPVRController::recordReady);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(controller->itemStatus(OrvId(1)), 2);
        QCOMPARE(controller->findItem(OrvId(1)).size, qint64(0));
    }

    void restartRestores()
    {
        const QString odd = QStringLiteral("O'Brien'); DROP TABLE LPVR_FILES02; --");
        QCOMPARE(int(controller->sheduleRecord(item(1, 3600, 7200, odd))), 0);
        QCOMPARE(int(controller->sheduleRecord(item(2, 0, 600, "recorded"))), 0);
        QCOMPARE(int(controller->sheduleRecord(item(3, 7200, 9000, "failing"))), 0);
        rig->recorder.nextIds = {1};
        startDue(*controller);
        QVERIFY(writeFile(rig->lpvrPath("17.2"), "abc"));
        rig->recorder.finish(1, OrvRecorder::StopReason_3);
        QCOMPARE(int(controller->sheduleRecord(item(4, 10, 20, "never completed"))), 0);

        orv_freezeTime(LpvrRig::now().addSecs(30));
        reopen();
        QCOMPARE(controller->itemStatus(OrvId(1)), 1);
        QCOMPARE(controller->findItem(OrvId(1)).program.valueAsString("name"), odd);
        QCOMPARE(controller->findItem(OrvId(1)).description, QString("about ") + odd);
        QCOMPARE(controller->itemStatus(OrvId(2)), 2);
        QCOMPARE(controller->findItem(OrvId(2)).size, qint64(3));
        QCOMPARE(controller->itemStatus(OrvId(3)), 1);
        QCOMPARE(controller->itemStatus(OrvId(4)), 0);
        QCOMPARE(controller->sheduledRecords().size(), 2);
        QCOMPARE(controller->readyRecords().size(), 1);

        // Cancelling a recorded one removes its files and its row.
        QVERIFY(writeFile(rig->lpvrPath("17.2.idx"), "i"));
        QVERIFY(controller->cancelRecord(OrvId(2)));
        QCOMPARE(controller->itemStatus(OrvId(2)), 0);
        QVERIFY(!QFile::exists(rig->lpvrPath("17.2")));
        QVERIFY(!QFile::exists(rig->lpvrPath("17.2.idx")));
        reopen();
        QCOMPARE(controller->itemStatus(OrvId(2)), 0);
        QCOMPARE(controller->itemStatus(OrvId(1)), 1);
    }

    void damagedDatabase()
    {
        controller->stopShedulerAndClearData();
        QFile::remove(rig->lpvrPath("data"));
        QVERIFY(writeFile(rig->lpvrPath("data"), QByteArray(4096, 'g')));
        controller.reset(new OrvLocalPVRController);
        OrvLogCapture log;
        controller->restoreFromLocalStorage();
        QVERIFY(controller->sheduledRecords().isEmpty());
        // Recording still works in memory.
        QCOMPARE(int(controller->sheduleRecord(item(1, 60, 120))), 0);
        QCOMPARE(controller->itemStatus(OrvId(1)), 1);
    }

    void garbageRows()
    {
        controller->stopShedulerAndClearData();
        {
            OrvLiteSqlDb db;
            QVERIFY(db.open(rig->lpvrPath("data")));
            QVERIFY(db.exec("INSERT INTO LPVR_FILES02 (s_id, status, c_id, c_url, c_bitrate, size, sdate, edate) "
                            "VALUES ('abc', 2, 'x', 'u', 1, -50, -7, 99999999999)"));
            db.close();
        }
        controller.reset(new OrvLocalPVRController);
        controller->restoreFromLocalStorage();
        const OrvLocalPVRItem restored = controller->findItem(OrvId(0));
        QCOMPARE(controller->itemStatus(OrvId(0)), 2);
        QCOMPARE(restored.size, qint64(0));
        QCOMPARE(restored.startTime, quint32(0));
        QCOMPARE(restored.endTime, quint32(0xFFFFFFFF));
    }

    void boards_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("type 2") << "orv-a100" << true;
        QTest::newRow("type 3") << "orv-a100t" << false;
        QTest::newRow("type 4") << "orv-b200" << true;
        QTest::newRow("type 9") << "ext-m08" << true;
        QTest::newRow("unknown") << "" << false;
    }
    void boards()
    {
        QFETCH(QString, board);
        QFETCH(bool, enabled);
        rig->stb.board = board;
        OrvStb::resetBoardTypeCache();
        QCOMPARE(controller->isEnabled(), enabled);
        OrvStb::resetBoardTypeCache();
    }

    void withoutMountPath()
    {
        rig->hdd.mountPath = QStringLiteral("relative/disk");
        QVERIFY(!controller->isEnabled());
        rig->hdd.mountPath.clear();
        QVERIFY(!controller->isEnabled());
        QCOMPARE(controller->fullPathToMediaFileForItem(OrvId(5)), QUrl());
        rig->hdd.mountPath = rig->dir.path();
        QCOMPARE(controller->fullPathToMediaFileForItem(OrvId(5)).toString(), rig->lpvrPath("0.0"));
        rig->hdd.mounted = false;
        QVERIFY(!controller->isEnabled());
    }
};

QTEST_GUILESS_MAIN(tst_OrvLocalPvrController)
#include "tst_orvlocalpvrcontroller.moc"
