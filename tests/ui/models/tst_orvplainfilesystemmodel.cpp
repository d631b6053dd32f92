#include "models/orvplainfilesystemmodel.h"
#include "models/orvstoragedevicesource.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// Devices set by the test.
class DeviceSourceDouble : public OrvStorageDeviceSource
{
public:
    struct Device
    {
        int connection;
        QStringList mounts;
    };
    QList<QPair<QString, Device>> devices;
    mutable int listings = 0;

    QStringList availableDevices() const override
    {
        ++listings;
        QStringList names;
        for (const auto &device : devices)
            names.append(device.first);
        return names;
    }
    int deviceConnectionType(const QString &name) const override { return find(name).connection; }
    QStringList deviceMountPoints(const QString &name) const override { return find(name).mounts; }

    void emitConnected(const QString &partition) { Q_EMIT deviceConnected(partition); }

private:
    Device find(const QString &name) const
    {
        for (const auto &device : devices) {
            if (device.first == name)
                return device.second;
        }
        return Device{-1, {}};
    }
};

QStringList labels(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.index(row, 0).data().toString());
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_OrvPlainFileSystemModel : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    QString media;
    QString usb;
    DeviceSourceDouble devices;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        media = root.filePath(QStringLiteral("media"));
        usb = media + QStringLiteral("/usb1");
        QVERIFY(QDir().mkpath(usb + QStringLiteral("/sub/deeper")));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("private"))));
        writeFile(usb + QStringLiteral("/film.MKV"), "x");
        writeFile(usb + QStringLiteral("/notes.txt"), QByteArray());
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(usb + QStringLiteral("/photo.png")));
        writeFile(usb + QStringLiteral("/fake.jpg"), "not an image");
        QVERIFY(QFile::link(root.filePath(QStringLiteral("private")), usb + QStringLiteral("/escape")));
        devices.devices = {{QStringLiteral("sda"), {1, {media + QStringLiteral("/hdd")}}},
                           {QStringLiteral("sdb"), {2, {usb}}},
                           {QStringLiteral("sdc"), {0, {media + QStringLiteral("/x1"), media + QStringLiteral("/x2")}}}};
    }

    void partitions_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("usb only") << 2 << QStringList{"USB", "STORAGEDEVICE 1", "STORAGEDEVICE 2"};
        QTest::newRow("internal only") << 1 << QStringList{"HARDDRIVE", "STORAGEDEVICE 1", "STORAGEDEVICE 2"};
        QTest::newRow("both") << 3 << QStringList{"HARDDRIVE", "USB", "STORAGEDEVICE 1", "STORAGEDEVICE 2"};
    }

    void partitions()
    {
        QFETCH(int, filter);
        QFETCH(QStringList, expected);
        OrvPlainFileSystemModel model(&devices, media);
        QAbstractItemModelTester tester(&model);
        model.setDriveTypeFilter(OrvPlainFileSystemModel::DriveType(filter));
        model.setReloadInterval(0);
        devices.emitConnected(QStringLiteral("sdb1"));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(labels(model), expected);
        QCOMPARE(model.currentPath(), media);
        QCOMPARE(model.userFrendlyPath(), QStringLiteral("DEVICES"));
    }

    void hotPlugBurstReloadsOnce()
    {
        OrvPlainFileSystemModel model(&devices, media);
        model.setReloadInterval(200);
        const int before = devices.listings;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        devices.emitConnected(QStringLiteral("sdb1"));
        devices.emitConnected(QStringLiteral("sdb2"));
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(devices.listings, before + 1);
    }

    void folderListing()
    {
        OrvPlainFileSystemModel model(&devices, media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(usb);
        QVERIFY(model.isLoading());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(labels(model), (QStringList{"..", "LOADING..."}));
        QTRY_VERIFY(!model.isLoading());
        // The link out of the device is not listed.
        QTRY_COMPARE(model.rowCount(), 6);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral(".."));
        QCOMPARE(model.filePath(model.index(0, 0)), media);
        QVERIFY(!labels(model).contains(QStringLiteral("escape")));
        QCOMPARE(model.userFrendlyPath(), QStringLiteral("USB"));

        const QModelIndex film = model.fileIndex(usb + QStringLiteral("/film.MKV"));
        QVERIFY(film.isValid());
        QCOMPARE(film.data(1).toString(), QStringLiteral(":/style/pix/files/Video.png"));
        QCOMPARE(film.data(32).toString(), QStringLiteral(":/style/pix/files/Video_big.png"));
        QCOMPARE(film.data(36).toInt(), 1);
        QCOMPARE(film.data(37).toLongLong(), qint64(1));
        QCOMPARE(film.data(35).toString(), QStringLiteral("file://") + usb + QStringLiteral("/film.MKV"));
        const QModelIndex notes = model.fileIndex(usb + QStringLiteral("/notes.txt"));
        QCOMPARE(notes.data(1).toString(), QStringLiteral(":/style/pix/files/Unsupported.png"));
        QCOMPARE(notes.data(36).toInt(), 4);
        QCOMPARE(notes.data(37).toLongLong(), qint64(0));
        QCOMPARE(model.fileIndex(usb + QStringLiteral("/photo.png")).data(38).toSize(), QSize(7, 5));
        QVERIFY(!model.fileIndex(usb + QStringLiteral("/fake.jpg")).data(38).toSize().isValid());
        const QModelIndex sub = model.fileIndex(usb + QStringLiteral("/sub"));
        QVERIFY(model.isDir(sub));
        QVERIFY(!sub.data(37).isValid());
        QCOMPARE(sub.data(1).toString(), QStringLiteral(":/style/pix/files/Folder.png"));

        model.setCurrentPath(model.filePath(sub));
        QTRY_VERIFY(!model.isLoading());
        QCOMPARE(model.userFrendlyPath(), QStringLiteral("USB/sub"));
        QCOMPARE(model.filePath(model.index(0, 0)), usb);
    }

    void withoutDotDot()
    {
        OrvPlainFileSystemModel model(&devices, media);
        model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
        model.setCurrentPath(usb + QStringLiteral("/sub"));
        QTRY_VERIFY(!model.isLoading());
        QTRY_COMPARE(labels(model), QStringList{"deeper"});
    }

    void staysOnTheDevices_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("media root") << QString();
        QTest::newRow("outside") << QStringLiteral("private");
        QTest::newRow("link out of the device") << QStringLiteral("media/usb1/escape");
        QTest::newRow("dot-dot out of the device") << QStringLiteral("media/usb1/sub/../..");
        QTest::newRow("file") << QStringLiteral("media/usb1/notes.txt");
        QTest::newRow("missing") << QStringLiteral("media/usb1/none");
    }

    void staysOnTheDevices()
    {
        QFETCH(QString, path);
        OrvPlainFileSystemModel model(&devices, media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path.isEmpty() ? media : root.filePath(path));
        QCOMPARE(model.currentPath(), media);
        QCOMPARE(model.rowCount(), 3);
    }
};

QTEST_MAIN(tst_OrvPlainFileSystemModel)
#include "tst_orvplainfilesystemmodel.moc"
