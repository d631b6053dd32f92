#include "models/orvugcplainfilesystemmodel.h"

#include "fakemassstorage.h"
#include "ugcsourcedouble.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The upload mark (role 132) and the row refresh by upload record.
class tst_OrvUgcPlainFileSystemModel : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    QString usb;
    FakeDeviceManager manager;
    FakeMassStorage devices;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        usb = root.filePath(QStringLiteral("media/usb1"));
        QVERIFY(QDir().mkpath(usb + QStringLiteral("/folder")));
        for (const char *name : {"a.mkv", "b.mkv"}) {
            QFile file(usb + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        devices.addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
        devices.addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
    }

    void markAndRefresh()
    {
        UgcSourceDouble uploads;
        uploads.ids.insert(usb + QStringLiteral("/b.mkv"), 7);
        OrvUgcPlainFileSystemModel model(&devices, manager.relay(), root.filePath(QStringLiteral("media")));
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(usb);
        QTRY_VERIFY(!model.isLoading());
        QTRY_COMPARE(model.rowCount(), 4);

        const QModelIndex a = model.fileIndex(usb + QStringLiteral("/a.mkv"));
        const QModelIndex b = model.fileIndex(usb + QStringLiteral("/b.mkv"));
        QCOMPARE(model.data(a, 132), QVariant(false));
        QCOMPARE(model.data(b, 132), QVariant(true));
        QCOMPARE(model.data(model.fileIndex(usb + QStringLiteral("/folder")), 132), QVariant(false));
        QCOMPARE(model.data(model.index(0, 0), 132), QVariant(false));
        // Other roles are the plain model's.
        QCOMPARE(model.data(b, 34).toString(), usb + QStringLiteral("/b.mkv"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.sdpUgcItemChanged(OrvId(7));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), b);
        QCOMPARE(changed.at(0).at(1).toModelIndex(), b);
        // A record of a file not listed here changes no row.
        uploads.ids.insert(QStringLiteral("/elsewhere/c.mkv"), 8);
        model.sdpUgcItemChanged(OrvId(8));
        model.sdpUgcItemChanged(OrvId(99));
        QCOMPARE(changed.count(), 1);
    }

    void withoutUploadModule()
    {
        OrvUgcPlainFileSystemModel model(&devices, manager.relay(), root.filePath(QStringLiteral("media")));
        model.setCurrentPath(usb);
        QTRY_VERIFY(!model.isLoading());
        QTRY_COMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.fileIndex(usb + QStringLiteral("/b.mkv")), 132), QVariant(false));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.sdpUgcItemChanged(OrvId(7));
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(tst_OrvUgcPlainFileSystemModel)
#include "tst_orvugcplainfilesystemmodel.moc"
