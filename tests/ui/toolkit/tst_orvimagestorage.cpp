#include "fakedevice.h"
#include "imagetesthelpers.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "sdpsimulator.h"
#include "toolkit/metacallbackimagelistener.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvimagebuilder.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorage_p.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

namespace {

const OrvImageStorageConf DefaultConf(5767168, 4194304, 104857600, 4718592, 2, 15, 10485760);

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_OrvImageStorage : public QObject
{
    Q_OBJECT

    FakeStb stb;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    OrvImageStorage *storage = nullptr;
    OrvImageStoragePrivate *d = nullptr;
    QStringList log;
    QTemporaryDir dir;

    OrvImageRequest recorded(const QString &url, const QString &name, const QSize &size = QSize(), QObject *target = nullptr)
    {
        return OrvImageRequest::Builder().url(url).size(size).listener(new RecordingListener(name, &log, target)).build();
    }

    int served(const QString &path) const
    {
        int count = 0;
        for (const SdpSimulator::Request &request : sim->requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // Downloads that never finish keep their slots and the queue.
    void hold(const QStringList &paths)
    {
        SdpSimulator::PathReply reply;
        reply.mode = SdpSimulator::Hold;
        for (const QString &path : paths)
            sim->setPathReply(QLatin1Char('/') + path, reply);
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.preferred = QImage::Format_ARGB32;
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        client.reset(new OrvSDP(nullptr));
        QCOMPARE(OrvSDP::instance(), client.get());
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        // Static files live under the server's root.
        settings.setFrontendUrl(sim->rootUrl());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
        storage = OrvImageStorage::instance();
        d = OrvImageStoragePrivate::get(storage);
        QCOMPARE(d->bytesPerPixel, 4);
        QCOMPARE(storage->configuration().maxQueueLength, 15);
    }

    void init()
    {
        storage->abortPendingRequests();
        storage->clearCache();
        storage->setConfiguration(DefaultConf);
        storage->setNetworkLoadingAllowed(true);
        storage->setAdditionalCacheEnabled(false);
        QMetaObject::invokeMethod(storage, "resetRejectedUrls");
        sim->clearPathReplies();
        sim->clearRequests();
        log.clear();
    }

    void cleanupTestCase()
    {
        storage->abortPendingRequests();
        client.reset();
        sim.reset();
    }

    void oneDownloadServesEveryRequest()
    {
        sim->setStaticFile("/img/a.png", encodedImage(QSize(40, 20), "PNG"));
        QStandardItemModel model(3, 1);
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        QSignalSpy byIndex(storage, qOverload<const QModelIndex &>(&OrvImageStorage::downloaded));

        QVERIFY(!storage->getImage("img/a.png", recorded("img/a.png", "first")));
        QVERIFY(!storage->getImage("img/a.png", model.index(1, 0), QSize()));
        QVERIFY(!storage->getImage("img/a.png", recorded("img/a.png", "second")));
        QTRY_COMPARE_WITH_TIMEOUT(byPath.count(), 1, 10000);
        QCOMPARE(served("/img/a.png"), 1);
        QCOMPARE(log, QStringList({"second:ready", "first:ready"})); // newest first
        QCOMPARE(byPath.first().first().toString(), QString("img/a.png"));
        QCOMPARE(byIndex.count(), 1);
        QCOMPARE(byIndex.first().first().value<QModelIndex>(), model.index(1, 0));

        QImage *image = storage->getImage("img/a.png");
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(40, 20));
        QVERIFY(d->requests.isEmpty());
        QCOMPARE(served("/img/a.png"), 1);
    }

    void queueOverflowDropsTheOldest()
    {
        QStringList paths{"q/new.png"};
        for (int i = 0; i < 17; ++i)
            paths << QString("q/%1.png").arg(i);
        hold(paths);
        OrvLogCapture capture;
        for (int i = 0; i < 17; ++i)
            storage->getImage(QString("q/%1.png").arg(i), recorded(QString("q/%1.png").arg(i), QString::number(i)));
        QCOMPARE(d->pendingReplies.size(), 2);
        QCOMPARE(d->waitingQueue.size(), 15);
        QVERIFY(!capture.contains("overlimited"));

        storage->getImage("q/new.png", recorded("q/new.png", "new"));
        QCOMPARE(d->waitingQueue.size(), 15);
        QCOMPARE(d->waitingQueue.first(), QString("q/3.png"));
        QVERIFY(!d->requests.contains("q/2.png"));
        QVERIFY(capture.contains("IMAGE_STORAGE: queue of requests is overlimited. 15 Decline oldest: \"q/2.png\""));

        // Aborting tells everyone still waiting, never the declined one.
        storage->abortPendingRequests();
        QCOMPARE(log.size(), 17);
        QVERIFY(!log.contains("2:error"));
        QVERIFY(log.contains("new:error"));
        QVERIFY(d->pendingReplies.isEmpty());
        QVERIFY(d->waitingQueue.isEmpty());
        QVERIFY(d->requests.isEmpty());
    }

    void scaledImagesReloadForLargerRequests()
    {
        sim->setStaticFile("/img/poster.jpg", encodedImage(QSize(400, 600), "JPG"));
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        storage->getImage("img/poster.jpg", QSize(100, 150));
        QTRY_COMPARE_WITH_TIMEOUT(byPath.count(), 1, 10000);
        QImage *small = storage->getImage("img/poster.jpg", QSize(100, 150));
        QVERIFY(small);
        QCOMPARE(small->size(), QSize(100, 150));
        QVERIFY(OrvImageStoragePrivate::isScaled(small));
        QVERIFY(storage->getImage("img/poster.jpg", OrvImageRequest("img/poster.jpg", QSize(80, 300))));

        // Larger in both directions: the smaller copy stands in, for a
        // painting that may not load too, while the larger one loads.
        const OrvImageRequest paintOnly =
            OrvImageRequest::Builder().url("img/poster.jpg").size(QSize(200, 300)).loadingAllowed(false).build();
        QCOMPARE(storage->getImage("img/poster.jpg", paintOnly), small);
        QCOMPARE(served("/img/poster.jpg"), 1);
        QCOMPARE(storage->getImage("img/poster.jpg", QSize(200, 300)), small);
        QTRY_COMPARE_WITH_TIMEOUT(byPath.count(), 2, 10000);
        QCOMPARE(served("/img/poster.jpg"), 2);
        QCOMPARE(storage->getImage("img/poster.jpg", paintOnly)->size(), QSize(200, 300));
        QCOMPARE(storage->getImage("img/poster.jpg", QSize(200, 300))->size(), QSize(200, 300));

        // Brought down by the byte budget only: not marked, not reloaded.
        storage->clearCache();
        OrvImageStorageConf tight = DefaultConf;
        tight.maxImageSize = 100 * 150 * 4;
        storage->setConfiguration(tight);
        storage->getImage("img/poster.jpg");
        QTRY_COMPARE_WITH_TIMEOUT(byPath.count(), 3, 10000);
        QImage *budget = storage->getImage("img/poster.jpg", QSize(400, 600));
        QVERIFY(budget);
        QVERIFY(!OrvImageStoragePrivate::isScaled(budget));
        QCOMPARE(budget->size(), QSize(100, 150));
        QCOMPARE(served("/img/poster.jpg"), 3);
    }

    void sizeComputation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("maxImageSize");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("fits") << QSize(100, 50) << QSize(200, 200) << 4718592 << QSize(100, 50) << false;
        QTest::newRow("natural") << QSize(100, 50) << QSize() << 4718592 << QSize(100, 50) << false;
        QTest::newRow("target") << QSize(400, 600) << QSize(160, 240) << 4718592 << QSize(160, 240) << true;
        QTest::newRow("keep ratio") << QSize(400, 400) << QSize(160, 240) << 4718592 << QSize(160, 160) << true;
        QTest::newRow("budget") << QSize(1000, 500) << QSize() << 200000 << QSize(316, 158) << false;
        QTest::newRow("both") << QSize(2000, 1000) << QSize(1000, 500) << 200000 << QSize(316, 158) << true;
        QTest::newRow("thin budget") << QSize(1, 1000000) << QSize() << 200000 << QSize(1, 50000) << false;
        QTest::newRow("flat budget") << QSize(1000000, 1) << QSize() << 200000 << QSize(50000, 1) << false;
    }

    void sizeComputation()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, target);
        QFETCH(int, maxImageSize);
        QFETCH(QSize, expected);
        QFETCH(bool, scaled);
        OrvImageStorageConf conf = DefaultConf;
        conf.maxImageSize = maxImageSize;
        storage->setConfiguration(conf);
        bool scaledToTarget = false;
        QSize computed = size;
        QCOMPARE(d->computeSize(&computed, target, Qt::KeepAspectRatio, &scaledToTarget), expected != size);
        QCOMPARE(computed, expected);
        QCOMPARE(scaledToTarget, scaled);
    }

    void httpFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("404") << 404 << int(SdpSimulator::Answer) << true;
        QTest::newRow("500") << 500 << int(SdpSimulator::Answer) << true;
        QTest::newRow("reset") << 200 << int(SdpSimulator::Abort) << false;
        QTest::newRow("truncated") << 200 << int(SdpSimulator::Truncate) << false;
    }

    void httpFailures()
    {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(bool, rejected);
        SdpSimulator::PathReply reply;
        reply.status = status;
        reply.reason = "Failed";
        reply.mode = SdpSimulator::ReplyMode(mode);
        reply.body = encodedImage(QSize(10, 10), "PNG").repeated(4);
        sim->setPathReply("/img/bad.png", reply);

        storage->getImage("img/bad.png", recorded("img/bad.png", "bad"));
        QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{"bad:error"}, 10000);
        QCOMPARE(d->rejectedUrls.contains("img/bad.png"), rejected);
        QVERIFY(d->requests.isEmpty());

        // A refused address is not asked again until it is forgiven; after
        // other failures it is asked again at once (Qt itself may resend a
        // reset request once).
        const int sent = served("/img/bad.png");
        storage->getImage("img/bad.png", recorded("img/bad.png", "again"));
        if (!rejected) {
            QTRY_COMPARE_WITH_TIMEOUT(log.size(), 2, 10000);
            QVERIFY(served("/img/bad.png") > sent);
            return;
        }
        QVERIFY(d->requests.isEmpty());
        QCOMPARE(log.size(), 1);
        QCOMPARE(served("/img/bad.png"), 1);
        QVERIFY(storage->removeUrlFromRejected("img/bad.png"));
        QVERIFY(!storage->removeUrlFromRejected("img/bad.png"));
        storage->getImage("img/bad.png", recorded("img/bad.png", "forgiven"));
        QTRY_COMPARE_WITH_TIMEOUT(log.size(), 2, 10000);
        QCOMPARE(served("/img/bad.png"), 2);

        // The timer's reset forgets every refusal.
        QVERIFY(d->rejectedUrlsTimer.isActive());
        QMetaObject::invokeMethod(storage, "resetRejectedUrls");
        QVERIFY(d->rejectedUrls.isEmpty());
    }

    void undecodableData()
    {
        sim->setStaticFile("/img/junk.png", QByteArray("\x89PNG\r\n\x1a\n-this-is-not-a-picture", 30));
        QSignalSpy errors(storage, &OrvImageStorage::readerError);
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        storage->getImage("img/junk.png", recorded("img/junk.png", "junk"));
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        QVERIFY(errors.first().at(0).toString().endsWith("/img/junk.png"));
        QVERIFY(errors.first().at(1).toInt() >= 0);
        QVERIFY(log.isEmpty()); // listeners hear nothing of a decoding failure
        QCOMPARE(byPath.count(), 0);
    }

    void cancellingKeepsOtherObjectsDownloads()
    {
        hold({"c/shared.png", "c/onlya.png", "c/both.png"});
        OrvImageStorageConf one = DefaultConf;
        one.maxParallelRequests = 1;
        storage->setConfiguration(one);
        QObject a, b;
        storage->getImage("c/shared.png", recorded("c/shared.png", "a1", QSize(), &a));
        storage->getImage("c/shared.png", recorded("c/shared.png", "b1", QSize(), &b));
        storage->getImage("c/onlya.png", recorded("c/onlya.png", "a2", QSize(), &a));
        storage->getImage("c/both.png", recorded("c/both.png", "a3", QSize(), &a));
        storage->getImage("c/both.png", recorded("c/both.png", "b3", QSize(), &b));
        QTRY_COMPARE_WITH_TIMEOUT(served("/c/shared.png"), 1, 10000);
        QCOMPARE(d->waitingQueue, QStringList({"c/onlya.png", "c/both.png"}));

        OrvLogCapture capture;
        storage->cancelRequestsForObject(&a);
        QCOMPARE(d->pendingReplies.size(), 1); // b still waits for it
        QCOMPARE(d->waitingQueue, QStringList{"c/both.png"});
        QVERIFY(capture.contains("IMAGE_STORAGE: url \"c/onlya.png\" has been removed from queue"));
        QCOMPARE(d->requests.value("c/shared.png").size(), 1);

        storage->cancelRequestsForObject(&b);
        QVERIFY(capture.contains("Abort pending reply"));
        QVERIFY(d->requests.isEmpty());
        QVERIFY(d->waitingQueue.isEmpty());
        QVERIFY(log.isEmpty()); // cancelled requests are not told anything

        // An object without requests changes nothing.
        storage->cancelRequestsForObject(&a);
        QVERIFY(log.isEmpty());
    }

    void deniedNetworkKeepsTheCache()
    {
        sim->setStaticFile("/img/d.png", encodedImage(QSize(8, 8), "PNG"));
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        storage->getImage("img/d.png");
        QTRY_COMPARE_WITH_TIMEOUT(byPath.count(), 1, 10000);
        OrvLogCapture capture;
        storage->setNetworkLoadingAllowed(false);
        QVERIFY(capture.contains("IMAGE_STORAGE: network loading is denied"));
        QVERIFY(storage->getImage("img/d.png"));
        QVERIFY(!storage->getImage("img/other.png"));
        QVERIFY(!storage->getImage("img/dir/"));
        QVERIFY(d->requests.isEmpty());
        QCOMPARE(sim->requests().size(), 1);
        storage->setNetworkLoadingAllowed(true);
        QVERIFY(!storage->getImage("img/dir/")); // never loaded
        QVERIFY(storage->getImage("img/d.png", OrvImageRequest::Builder().url("img/d.png").denyLoading().build()));
        QVERIFY(!storage->getImage("img/e.png", OrvImageRequest::Builder().url("img/e.png").denyLoading().build()));
        QCOMPARE(sim->requests().size(), 1);
    }

    void filesAndTheirKeys()
    {
        const QString wide = dir.filePath("wide.png");
        QVERIFY(writeFile(wide, encodedImage(QSize(320, 180), "PNG")));
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));

        // At once, under the path followed by the size suffix.
        const OrvImageRequest now = OrvImageRequest::Builder().url(wide).size(QSize(160, 90)).needAsyncRead(false).build();
        QImage *image = storage->getImageFromFile(wide, now);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(160, 90));
        QVERIFY(storage->getLoadedCache().contains(wide + "16090"));
        QVERIFY(!storage->getImageFromCache(wide, QSize()));
        QCOMPARE(storage->getImageFromCache(wide, QSize(160, 90)), image);
        QCOMPARE(byPath.count(), 1);

        // "file://" with loading denied only looks in the cache.
        const OrvImageRequest denied = OrvImageRequest::Builder().size(QSize(160, 90)).denyLoading().build();
        QCOMPARE(storage->getImageFromAnySource("file://" + wide, denied), image);
        QVERIFY(!storage->getImageFromAnySource("file://" + wide, OrvImageRequest::Builder().denyLoading().build()));
        QVERIFY(!storage->getImageFromFile(dir.filePath("missing.png"), OrvImageRequest::Builder().needAsyncRead(false).build()));
        QCOMPARE(byPath.count(), 1);
    }

    void asyncFilesOnePerPass()
    {
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            files << dir.filePath(QString("async%1.bmp").arg(i));
            QVERIFY(writeFile(files.last(), encodedImage(QSize(10 + i, 10), "BMP")));
        }
        QStringList order;
        QList<int> cachedAtSignal;
        connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), this, [&](const QString &path) {
            order << path;
            cachedAtSignal << storage->getLoadedCache().count();
        });
        for (int i = 2; i >= 0; --i)
            QVERIFY(!storage->getImageFromFile(files.at(i), recorded(files.at(i), QString::number(i))));
        QVERIFY(!storage->getImageFromFile(files.at(2), recorded(files.at(2), "2b")));
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 10000);
        disconnect(storage, nullptr, this, nullptr);
        QCOMPARE(order, QStringList({files.at(2), files.at(1), files.at(0)}));
        QCOMPARE(cachedAtSignal, QList<int>({1, 2, 3}));
        // Only the newest request of a file hears of it.
        QCOMPARE(log, QStringList({"2b:ready", "1:ready", "0:ready"}));
        QVERIFY(d->requests.isEmpty());
    }

    void tooLargeToDecode()
    {
        // 2000 by 1800 at 4 bytes: 14.4 MB, above the 10 MiB limit.
        const QString png = dir.filePath("huge.png");
        const QString jpg = dir.filePath("huge.jpg");
        QVERIFY(writeFile(png, encodedImage(QSize(2000, 1800), "PNG")));
        QVERIFY(writeFile(jpg, encodedImage(QSize(2000, 1800), "JPG")));
        QSignalSpy errors(storage, &OrvImageStorage::readerError);
        OrvLogCapture capture;
        const OrvImageRequest poster = OrvImageRequest::Builder().size(QSize(160, 240)).needAsyncRead(false).build();
        QVERIFY(!storage->getImageFromFile(png, poster));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), png);
        QCOMPARE(errors.first().at(1).toInt(), 5);
        QVERIFY(capture.contains("File is very huge for box memory:"));
        // JPEG decodes at the reduced size directly.
        QImage *image = storage->getImageFromFile(jpg, poster);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(160, 144));
        QVERIFY(OrvImageStoragePrivate::isScaled(image));
    }

    // So thin that the target's width or height scales to no pixel at all:
    // one pixel is kept, or the reader would hand back the whole picture.
    void thinPicturesKeepAPixel_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("gif 1x65023") << QStringLiteral(ORV_TEST_FIXTURES "/../fuzz/imagedecode/corpus/thin-1x65023.gif")
                                     << QSize(1, 240);
        QTest::newRow("png 1x65023") << QStringLiteral("tall.png") << QSize(1, 240);
        QTest::newRow("png 65023x1") << QStringLiteral("flat.png") << QSize(160, 1);
    }
    void thinPicturesKeepAPixel()
    {
        QFETCH(QString, file);
        QFETCH(QSize, expected);
        if (!file.startsWith(QLatin1Char('/'))) {
            const QSize size = file == QLatin1String("tall.png") ? QSize(1, 65023) : QSize(65023, 1);
            file = dir.filePath(file);
            QVERIFY(writeFile(file, encodedImage(size, "PNG")));
        }
        const OrvImageRequest poster = OrvImageRequest::Builder().size(QSize(160, 240)).needAsyncRead(false).build();
        QImage *image = storage->getImageFromFile(file, poster);
        QVERIFY(image);
        QCOMPARE(image->size(), expected);
        QVERIFY(OrvImageStoragePrivate::isScaled(image));
    }

    // A GIF reader measures the first frame but decodes the whole logical
    // screen: the result is fitted again, and a screen beyond the decode
    // budget is refused instead of decoded.
    void screenBeyondTheFrame_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("expected"); // empty: refused
        QTest::newRow("taller") << QStringLiteral("screen-taller-than-frame.gif") << QSize(1, 240);
        QTest::newRow("wider") << QStringLiteral("screen-wider-than-frame.gif") << QSize(160, 1);
        QTest::newRow("beyond the budget") << QStringLiteral("screen-beyond-budget.gif") << QSize();
    }
    void screenBeyondTheFrame()
    {
        QFETCH(QString, file);
        QFETCH(QSize, expected);
        const QString path = QStringLiteral(ORV_TEST_FIXTURES "/../fuzz/imagedecode/corpus/") + file;
        QSignalSpy errors(storage, &OrvImageStorage::readerError);
        const OrvImageRequest poster = OrvImageRequest::Builder().size(QSize(160, 240)).needAsyncRead(false).build();
        QImage *image = storage->getImageFromFile(path, poster);
        if (expected.isEmpty()) {
            QVERIFY(!image);
            QCOMPARE(errors.count(), 1);
            return;
        }
        QVERIFY(image);
        QCOMPARE(image->size(), expected);
        QVERIFY(OrvImageStoragePrivate::isScaled(image));
    }

    void refusedFileGivesNull()
    {
        const QString big = dir.filePath("big.png");
        QVERIFY(writeFile(big, encodedImage(QSize(100, 100), "PNG")));
        storage->setLoadedImageCacheSize(100 * 100 * 4 - 1);
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        QVERIFY(!storage->getImageFromFile(big, OrvImageRequest::Builder().needAsyncRead(false).build()));
        QCOMPARE(byPath.count(), 0);
        QCOMPARE(storage->getLoadedCache().count(), 0);
    }

    void leastRecentlyUsedEviction()
    {
        const int bytes = 20 * 20 * 4;
        storage->setLoadedImageCacheSize(3 * bytes);
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            paths << dir.filePath(QString("lru%1.png").arg(i));
            QVERIFY(writeFile(paths.last(), encodedImage(QSize(20, 20), "PNG")));
        }
        const OrvImageRequest now = OrvImageRequest::Builder().needAsyncRead(false).build();
        for (int i = 0; i < 3; ++i)
            QVERIFY(storage->getImageFromFile(paths.at(i), now));
        QVERIFY(storage->getImageFromFile(paths.at(0), now)); // touched: now the newest
        QVERIFY(storage->getImageFromFile(paths.at(3), now));
        QCOMPARE(storage->getLoadedCache().keys(), QStringList({paths.at(3), paths.at(0), paths.at(2)}));
        QCOMPARE(storage->getLoadedCache().totalCost(), qint64(3 * bytes));
        storage->setLoadedImageCacheSize(bytes);
        QCOMPARE(storage->getLoadedCache().keys(), QStringList{paths.at(3)});

        // The rendered cache: substring removal is case-sensitive.
        QVERIFY(storage->insertRenderedImage("render1_row0", new QImage(2, 2, QImage::Format_ARGB32)));
        QVERIFY(storage->insertRenderedImage("Render1_row1", new QImage(2, 2, QImage::Format_ARGB32)));
        storage->removeImagesByKeySubstring("render1");
        QVERIFY(!storage->getRenderedImage("render1_row0"));
        QVERIFY(storage->getRenderedImage("Render1_row1"));
        QVERIFY(!storage->insertRenderedImage("huge", new QImage(2000, 2000, QImage::Format_ARGB32)));
    }

    void resourcesAndAdditionalCache()
    {
        QVERIFY(!storage->getImage(":/no/such.png"));
        storage->setAdditionalCacheEnabled(true);
        sim->setStaticFile("/img/extra.png", encodedImage(QSize(6, 6), "PNG"));
        QSignalSpy byPath(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        const OrvImageRequest extra = OrvImageRequest::Builder().url("img/extra.png").cacheIndex(1).build();
        storage->getImage("img/extra.png", extra);
        QTRY_COMPARE_WITH_TIMEOUT(byPath.count(), 1, 10000);
        QVERIFY(!storage->getLoadedCache().contains("img/extra.png"));
        QVERIFY(storage->getImage("img/extra.png", extra));
    }

    // A missing resource picture is read once, not on every paint, until
    // the resources may have changed.
    void missingResourcePicturesAreReadOnce()
    {
        const QString path = QStringLiteral(":/no/such/button.png");
        const QString other = QStringLiteral(":/no/such/other.png");
        OrvLogCapture capture;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!storage->getImage(path));
            QVERIFY(!storage->getImage(other));
        }
        QCOMPARE(capture.count(QStringLiteral("Image reader error")), 2);
        storage->invalidateResourceImage(path);
        QVERIFY(!storage->getImage(path));
        QVERIFY(!storage->getImage(other));
        QCOMPARE(capture.count(QStringLiteral("Image reader error")), 3);
        storage->resourcesChanged();
        QVERIFY(!storage->getImage(path));
        QVERIFY(!storage->getImage(other));
        QCOMPARE(capture.count(QStringLiteral("Image reader error")), 5);
        storage->clearResourceCache();
        QVERIFY(!storage->getImage(other));
        QCOMPARE(capture.count(QStringLiteral("Image reader error")), 6);
    }

    void animationLockAbortsDownloads()
    {
        hold({"lock/a.png"});
        int aborted = 0;
        QObject module;
        OrvAnimationLock::instance()->addAbortHandler(&module, [&aborted] { ++aborted; });
        QSignalSpy locked(OrvAnimationLock::instance(), &OrvAnimationLock::locked);
        storage->getImage("lock/a.png", recorded("lock/a.png", "a"));
        OrvAnimationLock::instance()->lock();
        QVERIFY(OrvAnimationLock::instance()->isLocked());
        QCOMPARE(log, QStringList{"a:error"});
        QCOMPARE(aborted, 1);
        QCOMPARE(locked.count(), 1);
        OrvAnimationLock::instance()->unlock();
        QVERIFY(!OrvAnimationLock::instance()->isLocked());
        QCOMPARE(log.size(), 1);
    }

    void builderCopiesAndFallsBack()
    {
        QImage source(7, 5, QImage::Format_ARGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                source.setPixelColor(x, y, QColor(x * 30, y * 40, 99));
        QVERIFY(!Orv::ImageBuilder().build());

        stb.extraBytesPerLine = 12; // padded graphics memory: copied line by line
        std::unique_ptr<QImage> padded(Orv::ImageBuilder().fromImage(source).needAcceleration(true).build());
        stb.extraBytesPerLine = 0;
        QVERIFY(padded->bytesPerLine() != source.bytesPerLine());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(padded->pixelColor(x, y), source.pixelColor(x, y));

        OrvLogCapture capture;
        stb.canAccelerate = false;
        std::unique_ptr<QImage> plain(Orv::ImageBuilder().fromImage(source).needAcceleration(true).build());
        stb.canAccelerate = true;
        QCOMPARE(*plain, source);
        QVERIFY(capture.contains("IMAGE_BUILDER: Failed to allocate accelerated image. Accelerated image error count:"));

        QVERIFY(!Orv::ImageBuilder().fromFile(dir.filePath("none.png")).build());
        QVERIFY(capture.contains("IMAGE_BUILDER: Image reader error"));
    }
};

QTEST_MAIN(tst_OrvImageStorage)
#include "tst_orvimagestorage.moc"
