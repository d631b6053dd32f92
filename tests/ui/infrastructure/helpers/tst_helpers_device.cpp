#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvdiskhelpers_p.h"
#include "infrastructure/helpers/orvfastimage.h"

#include "fakedevice.h"
#include "orvlogcapture.h"
#include "core/orvapplication.h"
#include "storage/orvtaginfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtTest/QTest>

static FakeMassStorage::Device disk(int type, const QStringList &mountPoints, const QList<int> &partitions)
{
    FakeMassStorage::Device device;
    device.type = type;
    device.mountPoints = mountPoints;
    device.partitions = partitions;
    return device;
}

class TestHelpersDevice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void internalDiskFoundOnce();
    void lastExternalDiskDecides();
    void noManagerYet();
    void debugDiskPath();
    void diskSizes();
    void fastImageFromSize();
    void fastImageFromImage();
    void fastImageFromReader();
    void renderWidgetRegion();
    void highDefinition_data();
    void highDefinition();
    void localizedDays();
    void hourGlass();
    void tagValues_data();
    void tagValues();

private:
    FakeMassStorage *m_storage = nullptr;
    FakeStorageController *m_controller = nullptr;
    qint64 m_elapsed = 0;
};

void TestHelpersDevice::init()
{
    m_storage = new FakeMassStorage;
    m_controller = new FakeStorageController;
    Helpers::setMassStorage(m_storage);
    Helpers::setStorageController(m_controller);
    Helpers::DiskState::reset();
    m_elapsed = 1000;
    Helpers::DiskState::setElapsedClock([this] { return m_elapsed; });
    qunsetenv("ORV_DEBUG_INTERNAL_DISK_PATH");
}

void TestHelpersDevice::cleanup()
{
    delete m_storage;
    delete m_controller;
    QVERIFY(!Helpers::massStorage());
    QVERIFY(!Helpers::storageController());
}

void TestHelpersDevice::internalDiskFoundOnce()
{
    m_storage->devices.insert("ext1", disk(OrvMassStorage::External, {"/mnt/e1"}, {1}));
    m_storage->devices.insert("int", disk(OrvMassStorage::Internal, {"/mnt/i", "/mnt/i2"}, {2, 3}));
    m_storage->devices.insert("zext", disk(OrvMassStorage::External, {"/mnt/z"}, {1}));
    OrvLogCapture log;
    int partition = 99;
    QCOMPARE(Helpers::internalDisk(&partition), QString("int"));
    QCOMPARE(partition, 2);
    QVERIFY(log.contains("QString Helpers::internalDisk(int*) \"ext1\""));
    QVERIFY(log.contains("QString Helpers::internalDisk(int*) \"int\""));
    QVERIFY(!log.contains("QString Helpers::internalDisk(int*) \"zext\""));
    QVERIFY(Helpers::isInternalDiskEnable());
    QCOMPARE(Helpers::internalDiskPath(), QString("/mnt/i"));
    QCOMPARE(Helpers::firstAvailableDiskPath(), QString("/mnt/i"));

    // Scanned once per process: a later change is not seen.
    m_storage->devices.remove("int");
    partition = 99;
    QCOMPARE(Helpers::internalDisk(&partition), QString("int"));
    QCOMPARE(partition, 2);
    QCOMPARE(m_storage->scans, 1);
    // But its mount points are read afresh: gone now.
    QCOMPARE(Helpers::internalDiskPath(), QString());
}

void TestHelpersDevice::lastExternalDiskDecides()
{
    m_storage->devices.insert("a", disk(OrvMassStorage::External, {"/mnt/a"}, {1}));
    m_storage->devices.insert("b", disk(OrvMassStorage::External, {}, {1}));
    int partition = 99;
    QCOMPARE(Helpers::internalDisk(&partition), QString());
    QCOMPARE(partition, 0);
    QVERIFY(!Helpers::isInternalDiskEnable());
    QCOMPARE(Helpers::firstAvailableDiskPath(), QString());
    m_storage->devices["b"].mountPoints = QStringList{"/mnt/b1", "/mnt/b2"};
    QCOMPARE(Helpers::firstAvailableDiskPath(), QString("/mnt/b1"));

    // An internal disk without partitions reports -1.
    Helpers::DiskState::reset();
    m_storage->devices.insert("c", disk(OrvMassStorage::Internal, {}, {}));
    QCOMPARE(Helpers::internalDisk(&partition), QString("c"));
    QCOMPARE(partition, -1);
    QCOMPARE(Helpers::internalDiskPath(), QString());
}

void TestHelpersDevice::noManagerYet()
{
    Helpers::setMassStorage(nullptr);
    int partition = 99;
    QCOMPARE(Helpers::internalDisk(&partition), QString());
    QCOMPARE(partition, 0);
    QCOMPARE(Helpers::firstAvailableDiskPath(), QString());
    QCOMPARE(Helpers::internalDiskUsedSize(), qint64(0));
    // The scan waits for the manager instead of giving up for good.
    m_storage->devices.insert("int", disk(OrvMassStorage::Internal, {"/mnt/i"}, {1}));
    Helpers::setMassStorage(m_storage);
    QCOMPARE(Helpers::internalDisk(nullptr), QString("int"));
}

void TestHelpersDevice::debugDiskPath()
{
    qputenv("ORV_DEBUG_INTERNAL_DISK_PATH", "/tmp/debug disk");
    QCOMPARE(Helpers::internalDiskPath(), QString("/tmp/debug disk"));
    QCOMPARE(Helpers::firstAvailableDiskPath(), QString("/tmp/debug disk"));
    QCOMPARE(m_storage->scans, 0);
    qputenv("ORV_DEBUG_INTERNAL_DISK_PATH", "");
    QCOMPARE(Helpers::internalDiskPath(), QString());
}

void TestHelpersDevice::diskSizes()
{
    const qint64 GiB = 1073741824;
    m_storage->used = 100;
    m_storage->capacity = 20 * GiB;
    QCOMPARE(Helpers::internalDiskUsedSize(), qint64(100));
    m_storage->used = 200;
    m_elapsed += 10000;
    QCOMPARE(Helpers::internalDiskUsedSize(), qint64(100));
    m_elapsed += 20000; // 30 s after the last refresh
    QCOMPARE(Helpers::internalDiskUsedSize(), qint64(200));
    QCOMPARE(m_storage->usedReads, 2);

    QCOMPARE(Helpers::internalDiskTotalSize(), 5 * GiB);
    m_storage->capacity = 10 * GiB;
    m_elapsed += 29999;
    QCOMPARE(Helpers::internalDiskTotalSize(), 5 * GiB);
    m_elapsed += 1;
    // Below the reserve: the total is the used size.
    QCOMPARE(Helpers::internalDiskTotalSize(), qint64(200));
}

void TestHelpersDevice::fastImageFromSize()
{
    {
        QScopedPointer<QImage> image(createFastImage(QSize(4, 3)));
        QCOMPARE(image->format(), QImage::Format_ARGB32); // no device: the base format
    }
    FakeStb stb;
    QScopedPointer<QImage> plain(createPreferredFormatImage(QSize(5, 5)));
    QCOMPARE(plain->format(), QImage::Format_RGB16);
    QVERIFY(stb.requests.isEmpty());

    QScopedPointer<QImage> fast(createFastImage(QSize(40, 30)));
    QCOMPARE(stb.requests, QList<QSize>({QSize(40, 30)}));
    QCOMPARE(fast->size(), QSize(40, 30));

    OrvLogCapture log;
    stb.canAccelerate = false;
    QScopedPointer<QImage> fallback(createFastImage(QSize(40, 30)));
    QVERIFY(fallback);
    QCOMPARE(fallback->format(), QImage::Format_RGB16);
    QCOMPARE(fallback->size(), QSize(40, 30));
    QCOMPARE(log.count("Failed to allocate accelerated image."), 1);
    QVERIFY(log.contains("QImage* createFastImage(const QSize&) Failed to allocate accelerated image. "
                         "QImage* createFastImage(const QSize&) Accelerated image error count: 1"));
}

void TestHelpersDevice::fastImageFromImage()
{
    FakeStb stb;
    stb.preferred = QImage::Format_ARGB32;
    QImage source(7, 5, QImage::Format_RGB888);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            source.setPixelColor(x, y, QColor(x * 30, y * 40, 99));

    // Lines as wide as an ordinary image's, and padded ones.
    for (int padding : {0, 12}) {
        stb.extraBytesPerLine = padding;
        QScopedPointer<QImage> fast(createFastImage(source));
        QCOMPARE(fast->format(), QImage::Format_ARGB32);
        QCOMPARE(fast->size(), source.size());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(fast->pixelColor(x, y), source.pixelColor(x, y));
    }

    OrvLogCapture log;
    stb.canAccelerate = false;
    QScopedPointer<QImage> fallback(createFastImage(source));
    QCOMPARE(fallback->format(), QImage::Format_ARGB32);
    QCOMPARE(fallback->pixelColor(6, 4), source.pixelColor(6, 4));
    QVERIFY(log.contains("QImage* createFastImage(const QImage&) Failed to allocate accelerated image."));
}

void TestHelpersDevice::fastImageFromReader()
{
    FakeStb stb;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::green);
        image.save(&buffer, "PNG");
    }
    QBuffer good(&png);
    QScopedPointer<QImage> fromDevice(createFastImage(&good));
    QVERIFY(fromDevice);
    QCOMPARE(fromDevice->size(), QSize(3, 2));
    QCOMPARE(fromDevice->format(), QImage::Format_RGB16);

    QTemporaryDir dir;
    const QString file = dir.filePath("a.png");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    QScopedPointer<QImage> fromFile(createFastImage(file));
    QVERIFY(fromFile);

    OrvLogCapture log;
    QByteArray broken = png.left(20);
    QBuffer bad(&broken);
    QVERIFY(!createFastImage(&bad));
    QVERIFY(log.contains("QImage* createFastImage(QImageReader*)"));
    QVERIFY(!createFastImage(dir.filePath("missing.png")));
    QVERIFY(!createFastImage(static_cast<QImageReader *>(nullptr)));
}

void TestHelpersDevice::renderWidgetRegion()
{
    FakeStb stb;
    stb.preferred = QImage::Format_ARGB32;
    QScopedPointer<QImage> empty(renderWidget(nullptr, QRegion()));
    QCOMPARE(stb.requests.last(), QSize(0, 0));

    QWidget widget;
    widget.resize(40, 40);
    auto *child = new QWidget(&widget);
    child->setGeometry(10, 10, 10, 10);
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, Qt::red);
    child->setPalette(palette);
    QScopedPointer<QImage> shot(renderWidget(&widget, QRegion(5, 5, 20, 20)));
    QCOMPARE(shot->size(), QSize(20, 20));
    QCOMPARE(shot->pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(shot->pixel(0, 0), 0u); // transparent, no window background
}

void TestHelpersDevice::highDefinition_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("hd");
    QTest::newRow("SD576") << int(OrvStb::SD576) << false;
    QTest::newRow("SD480") << int(OrvStb::SD480) << false;
    QTest::newRow("HD720") << int(OrvStb::HD720) << true;
    QTest::newRow("HD1080") << int(OrvStb::HD1080) << true;
}

void TestHelpersDevice::highDefinition()
{
    QFETCH(int, resolution);
    QFETCH(bool, hd);
    QVERIFY(!isHD()); // no device
    FakeStb stb;
    stb.resolution = OrvStb::GraphicResolution(resolution);
    QCOMPARE(isHD(), hd);
}

void TestHelpersDevice::localizedDays()
{
    orvApp->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    const QDateTime monday(QDate(2024, 3, 11), QTime(12, 0));
    QCOMPARE(Helpers::localizedLongDayName(monday), QString("Понедельник"));
    orvApp->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Helpers::localizedLongDayName(monday), QString("Monday"));
    QCOMPARE(Helpers::localizedDateText(uint(monday.toSecsSinceEpoch())), QString("11/03   Monday"));
    QCOMPARE(Helpers::localizedLongDayName(QDateTime()), QString());
}

void TestHelpersDevice::hourGlass()
{
    orvApp->enterHourGlassState();
    leaveHourGlassStateIfNeeded(); // remote control not suspended: stays
    QVERIFY(orvApp->inHourGlassState());
    orvApp->suspendRCU();
    leaveHourGlassStateIfNeeded();
    QVERIFY(!orvApp->inHourGlassState());
    orvApp->resumeRCU();
}

void TestHelpersDevice::tagValues_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("display") << 0 << QVariant(QString("Song"));
    QTest::newRow("type") << 544 << QVariant(int(Orv::MediaAudio));
    QTest::newRow("size") << 557 << QVariant(QStringLiteral("1.5\u00a0KB"));
    QTest::newRow("artist") << 562 << QVariant(QString("Artist"));
    QTest::newRow("album") << 563 << QVariant(QString("Album"));
    QTest::newRow("title") << 564 << QVariant(QString("Song"));
    QTest::newRow("genre") << 565 << QVariant(QString("Rock"));
    QTest::newRow("year") << 566 << QVariant(QString("1999"));
    QTest::newRow("track") << 568 << QVariant(QString("7"));
    QTest::newRow("other") << 567 << QVariant();
}

void TestHelpersDevice::tagValues()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("song.mp3");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1536, 'x'));
    }
    OrvTagInfo tags(path);
    tags.setFilePath(path);
    tags.setFileName("song.mp3");
    tags.setTitle("Song");
    tags.setArtist("Artist");
    tags.setAlbum("Album");
    tags.setGenre("Rock");
    tags.setYear("1999");
    tags.setTrack("7");
    tags.setType(Orv::MediaAudio);
    QCOMPARE(Helpers::extractDataFromTagInfo(role, tags), value);
    if (role == 0) {
        tags.setTitle(QString());
        QCOMPARE(Helpers::extractDataFromTagInfo(0, tags), QVariant(QString("song.mp3")));
    }
}

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    TestHelpersDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpers_device.moc"
