#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstorageparsers.h"
#include "storage/orvwatchdevhelper.h"

#include <QtCore/QFile>
#include <QTest>

#include <cstring>
#include <sys/inotify.h>

using Base = OrvMassStorageManagerBase;
using P = OrvMassStorageParsers;

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/massstorage/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray inotifyEvent(quint32 mask, const QByteArray &name, int padTo = 16)
{
    QByteArray padded = name;
    padded.append('\0');
    while (padded.size() % padTo)
        padded.append('\0');
    inotify_event header;
    std::memset(&header, 0, sizeof header);
    header.wd = 1;
    header.mask = mask;
    header.len = quint32(padded.size());
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + padded;
}

} // namespace

class tst_OrvMassStorageParsers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void converters();
    void mounts_data();
    void mounts();
    void scsiHosts();
    void typeTables_data();
    void typeTables();
    void partedFreeSpace();
    void partedGeometry_data();
    void partedGeometry();
    void partedModel();
    void mke2fsProgress();
    void mke2fsCapturedRun();
    void fsckProgress_data();
    void fsckProgress();
    void inotifyEvents();
    void eventNames_data();
    void eventNames();
};

void tst_OrvMassStorageParsers::converters()
{
    QCOMPARE(OrvMassStorageManager::filesystemToString(Base::FileSystemNone), QString());
    QCOMPARE(OrvMassStorageManager::filesystemToString(Base::FileSystemFat32), QStringLiteral("FAT32"));
    QCOMPARE(OrvMassStorageManager::filesystemToString(Base::FileSystemType(9)), QStringLiteral("Unknown"));
    QCOMPARE(OrvMassStorageManager::fsckErrCodeToString(Base::FSCK_NoErrors), QStringLiteral(" No errors"));
    QCOMPARE(OrvMassStorageManager::fsckErrCodeToString(Base::FSCK_ErrorsLeft),
             QStringLiteral("File system errors left uncorrected"));
    QCOMPARE(OrvMassStorageManager::fsckErrCodeToString(Base::FSCK_RetCode(3)), QStringLiteral("Unknown code"));
    QCOMPARE(OrvMassStorageManager::labelTypeToString(Base::LabelNone), QString());
    QCOMPARE(OrvMassStorageManager::labelTypeToString(Base::LabelInvalid), QString());
    QCOMPARE(OrvMassStorageManager::labelTypeToString(Base::LabelGpt), QStringLiteral("GPT"));
    QCOMPARE(OrvMassStorageManager::busTypeToString(Base::BusSdMmc), QStringLiteral("SD/MMC"));
    QCOMPARE(OrvMassStorageManager::busTypeToString(Base::BusType(7)), QStringLiteral("Unknown"));
    QCOMPARE(OrvMassStorageManager::connectionTypeToString(Base::ConnectionExternal), QStringLiteral("External"));
    QCOMPARE(OrvMassStorageManager::connectionTypeToString(Base::ConnectionType(5)), QStringLiteral("Unknown"));
}

void tst_OrvMassStorageParsers::mounts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("directory");
    QTest::newRow("rw among options, escaped blank") << "/dev/sdb1" << int(Base::MountReadWrite) << "/media/My Disk";
    QTest::newRow("ro") << "/dev/sdc1" << int(Base::MountReadOnly) << "/media/ro";
    QTest::newRow("rwx and errors=ro are not rw or ro") << "/dev/sdd1" << int(Base::MountNone) << "/media/odd";
    QTest::newRow("not listed") << "/dev/sde1" << int(Base::MountNone) << "";
}

void tst_OrvMassStorageParsers::mounts()
{
    QFETCH(QString, source);
    QFETCH(int, option);
    QFETCH(QString, directory);
    const QList<P::MountEntry> entries = P::parseMounts(fixture("proc-mounts.txt") + "garbage\n\n");
    QCOMPARE(entries.size(), 5);
    QCOMPARE(int(P::mountOption(entries, source)), option);
    const QString found = P::mountPoint(entries, source);
    QCOMPARE(found, directory);
    QVERIFY(!found.isNull());
}

void tst_OrvMassStorageParsers::scsiHosts()
{
    const QByteArray scsi = fixture("proc-scsi-scsi.txt");
    QVERIFY(P::scsiListsHost(scsi, 0));
    QVERIFY(P::scsiListsHost(scsi, 3));
    QVERIFY(!P::scsiListsHost(scsi, 1));
    const QByteArray usb = fixture("proc-scsi-usb-storage-3.txt");
    QVERIFY(P::usbStorageNamesHost(usb, 3));
    QVERIFY(!P::usbStorageNamesHost(usb, 0));
    QVERIFY(!P::usbStorageNamesHost("Host:\n::\n   \n", 0));
    QVERIFY(!P::scsiListsHost("Host:\nHost: s\n", 0));
}

void tst_OrvMassStorageParsers::typeTables_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("expected");
    QTest::newRow("table gpt") << QByteArray("label") << QByteArray("gpt") << int(Base::LabelGpt);
    QTest::newRow("table dos") << QByteArray("label") << QByteArray("dos") << int(Base::LabelMsdos);
    QTest::newRow("table openbsd") << QByteArray("label") << QByteArray("openbsd") << int(Base::LabelBsd);
    QTest::newRow("table atari") << QByteArray("label") << QByteArray("atari") << int(Base::LabelInvalid);
    QTest::newRow("fs vfat") << QByteArray("fs") << QByteArray("vfat") << int(Base::FileSystemFat32);
    QTest::newRow("fs ext4") << QByteArray("fs") << QByteArray("ext4") << int(Base::FileSystemExt3);
    QTest::newRow("fs ext2") << QByteArray("fs") << QByteArray("ext2") << int(Base::FileSystemExt2);
    QTest::newRow("fs exfat") << QByteArray("fs") << QByteArray("exfat") << int(Base::FileSystemNone);
    QTest::newRow("dos 07") << QByteArray("dos") << QByteArray("7") << int(Base::PartitionSystemData);
    QTest::newRow("dos 05") << QByteArray("dos") << QByteArray("5") << int(Base::PartitionSystemExtended);
    QTest::newRow("dos 82") << QByteArray("dos") << QByteArray("130") << int(Base::PartitionSystemSwap);
    QTest::newRow("dos 1B") << QByteArray("dos") << QByteArray("27") << int(Base::PartitionSystemHidden);
    QTest::newRow("dos EF") << QByteArray("dos") << QByteArray("239") << int(Base::PartitionSystemService);
    QTest::newRow("dos 00") << QByteArray("dos") << QByteArray("0") << int(Base::PartitionSystemEmpty);
    QTest::newRow("dos 33") << QByteArray("dos") << QByteArray("51") << int(Base::PartitionSystemUnknown);
    QTest::newRow("gpt linux, lower case") << QByteArray("gpt") << QByteArray("0fc63daf-8483-4772-8e79-3d69d8477de4")
                                           << int(Base::PartitionSystemData);
    QTest::newRow("gpt esp") << QByteArray("gpt") << QByteArray("C12A7328-F81F-11D2-BA4B-00A0C93EC93B")
                             << int(Base::PartitionSystemService);
    QTest::newRow("gpt raid") << QByteArray("gpt") << QByteArray("a19d880f-05fc-4d3b-a006-743f0f84911e")
                              << int(Base::PartitionSystemRaid);
    QTest::newRow("gpt unknown") << QByteArray("gpt") << QByteArray("nonsense") << int(Base::PartitionSystemUnknown);
}

void tst_OrvMassStorageParsers::typeTables()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, input);
    QFETCH(int, expected);
    int actual = 0;
    if (kind == "label")
        actual = P::labelType(input);
    else if (kind == "fs")
        actual = P::fileSystemType(input);
    else if (kind == "dos")
        actual = P::dosPartitionType(input.toInt());
    else
        actual = P::gptPartitionType(input);
    QCOMPARE(actual, expected);
}

void tst_OrvMassStorageParsers::partedFreeSpace()
{
    const QMap<qint64, qint64> msdos =
        P::partedFreeSpace(QString::fromUtf8(fixture("parted-msdos-free-s.txt")), Base::UnitSectors);
    QCOMPARE(msdos, (QMap<qint64, qint64>{{32, 2016}, {81920, 49152}}));
    const QMap<qint64, qint64> gpt = P::partedFreeSpace(QString::fromUtf8(fixture("parted-gpt-free-s.txt")), Base::UnitSectors);
    QCOMPARE(gpt, (QMap<qint64, qint64>{{34, 2014}, {40960, 90079}}));
    QVERIFY(P::partedFreeSpace(QString::fromUtf8(fixture("parted-msdos-print-mb.txt")), Base::UnitMegabytes).isEmpty());
    // A free line too short for its columns gives nothing; an unknown unit reads zeros.
    const QString header = QStringLiteral("Number  Start   End      Size    Type\n");
    QVERIFY(P::partedFreeSpace(header + QStringLiteral("Free Space\n"), Base::UnitSectors).isEmpty());
    QCOMPARE(P::partedFreeSpace(QString::fromUtf8(fixture("parted-msdos-free-s.txt")), 9), (QMap<qint64, qint64>{{0, 0}}));
}

void tst_OrvMassStorageParsers::partedGeometry_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("partition");
    QTest::addColumn<QString>("column");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("start s") << QByteArray("parted-msdos-free-s.txt") << int(Base::UnitSectors) << 1 << "Start" << qint64(2048);
    QTest::newRow("end s") << QByteArray("parted-msdos-free-s.txt") << int(Base::UnitSectors) << 2 << "End" << qint64(81919);
    QTest::newRow("size b") << QByteArray("parted-msdos-print-b.txt") << int(Base::UnitBytes) << 1 << "Size" << qint64(19922944);
    QTest::newRow("fraction reads 0") << QByteArray("parted-msdos-print-mb.txt") << int(Base::UnitMegabytes) << 1 << "Size"
                                      << qint64(0);
    QTest::newRow("missing partition") << QByteArray("parted-msdos-free-s.txt") << int(Base::UnitSectors) << 3 << "Start"
                                       << qint64(-1);
    QTest::newRow("two digits never found") << QByteArray("parted-msdos-free-s.txt") << int(Base::UnitSectors) << 12 << "Start"
                                            << qint64(-1);
}

void tst_OrvMassStorageParsers::partedGeometry()
{
    QFETCH(QByteArray, file);
    QFETCH(int, unit);
    QFETCH(int, partition);
    QFETCH(QString, column);
    QFETCH(qint64, expected);
    QCOMPARE(P::partedPartitionColumn(QString::fromUtf8(fixture(file.constData())), partition, unit, column), expected);
}

void tst_OrvMassStorageParsers::partedModel()
{
    QCOMPARE(P::partedModel(QString::fromUtf8(fixture("parted-msdos-free-s.txt"))), QStringLiteral(" (file)"));
    QCOMPARE(P::partedModel(QStringLiteral("Model: A (scsi)\nxModel: B\nModel: Generic Flash Disk (scsi)\n")),
             QStringLiteral("Generic Flash Disk (scsi)"));
    QCOMPARE(P::partedModel(QStringLiteral("Disk /dev/sda\n")), QString());
}

void tst_OrvMassStorageParsers::mke2fsProgress()
{
    int stage = 0;
    float progress = 0;
    QVERIFY(P::mke2fsProgress("Writing inode tables: 3/64\b\b\b\b\b4/64\b\b\b\b\b", &stage, &progress));
    QCOMPARE(stage, 2);
    QCOMPARE(progress, 0.25f + 4.0f / 64 * 0.25f);

    stage = 0;
    progress = 0;
    QVERIFY(P::mke2fsProgress("Writing inode tables: 3/64", &stage, &progress));
    QCOMPARE(progress, 0.25f);
    QVERIFY(P::mke2fsProgress("done", &stage, &progress));
    QCOMPARE(progress, 0.5f);
    // Never backwards.
    QVERIFY(!P::mke2fsProgress("Allocating group tables: 1/2\b\b\b", &stage, &progress));
    QCOMPARE(stage, 2);
    QCOMPARE(progress, 0.5f);
}

void tst_OrvMassStorageParsers::mke2fsCapturedRun()
{
    int stage = 0;
    float progress = 0;
    QVERIFY(P::mke2fsProgress(fixture("mke2fs-ext3.out"), &stage, &progress));
    QCOMPARE(stage, 4);
    QCOMPARE(progress, 1.0f);
}

void tst_OrvMassStorageParsers::fsckProgress_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("found");
    QTest::addColumn<float>("progress");
    QTest::newRow("pass 2 half") << QByteArray("2 500 1000 /dev/sda1\n") << true << 0.8f;
    QTest::newRow("label instead of device") << QByteArray("1 0 32 mylabel\n") << true << 0.0f;
    QTest::newRow("pass 6") << QByteArray("6 1 2 /dev/sda1\n") << true << 1.0f;
    QTest::newRow("pass 0") << QByteArray("0 1 2 /dev/sda1\n") << true << 0.0f;
    QTest::newRow("max 0") << QByteArray("3 1 0 /dev/sda1\n") << true << 1.0f;
    QTest::newRow("last line wins") << QByteArray("1 1 2 x\nnoise\n5 0 4 x\n") << true << 0.95f;
    QTest::newRow("no progress line") << QByteArray("Pass 1: Checking inodes\n12 1 2\n") << false << 0.0f;
    QTest::newRow("captured e2fsck") << QByteArray() << true << 1.0f;
}

void tst_OrvMassStorageParsers::fsckProgress()
{
    QFETCH(QByteArray, chunk);
    QFETCH(bool, found);
    QFETCH(float, progress);
    if (chunk.isEmpty())
        chunk = fixture("e2fsck-C.out");
    float actual = 0;
    QCOMPARE(P::fsckProgress(chunk, &actual), found);
    QVERIFY(qAbs(actual - progress) < 1e-5f);
}

void tst_OrvMassStorageParsers::inotifyEvents()
{
    const QByteArray buffer = inotifyEvent(IN_CREATE, "sdb") + inotifyEvent(IN_CREATE, "sdb1")
                              + inotifyEvent(IN_CREATE | IN_ISDIR, "sdc") + inotifyEvent(IN_CREATE, "loop0")
                              + inotifyEvent(IN_DELETE, "mmcblk0p1") + inotifyEvent(IN_DELETE, "sr0") + QByteArray("\x01\x02", 2);
    quint32 pending = quint32(buffer.size());
    int offset = 0;
    QList<int> types;
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        const WatchDevHelper::Event event = WatchDevHelper::takeEvent(buffer.constData(), &pending, &offset);
        types << event.type;
        names << event.name;
    }
    QCOMPARE(types, (QList<int>{WatchDevHelper::EventDeviceAdded, WatchDevHelper::EventPartitionAdded, WatchDevHelper::EventOther,
                                WatchDevHelper::EventOther, WatchDevHelper::EventPartitionRemoved,
                                WatchDevHelper::EventDeviceRemoved, WatchDevHelper::EventNone, WatchDevHelper::EventNone}));
    QCOMPARE(names.mid(0, 2), (QStringList{"sdb", "sdb1"}));
    QCOMPARE(names.at(6), QStringLiteral("no device"));
    QCOMPARE(pending, 0u);

    // A header announcing more than is there is dropped, not read past.
    QByteArray cut = inotifyEvent(IN_CREATE, "sdb1");
    cut.chop(4);
    pending = quint32(cut.size());
    offset = 0;
    QCOMPARE(WatchDevHelper::takeEvent(cut.constData(), &pending, &offset).type, int(WatchDevHelper::EventNone));
    QCOMPARE(pending, 0u);
}

void tst_OrvMassStorageParsers::eventNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("partition");
    QTest::newRow("sdb2") << "sdb2"
                          << "sdb" << 2;
    QTest::newRow("sdb12") << "sdb12"
                           << "sdb" << 12;
    QTest::newRow("mmcblk0p1") << "mmcblk0p1"
                               << "mmcblk0" << 1;
    QTest::newRow("sdb") << "sdb"
                         << "sdb" << 0;
    QTest::newRow("digits only") << "12"
                                 << "" << 12;
}

void tst_OrvMassStorageParsers::eventNames()
{
    QFETCH(QString, name);
    QFETCH(QString, device);
    QFETCH(int, partition);
    WatchDevHelper::Event event;
    event.name = name;
    QCOMPARE(event.DeviceName(), device);
    QCOMPARE(event.PartitionIndex(), partition);
}

QTEST_GUILESS_MAIN(tst_OrvMassStorageParsers)
#include "tst_orvmassstorageparsers.moc"
