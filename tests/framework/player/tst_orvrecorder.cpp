#include "player/orvrecorder.h"
#include "player/orvrecorder_p.h"
#include "player/orvurlcreator.h"

#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class TestRecorder : public OrvRecorder
{
public:
    TestRecorder() : OrvRecorder(*new OrvRecorderPrivate) { }
    using OrvRecorder::d_ptr;

    int start(const StartArguments &args) override { return args.outputFile.isEmpty() ? -1 : 3; }
    int stop(int) override { return 0; }
    int sourceUrlToId(const QUrl &) const override { return 3; }
    QUrl idToSourceUrl(int) const override { return QUrl(); }
    int outputFilenameToId(const QString &) const override { return 3; }
    QString idToOutputFilename(int) const override { return QString(); }
};

// Counts its deletions through the interface.
class TestUrlCreator : public OrvUrlCreator
{
public:
    explicit TestUrlCreator(int *deleted) : m_deleted(deleted) { }
    ~TestUrlCreator() override { ++*m_deleted; }
    void setUrl(const QUrl &) override { }
    bool urlAccepted() const override { return true; }
    bool isPauseLive() const override { return false; }
    bool modifyUrl(double, double) override { return false; }
    bool modifyUrl(const QDateTime &, const QDateTime &) override { return false; }
    QUrl waitForUrl(int) override { return QUrl(); }
    int waitForUrlTimeout() const override { return -1; }

private:
    int *m_deleted;
};

} // namespace

class tst_OrvRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instance()
    {
        QCOMPARE(OrvRecorder::instance(), nullptr);
        auto *first = new TestRecorder;
        QCOMPARE(OrvRecorder::instance(), first);
        QCOMPARE(first->d_ptr->q_ptr, first);
        auto *second = new TestRecorder;
        QCOMPARE(OrvRecorder::instance(), second);
        // An older recorder going away leaves the newer one registered.
        delete first;
        QCOMPARE(OrvRecorder::instance(), second);
        // The last one going away leaves none, not a dangling pointer.
        delete second;
        QCOMPARE(OrvRecorder::instance(), nullptr);
    }

    void queuedStop()
    {
        TestRecorder recorder;
        OrvRecorder::StartArguments args;
        QCOMPARE(args.flags, 0);
        QCOMPARE(args.duration, qint64(0));
        QCOMPARE(recorder.start(args), -1);
        args.outputFile = QStringLiteral("/media/rec.ts");
        QCOMPARE(recorder.start(args), 3);

        QList<int> reasons;
        QObject receiver;
        connect(
            &recorder, &OrvRecorder::stopped, &receiver,
            [&](int id, OrvRecorder::StopReason reason) { reasons << id << int(reason); }, Qt::QueuedConnection);
        QThread thread;
        connect(
            &thread, &QThread::started, &thread, [&] { Q_EMIT recorder.stopped(3, OrvRecorder::StopReason_4); },
            Qt::DirectConnection);
        thread.start();
        QTRY_COMPARE(reasons, (QList<int>{3, 4}));
        thread.quit();
        QVERIFY(thread.wait(5000));
        QVERIFY(QMetaType::fromName("OrvRecorder::StopReason").isValid());
    }

    void urlCreatorOwnedThroughInterface()
    {
        int deleted = 0;
        OrvUrlCreator *creator = new TestUrlCreator(&deleted);
        delete creator;
        QCOMPARE(deleted, 1);
    }
};

QTEST_GUILESS_MAIN(tst_OrvRecorder)
#include "tst_orvrecorder.moc"
