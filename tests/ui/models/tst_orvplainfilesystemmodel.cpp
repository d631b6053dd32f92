#include "models/orvplainfilesystemmodel.h"

#include "infrastructure/helpers/orvdiskhelpers.h"

#include "fakemassstorage.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// Holds the first reading of one folder once its entries are read, until
// the test lets it go.
class ListingGate
{
    struct State
    {
        QString folder;
        QSemaphore reached;
        QSemaphore release;
        std::atomic_bool used{false};
    };
    std::shared_ptr<State> state = std::make_shared<State>();

public:
    explicit ListingGate(const QString &folder)
    {
        state->folder = folder;
        OrvPlainFileSystemModel::setListingHookForTesting([held = state](const QString &listed) {
            if (listed != held->folder || held->used.exchange(true))
                return;
            held->reached.release();
            held->release.tryAcquire(1, 20000);
        });
    }
    ~ListingGate()
    {
        state->release.release();
        OrvPlainFileSystemModel::setListingHookForTesting(nullptr);
    }
    bool waitUntilRead() { return state->reached.tryAcquire(1, 10000); }
    void letGo() { state->release.release(); }
};

} // namespace

class tst_OrvPlainFileSystemModel : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    QString media;
    QString usb;
    FakeDeviceManager manager;
    FakeMassStorage devices;

    // A device connection as the manager's watcher reports it.
    void plug(const QString &partition) { manager.deviceConnected(partition); }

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
        devices.addDevice(QStringLiteral("sda"), FakeMassStorage::Internal);
        devices.addPartition(QStringLiteral("sda"), 1, FakeMassStorage::mounted(media + QStringLiteral("/hdd"), 2, 0));
        devices.addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
        devices.addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
        devices.addDevice(QStringLiteral("sdc"), FakeMassStorage::OtherConnection);
        devices.addPartition(QStringLiteral("sdc"), 1, FakeMassStorage::mounted(media + QStringLiteral("/x1"), 2, 0));
        devices.addPartition(QStringLiteral("sdc"), 2, FakeMassStorage::mounted(media + QStringLiteral("/x2"), 2, 0));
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
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setDriveTypeFilter(OrvPlainFileSystemModel::DriveType(filter));
        model.setReloadInterval(0);
        plug(QStringLiteral("sdb1"));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(labels(model), expected);
        QCOMPARE(model.currentPath(), media);
        QCOMPARE(model.userFrendlyPath(), QStringLiteral("DEVICES"));
    }

    void hotPlugBurstReloadsOnce()
    {
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        model.setReloadInterval(200);
        const int before = devices.scans;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        plug(QStringLiteral("sdb1"));
        plug(QStringLiteral("sdb2"));
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(devices.scans, before + 1);
    }

    void folderListing()
    {
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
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
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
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
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path.isEmpty() ? media : root.filePath(path));
        QCOMPARE(model.currentPath(), media);
        QCOMPARE(model.rowCount(), 3);
    }
    void followsTheManagersSignals_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::newRow("connected") << QStringLiteral("connected");
        QTest::newRow("disconnected") << QStringLiteral("disconnected");
        QTest::newRow("ejected") << QStringLiteral("ejected");
    }

    void followsTheManagersSignals()
    {
        QFETCH(QString, signal);
        FakeMassStorage storage;
        storage.addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
        storage.addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
        OrvPlainFileSystemModel model(&storage, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setReloadInterval(0);
        QCOMPARE(labels(model), QStringList{"USB"});

        // The manager's state changes first, then its relay reports it.
        if (signal == QLatin1String("connected"))
            storage.addPartition(QStringLiteral("sdb"), 2, FakeMassStorage::mounted(media + QStringLiteral("/x1"), 2, 0));
        else
            storage.devices[QStringLiteral("sdb")].mountPoints.clear();
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        if (signal == QLatin1String("connected"))
            manager.deviceConnected(QStringLiteral("sdb2"));
        else if (signal == QLatin1String("disconnected"))
            manager.deviceDisconnected(QStringLiteral("sdb1"));
        else
            manager.deviceEjected(QStringLiteral("sdb"));
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(labels(model), signal == QLatin1String("connected") ? (QStringList{"USB 1", "USB 2"}) : QStringList());
    }

    void registeredManager()
    {
        // Without a registered manager nothing is listed and nothing followed.
        QCOMPARE(Helpers::massStorage(), nullptr);
        {
            OrvPlainFileSystemModel model;
            QCOMPARE(model.rowCount(), 0);
            QCOMPARE(model.currentPath(), QStringLiteral("/media"));
        }
        FakeMassStorage storage;
        storage.addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
        storage.addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
        Helpers::setMassStorage(&storage);
        Helpers::setDeviceManager(manager.relay());
        OrvPlainFileSystemModel model;
        model.setReloadInterval(0);
        QCOMPARE(storage.scans, 1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        manager.deviceConnected(QStringLiteral("sdb1"));
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(storage.scans, 2);
        Helpers::setMassStorage(nullptr);
        Helpers::setDeviceManager(nullptr);
        // The test's mount point lies outside the real media root.
        QCOMPARE(model.rowCount(), 0);
    }

    void mountPointsOutsideTheMediaRoot_data()
    {
        QTest::addColumn<QString>("mount");
        QTest::newRow("outside") << root.filePath(QStringLiteral("private"));
        QTest::newRow("the media root itself") << media;
        QTest::newRow("dot-dot out") << media + QStringLiteral("/../private");
        QTest::newRow("link out") << usb + QStringLiteral("/escape");
        QTest::newRow("missing, outside") << root.filePath(QStringLiteral("gone"));
    }

    void mountPointsOutsideTheMediaRoot()
    {
        QFETCH(QString, mount);
        FakeMassStorage storage;
        storage.addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
        storage.addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
        storage.addPartition(QStringLiteral("sdb"), 2, FakeMassStorage::mounted(mount, 2, 0));
        OrvPlainFileSystemModel model(&storage, nullptr, media);
        QAbstractItemModelTester tester(&model);
        QCOMPARE(labels(model), QStringList{"USB"});
        model.setCurrentPath(mount);
        QCOMPARE(model.currentPath(), media);
    }

    void awkwardFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("entries");
        // Names that do not come back from UTF-8 could not be opened: not listed.
        QTest::newRow("names of bad UTF-8") << QStringLiteral("badnames") << 0;
        QTest::newRow("255-byte names") << QStringLiteral("longnames") << 2;
        QTest::newRow("link loops") << QStringLiteral("loops") << 1;
        QTest::newRow("10,000 entries") << QStringLiteral("many") << 10000;
    }

    void awkwardFolders()
    {
        QFETCH(QString, folder);
        QFETCH(int, entries);
        const QString path = usb + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(path));
        const QByteArray raw = QFile::encodeName(path) + '/';
        // The temporary folder cannot remove what Qt cannot name.
        struct RawNames
        {
            QList<QByteArray> paths;
            ~RawNames()
            {
                for (const QByteArray &p : std::as_const(paths))
                    ::unlink(p.constData());
            }
        } rawNames;
        if (folder == QLatin1String("badnames")) {
            // Qt would encode a QString name as valid UTF-8.
            for (const QByteArray &name : {QByteArray("bad\xff\xfe.mkv"), QByteArray("half\xd0.txt")}) {
                rawNames.paths.append(raw + name);
                const int fd = ::open((raw + name).constData(), O_CREAT | O_WRONLY, 0644);
                QVERIFY(fd >= 0);
                ::close(fd);
            }
        } else if (folder == QLatin1String("longnames")) {
            writeFile(path + QLatin1Char('/') + QString(251, QLatin1Char('a')) + QStringLiteral(".mkv"), "x");
            // 255 bytes of UTF-8 in 128 characters.
            QVERIFY(QDir().mkpath(path + QLatin1Char('/') + QString(127, QChar(0x0416)) + QLatin1Char('d')));
        } else if (folder == QLatin1String("loops")) {
            QVERIFY(QFile::link(path + QStringLiteral("/a"), path + QStringLiteral("/b")));
            QVERIFY(QFile::link(path + QStringLiteral("/b"), path + QStringLiteral("/a")));
            QVERIFY(QFile::link(path, path + QStringLiteral("/self")));
            writeFile(path + QStringLiteral("/plain.mp3"), "x");
        } else {
            for (int i = 0; i < entries; ++i)
                writeFile(path + QStringLiteral("/f%1.jpg").arg(i), "not an image");
        }

        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), entries + 1, 30000);
        for (int row = 0; row < model.rowCount(); row += (entries > 100 ? 997 : 1)) {
            const QModelIndex index = model.index(row, 0);
            for (int role : {0, 1, 32, 34, 35, 36, 37, 38, 39})
                (void)index.data(role);
            QVERIFY(!index.data(0).toString().isEmpty());
        }
        QCOMPARE(model.userFrendlyPath(), QStringLiteral("USB/") + folder);
        // Entering a looping link leads nowhere outside.
        if (folder == QLatin1String("loops")) {
            model.setCurrentPath(path + QStringLiteral("/a"));
            QCOMPARE(model.currentPath(), media);
        }
    }

    void listingEdgeCases_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty folder") << QStringLiteral("empty") << QStringList{".."};
        // Shell and URL characters, a leading dash, a newline, spaces, Cyrillic.
        QTest::newRow("odd names") << QStringLiteral("odd")
                                   << QStringList{"..", " spaced .txt", "-lead.mp3", "a&b#c%d+e?.mkv", "back\\slash.png",
                                                  "line\nbreak.mp3", "star*.jpg", "Видео.mkv"};
        // A file and a folder nobody may read are listed; a pipe and a
        // dangling link are not.
        QTest::newRow("unreadable entries") << QStringLiteral("locked") << QStringList{"..", "closed", "secret.mkv"};
    }

    void listingEdgeCases()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        const QString path = usb + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(path));
        for (const QString &name : expected.mid(1)) {
            if (name == QLatin1String("closed"))
                continue;
            writeFile(path + QLatin1Char('/') + name, "12345");
        }
        if (folder == QLatin1String("locked")) {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/closed")));
            writeFile(path + QStringLiteral("/closed/inside.mp3"), "x");
            QVERIFY(::chmod(QFile::encodeName(path + QStringLiteral("/closed")).constData(), 0) == 0);
            QVERIFY(::chmod(QFile::encodeName(path + QStringLiteral("/secret.mkv")).constData(), 0) == 0);
            QVERIFY(::mkfifo(QFile::encodeName(path + QStringLiteral("/pipe")).constData(), 0644) == 0);
            QVERIFY(QFile::link(path + QStringLiteral("/gone"), path + QStringLiteral("/dangling")));
        }
        struct Unlock
        {
            QString closed;
            ~Unlock() { ::chmod(QFile::encodeName(closed).constData(), 0755); }
        } unlock{path + QStringLiteral("/closed")};

        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path);
        QTRY_VERIFY(!model.isLoading());
        QCOMPARE(labels(model), expected);
        for (int row = 1; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            // Each path names its file on the disk and leads back to its row.
            QVERIFY2(QFileInfo::exists(model.filePath(index)), qPrintable(model.filePath(index)));
            QCOMPARE(model.fileIndex(model.filePath(index)), index);
            QCOMPARE(index.data(34).toString(), model.filePath(index));
            for (int role : {1, 32, 35, 36, 37, 38, 39})
                (void)index.data(role);
        }
        if (folder != QLatin1String("locked"))
            return;
        const QModelIndex secret = model.fileIndex(path + QStringLiteral("/secret.mkv"));
        QCOMPARE(secret.data(37).toLongLong(), qint64(5));
        QCOMPARE(secret.data(36).toInt(), 1);
        QVERIFY(!secret.data(38).toSize().isValid());
        const QModelIndex closed = model.fileIndex(path + QStringLiteral("/closed"));
        QVERIFY(model.isDir(closed));
        QCOMPARE(closed.data(1).toString(), QStringLiteral(":/style/pix/files/Folder.png"));
        // Only the superuser reads the locked folder; others see it empty.
        model.setCurrentPath(model.filePath(closed));
        QTRY_VERIFY(!model.isLoading());
        QCOMPARE(labels(model), ::geteuid() == 0 ? (QStringList{"..", "inside.mp3"}) : QStringList{".."});
        QCOMPARE(model.filePath(model.index(0, 0)), path);
    }

    void sortOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");
        // Folders first; then names without regard to case, with numbers as
        // numbers where the locale collates.
        QTest::newRow("C") << QStringLiteral("C") << QStringList{"..", "alpha", "Beta", "a10.txt", "A2.txt", "b.txt"};
        QTest::newRow("English") << QStringLiteral("en_GB")
                                 << QStringList{"..", "alpha", "Beta", "A2.txt", "a10.txt", "b.txt"};
        QTest::newRow("Russian") << QStringLiteral("ru_RU")
                                 << QStringList{"..", "alpha", "Beta", "A2.txt", "a10.txt", "b.txt"};
    }

    void sortOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        const QString path = usb + QStringLiteral("/sorted");
        if (!QFileInfo::exists(path)) {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/alpha")));
            QVERIFY(QDir().mkpath(path + QStringLiteral("/Beta")));
            for (const char *name : {"b.txt", "A2.txt", "a10.txt"})
                writeFile(path + QLatin1Char('/') + QLatin1String(name), "x");
        }
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        struct Restore
        {
            QLocale locale;
            ~Restore() { QLocale::setDefault(locale); }
        } restore{before};
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path);
        QTRY_VERIFY(!model.isLoading());
        QCOMPARE(labels(model), expected);
    }

    void folderReplacedWhileListing_data()
    {
        QTest::addColumn<bool>("recreated");
        QTest::newRow("replaced") << true;
        QTest::newRow("removed") << false;
    }

    void folderReplacedWhileListing()
    {
        QFETCH(bool, recreated);
        const QString path = usb + (recreated ? QStringLiteral("/swap") : QStringLiteral("/doomed"));
        QVERIFY(QDir().mkpath(path));
        writeFile(path + QStringLiteral("/old1.mkv"), "x");
        writeFile(path + QStringLiteral("/old2.mkv"), "x");
        ListingGate gate(path);
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path);
        // The old folder is read; before its entries are handed over, another
        // folder takes its name (or none does).
        QVERIFY(gate.waitUntilRead());
        QVERIFY(QDir().rename(path, path + QStringLiteral(".old")));
        if (recreated) {
            QVERIFY(QDir().mkpath(path));
            writeFile(path + QStringLiteral("/new.mkv"), "x");
        }
        gate.letGo();
        if (recreated) {
            QTRY_COMPARE(labels(model), (QStringList{"..", "new.mkv"}));
            QCOMPARE(model.currentPath(), path);
            QVERIFY(model.fileIndex(path + QStringLiteral("/new.mkv")).isValid());
            QVERIFY(!model.fileIndex(path + QStringLiteral("/old1.mkv")).isValid());
        } else {
            QTRY_COMPARE(model.currentPath(), media);
            QCOMPARE(model.rowCount(), 3);
        }
        QVERIFY(QDir(path + QStringLiteral(".old")).removeRecursively());
    }

    void followsTheShownFolder()
    {
        const QString path = usb + QStringLiteral("/live");
        QVERIFY(QDir().mkpath(path));
        writeFile(path + QStringLiteral("/a.mkv"), "x");
        OrvPlainFileSystemModel model(&devices, manager.relay(), media);
        QAbstractItemModelTester tester(&model);
        model.setCurrentPath(path);
        QTRY_VERIFY(!model.isLoading());
        QCOMPARE(labels(model), (QStringList{"..", "a.mkv"}));
        // Without the loading row in between.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        writeFile(path + QStringLiteral("/b.mkv"), "x");
        QTRY_COMPARE(labels(model), (QStringList{"..", "a.mkv", "b.mkv"}));
        QVERIFY(!model.isLoading());
        QVERIFY(QFile::remove(path + QStringLiteral("/a.mkv")));
        QTRY_COMPARE(labels(model), (QStringList{"..", "b.mkv"}));
        QVERIFY(resets.count() >= 2);
        // The shown folder goes away: the partitions are shown.
        QVERIFY(QDir(path).removeRecursively());
        QTRY_COMPARE(model.currentPath(), media);
        QCOMPARE(model.rowCount(), 3);
    }
};

QTEST_MAIN(tst_OrvPlainFileSystemModel)
#include "tst_orvplainfilesystemmodel.moc"
