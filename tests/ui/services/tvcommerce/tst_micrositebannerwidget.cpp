// The banner widget painted into the toolkit's paint recorder, with its
// picture loaded by the image storage from the loopback server.
#include "services/tvcommerce/micrositebannerwidget.h"

#include "fakedevice.h"
#include "imagetesthelpers.h"
#include "orvtesthttpserver.h"
#include "paintrecorder.h"
#include "platform/client/orvsdp.h"
#include "core/orvtime.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QDateTime>
#include <QtCore/QResource>
#include <QtGui/QImageReader>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

OrvTestHttpServer::Reply picture(const QSize &size)
{
    OrvTestHttpServer::Reply reply;
    reply.body = encodedImage(size, "PNG");
    reply.contentType = "image/png";
    return reply;
}

} // namespace

class tst_MicrositeBannerWidget : public QObject
{
    Q_OBJECT

    FakeStb stb;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvSDP> client;
    OrvImageStorage *storage = nullptr;

    QList<PaintCommand> paint(MicrositeBannerWidget &widget, PaintCommand::Kind kind)
    {
        PaintRecorder recorder(widget.size());
        widget.render(&recorder);
        return recorder.commands(kind);
    }

    gstv::Banner banner(const QString &image, const QString &caption)
    {
        gstv::Banner b;
        b.image = image;
        b.caption = caption;
        b.eventId = QStringLiteral("ev7");
        return b;
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.preferred = QImage::Format_ARGB32;
        QVERIFY(QResource::registerResource(QStringLiteral(ORV_STYLE_BUNDLE)));
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        client.reset(new OrvSDP(nullptr));
        storage = OrvImageStorage::instance();
    }

    void init()
    {
        storage->abortPendingRequests();
        storage->clearCache();
        server->clearReplies();
    }

    void cleanup() { orv_unfreezeTime(); }

    void cleanupTestCase()
    {
        storage->abortPendingRequests();
        client.reset();
        server.reset();
    }

    void pictureStretchedCaptionCentred()
    {
        server->setReply("/pix/b.png", picture(QSize(100, 50)));
        const QString url = server->url("/pix/b.png").toString();
        MicrositeBannerWidget widget(nullptr);
        widget.resize(400, 100);
        widget.setBanner(banner(url, QStringLiteral("Жми «ОК»")));
        QSignalSpy arrived(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));

        // Still loading: the caption alone.
        QCOMPARE(paint(widget, PaintCommand::Picture).size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);

        PaintRecorder recorder(widget.size());
        widget.render(&recorder);
        const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().rect, QRectF(0, 0, 400, 100));
        const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
        QVERIFY(!texts.isEmpty());
        QRectF caption;
        for (const PaintCommand &text : texts)
            caption |= text.rect;
        QVERIFY2(qAbs(caption.center().x() - 200) < 4, qPrintable(QString::number(caption.center().x())));
        QVERIFY(caption.top() > 0 && caption.bottom() < 100);
        QCOMPARE(server->requestCount(), 1);
    }

    void captionAloneWhileLoadingAskedOnce()
    {
        OrvTestHttpServer::Reply held;
        held.mode = OrvTestHttpServer::Hold;
        server->setReply("/pix/slow.png", held);
        MicrositeBannerWidget widget(nullptr);
        widget.resize(400, 100);
        widget.setBanner(banner(server->url("/pix/slow.png").toString(), QStringLiteral("Caption")));
        const int before = server->requestCount();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(paint(widget, PaintCommand::Picture).size(), 0);
            QVERIFY(!paint(widget, PaintCommand::Text).isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), before + 1, 10000);
        QCOMPARE(server->requestCount(), before + 1);
    }

    void emptyCaptionPaintsOnlyThePicture()
    {
        MicrositeBannerWidget widget(nullptr);
        widget.resize(300, 60);
        gstv::Banner builtIn;
        builtIn.fromMap({});
        builtIn.caption.clear();
        widget.setBanner(builtIn);
        QCOMPARE(paint(widget, PaintCommand::Text).size(), 0);
    }

    void builtInPictureFromResources()
    {
        gstv::Banner builtIn;
        builtIn.fromMap({{QStringLiteral("left"), 20}, {QStringLiteral("top"), 30}});
        const QSize size = QImageReader(gstv::Banner::builtInImage()).size();
        QVERIFY(size.isValid());
        QCOMPARE(builtIn.geometry.size(), size);
        MicrositeBannerWidget widget(nullptr);
        widget.resize(builtIn.geometry.size());
        widget.setBanner(builtIn);
        const QList<PaintCommand> pictures = paint(widget, PaintCommand::Picture);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().rect, QRectF(QPointF(0, 0), QSizeF(size)));
        QVERIFY(!paint(widget, PaintCommand::Text).isEmpty());
    }

    // A missing picture is reported once per attempt, and asked for again
    // only after a pause that doubles: not on every repaint.
    void missingPictureRetriedWithBackOff()
    {
        orv_freezeTime(QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC));
        OrvTestHttpServer::Reply notFound;
        notFound.status = 404;
        notFound.reason = "Not Found";
        server->setReply("/pix/missing.png", notFound);
        server->setReply("/pix/other.png", picture(QSize(10, 10)));
        const QString url = server->url("/pix/missing.png").toString();
        MicrositeBannerWidget widget(nullptr);
        widget.resize(400, 100);
        widget.setBanner(banner(url, QStringLiteral("c")));
        QSignalSpy errors(&widget, &MicrositeBannerWidget::criticalErrorOccured);
        QSignalSpy arrived(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        for (int i = 0; i < 3; ++i)
            paint(widget, PaintCommand::Picture);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        QCOMPARE(errors.first().first().toString(), "failed to load banner image: " + url);
        const int before = server->requestCount();

        // Repaints within the pause ask nothing: a picture asked for after
        // them comes back with no failure beside it.
        for (int i = 0; i < 3; ++i)
            paint(widget, PaintCommand::Picture);
        orv_stepFrozenTime(MicrositeBannerWidget::FirstRetryDelay - 1);
        paint(widget, PaintCommand::Picture);
        QVERIFY(!storage->getImage(server->url("/pix/other.png").toString()));
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(server->requestCount(), before + 1);

        // After it, one more attempt; the next pause is twice as long.
        orv_stepFrozenTime(1);
        paint(widget, PaintCommand::Picture);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 10000);
        QCOMPARE(server->requestCount(), before + 2);
        orv_stepFrozenTime(MicrositeBannerWidget::FirstRetryDelay);
        paint(widget, PaintCommand::Picture);
        orv_stepFrozenTime(MicrositeBannerWidget::FirstRetryDelay);
        paint(widget, PaintCommand::Picture);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 3, 10000);
        QCOMPARE(server->requestCount(), before + 3);
        orv_unfreezeTime();
    }

    void setBannerKeepsTheSize()
    {
        MicrositeBannerWidget widget(nullptr);
        widget.resize(400, 100);
        gstv::Banner other = banner(QString(), QStringLiteral("x"));
        other.geometry = QRect(0, 0, 800, 50);
        widget.setBanner(other);
        QCOMPARE(widget.size(), QSize(400, 100));
        QCOMPARE(widget.banner().eventId, QString("ev7"));
        QCOMPARE(widget.banner().geometry, other.geometry);
        QCOMPARE(widget.objectName(), QString("MicrositeBannerWidget"));
    }
};

QTEST_MAIN(tst_MicrositeBannerWidget)
#include "tst_micrositebannerwidget.moc"
