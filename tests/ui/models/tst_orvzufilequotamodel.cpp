// The quota row: recording quota and its used part as size texts, the disk
// line with both sizes, in the interface's locale; refresh() without a
// platform client or disk gives zeros.

#include "models/orvzufilequotamodel.h"

#include <QtCore/QLocale>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvZuFileQuotaModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // No quota at all shows no quota line, not "0 of 0".
        QTest::newRow("zero") << qint64(0) << "";
        QTest::newRow("under a kilobyte") << qint64(512) << QStringLiteral("512\u00a0Bytes");
        QTest::newRow("1.5 GB") << qint64(1610612736) << QStringLiteral("1.5\u00a0GB");
        QTest::newRow("beyond 2 TB") << (qint64(3) << 40) << QStringLiteral("3.0\u00a0TB");
        QTest::newRow("negative") << qint64(-5) << "";
    }
    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        OrvZuFileQuotaModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setQuota({bytes, bytes, bytes, bytes});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex row = model.index(0);
        QCOMPARE(row.data(32).toString(), text);
        QCOMPARE(row.data(33).toString(), text);
        // Nothing used of a quota reads as nothing in the interface's unit.
        model.setQuota({bytes, 0, bytes, bytes});
        QCOMPARE(row.data(33).toString(), bytes > 0 ? QStringLiteral("0\u00a0Bytes") : QString());
        // No disk of its own (a total of nothing): no disk line at all.
        const QString disk = bytes > 0 ? QStringLiteral("\nHDD_QUOTA:\n%1 OF %1").arg(text) : QString();
        QCOMPARE(row.data(36).toString(), disk);
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
    }

    void refreshWithoutThePlatform()
    {
        OrvZuFileQuotaModel model;
        model.setQuota({1, 2, 3, 4});
        model.refresh();
        QCOMPARE(model.quota().recordingTotal, 0);
        QCOMPARE(model.quota().recordingUsed, 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvZuFileQuotaModel)
#include "tst_orvzufilequotamodel.moc"
