// The radio logo with its pictures from the loopback server through the
// image storage: hidden until the address's picture is there, centred.

#include "tvscreens/widgets/radiologo.h"

#include "fakedevice.h"
#include "imagetesthelpers.h"
#include "orvtesthttpserver.h"
#include "paintrecorder.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvimagestorage.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_RadioLogo : public QObject
{
    Q_OBJECT

    FakeStb stb;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvSDP> client;
    OrvImageStorage *storage = nullptr;

    QString picture(const QString &path, const QSize &size)
    {
        OrvTestHttpServer::Reply reply;
        reply.body = encodedImage(size, "PNG");
        reply.contentType = "image/png";
        server->setReply(path, reply);
        return server->url(path).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.preferred = QImage::Format_ARGB32;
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

    void cleanupTestCase()
    {
        storage->abortPendingRequests();
        client.reset();
        server.reset();
    }

    // Hidden while the picture loads, then shown and drawn in the middle.
    void shownCentredOnceThePictureArrives()
    {
        const QString url = picture(QStringLiteral("/radio/7.png"), QSize(120, 60));
        RadioLogo logo;
        logo.resize(401, 301);
        logo.show();
        QSignalSpy arrived(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        logo.setUrl(url);
        QCOMPARE(logo.url(), url);
        QVERIFY(logo.isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        QVERIFY(logo.isVisible());
        PaintRecorder recorder(logo.size());
        logo.render(&recorder);
        const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().rect, QRectF(401 / 2 - 60, 301 / 2 - 30, 120, 60));

        // The same address again changes nothing; a cached one shows at once.
        logo.setUrl(url);
        QVERIFY(logo.isVisible());
        const QString second = picture(QStringLiteral("/radio/8.png"), QSize(40, 40));
        logo.setUrl(second);
        QVERIFY(logo.isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, 10000);
        QVERIFY(logo.isVisible());
        logo.setUrl(url);
        QVERIFY(logo.isVisible());
    }

    // Another address's picture, a missing picture or no address leave
    // the logo hidden and draw nothing.
    void staysHiddenWithoutItsPicture()
    {
        const QString other = picture(QStringLiteral("/radio/other.png"), QSize(30, 30));
        RadioLogo logo;
        logo.resize(200, 200);
        logo.show();
        QSignalSpy arrived(storage, qOverload<const QString &>(&OrvImageStorage::downloaded));
        const QString missing = server->url(QStringLiteral("/radio/missing.png")).toString();
        logo.setUrl(missing);
        QVERIFY(storage->getImage(other) == nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        QVERIFY(logo.isHidden());
        logo.setUrl(QString());
        QVERIFY(logo.isHidden());
        PaintRecorder recorder(logo.size());
        logo.render(&recorder);
        QVERIFY(recorder.commands(PaintCommand::Picture).isEmpty());
    }
};

QTEST_MAIN(tst_RadioLogo)
#include "tst_radiologo.moc"
