// The TV-commerce flow end to end over TLS with a verified certificate: the
// client loads a playlist, its banner and the microsite from the stub on
// the platform client's internet access manager, and the banner widget
// shows the stub's picture; the microsite, connected to the client, is
// walked with keys to a purchase the stub accepts.
#include "services/tvcommerce/getshoptvmanager.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "services/tvcommerce/micrositewidget.h"

#include "fakedevice.h"
#include "network/orvnetworkaccessmanager.h"
#include "orvtesthttpserver.h"
#include "paintrecorder.h"
#include "platform/client/orvsdp.h"
#include "sdptestca.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

OrvTestHttpServer::Reply json(const QByteArray &body)
{
    OrvTestHttpServer::Reply reply;
    reply.body = body;
    reply.contentType = "application/json";
    return reply;
}

QByteArray png(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class tst_TvCommerceEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playlistBannerMicrositeOverTls()
    {
        FakeStb stb;
        stb.resolution = OrvStb::HD720;
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable("no test authority: " + ca.errorString()));
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificate(ca.caCertificate());
        QSslConfiguration::setDefaultConfiguration(trusted);

        OrvTestHttpServer server;
        QVERIFY(server.listenTls(ca.serverConfiguration(false)));
        const QString pictureUrl = server.url("/pix/banner.png").toString();
        QVERIFY(pictureUrl.startsWith("https://127.0.0.1:"));
        server.setReply("/v1/zu/live/playlist",
                        json(R"({"events":[{"id":"ev1","type":"banner","datetime":4102444800}, {"id":"ev2","type":"playlist_update","datetime":4102448400}]})"));
        server.setReply("/v1/zu/live/banner", json(R"({"datetime":4102444800,"duration":15,"caption":"Скидка 30%", "left":100,"top":520,"width":400,"height":100,"image":")" + pictureUrl.toLatin1() + R"("})"));
        QFile micrositeFile(QStringLiteral(ORV_TEST_FIXTURES "/tvcommerce/endtoend_microsite.json"));
        QVERIFY(micrositeFile.open(QIODevice::ReadOnly));
        server.setReply("/v1/zu/live/microsite",
                        json(micrositeFile.readAll().replace("@PIX@", server.url("/pix/").toString().toLatin1())));
        OrvTestHttpServer::Reply picture;
        picture.body = png(QSize(200, 50));
        picture.contentType = "image/png";
        server.setReply("/pix/banner.png", picture);
        server.setReply("/pix/bg.png", picture);
        server.setReply("/pix/button.png", picture);
        server.setReply("/v1/zu/live/client/code", json("{}"));
        server.setReply("/v1/zu/live/client/send", json("{}"));

        OrvSDP platform(nullptr);
        gstv::GetShopTvManager client(platform.internetManager(), nullptr);
        client.setApiUrl(server.url("/v1/zu/live").toString());
        QSignalSpy playlist(&client, &gstv::GetShopTvManager::playlistLoaded);
        QSignalSpy banner(&client, &gstv::GetShopTvManager::bannerLoaded);
        QSignalSpy microsite(&client, &gstv::GetShopTvManager::micrositeLoaded);
        QSignalSpy failures(&client, &gstv::GetShopTvManager::playlistLoadingFailed);

        client.loadInitialPlaylist(42, "7", "udp://239.1.1.1:1234");
        QTRY_COMPARE_WITH_TIMEOUT(playlist.count() + failures.count(), 1, 20000);
        const auto events = playlist.first().first().value<QVector<gstv::Event>>();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.first().type, int(gstv::Event::BannerEvent));

        client.loadBanner(events.first().id);
        QTRY_COMPARE_WITH_TIMEOUT(banner.count(), 1, 20000);
        gstv::Banner shown = banner.first().first().value<gstv::Banner>();
        shown.eventId = events.first().id;
        QCOMPARE(shown.image, pictureUrl);

        client.loadMicrosite(shown.eventId);
        QTRY_COMPARE_WITH_TIMEOUT(microsite.count(), 1, 20000);
        QCOMPARE(microsite.first().first().value<gstv::Microsite>().validate(), 0);

        QWidget screen;
        screen.resize(1280, 720);
        MicrositeBannerWidget widget(&screen);
        widget.setBanner(shown);
        widget.setGeometry(shown.geometry);
        QSignalSpy arrived(OrvImageStorage::instance(), qOverload<const QString &>(&OrvImageStorage::downloaded));
        QSignalSpy widgetErrors(&widget, &MicrositeBannerWidget::criticalErrorOccured);
        PaintRecorder first(widget.size());
        widget.render(&first);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count() + widgetErrors.count(), 1, 20000);
        QCOMPARE(widgetErrors.count(), 0);
        PaintRecorder recorder(widget.size());
        widget.render(&recorder);
        const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().rect, QRectF(0, 0, 400, 100));

        QStringList paths = server.requestedPaths();
        paths.sort();
        QCOMPARE(paths, (QStringList{"/pix/banner.png", "/v1/zu/live/banner", "/v1/zu/live/microsite", "/v1/zu/live/playlist"}));

        // The microsite connected to the client as the TV window does; real
        // keys walk ADD, CONFIRM and CODE.
        const gstv::Microsite site = microsite.first().first().value<gstv::Microsite>();
        MicrositeWidget micrositeWidget(&screen);
        micrositeWidget.setGeometry(0, 0, 1280, 720);
        const QString eventId = shown.eventId;
        connect(&micrositeWidget, &MicrositeWidget::newCodeRequested, &client,
                [&](const QString &phone) { client.sendCode(eventId, phone); });
        connect(&micrositeWidget, &MicrositeWidget::newCodeByPhoneIdRequested, &client,
                [&](const QString &phoneId) { client.sendCodeByPhoneId(eventId, phoneId); });
        connect(&micrositeWidget, &MicrositeWidget::purchaseRequested, &client,
                [&](const QString &screenId, const QString &buttonId, const QString &code, const QString &phone,
                    const QString &phoneId) { client.sendPurchaseIntent(eventId, screenId, buttonId, code, phone, phoneId); });
        connect(&client, &gstv::GetShopTvManager::purchaseIntentConfirmed, &micrositeWidget,
                &MicrositeWidget::confirmPurchaseIntent);
        connect(&client, &gstv::GetShopTvManager::purchaseIntentRejected, &micrositeWidget,
                &MicrositeWidget::rejectPurchaseIntent);
        QSignalSpy micrositeErrors(&micrositeWidget, &MicrositeWidget::criticalErrorOccured);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        micrositeWidget.setMicrositeData(site);
        QTRY_VERIFY_WITH_TIMEOUT(OrvImageStorage::instance()->getLoadedCache().contains(server.url("/pix/bg.png").toString())
                                     && OrvImageStorage::instance()->getLoadedCache().contains(server.url("/pix/button.png").toString()),
                                 20000);
        auto press = [&screen](int key) {
            const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
            QTest::sendKeyEvent(QTest::Press, screen.windowHandle(), Qt::Key(key), text, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, screen.windowHandle(), Qt::Key(key), text, Qt::NoModifier);
        };
        press(Qt::Key_Return);
        QCOMPARE(micrositeWidget.currentPhoneLayoutType(), int(MicrositeWidget::ADD));
        for (const QChar digit : QStringLiteral("9161234567"))
            press(Qt::Key_0 + digit.digitValue());
        QCOMPARE(micrositeWidget.currentPhoneLayoutType(), int(MicrositeWidget::CONFIRM));
        press(Qt::Key_Return);
        QCOMPARE(micrositeWidget.currentPhoneLayoutType(), int(MicrositeWidget::CODE));
        for (const QChar digit : QStringLiteral("1234"))
            press(Qt::Key_0 + digit.digitValue());
        QCOMPARE(micrositeWidget.focusedButtonId(), QStringLiteral("apply"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(micrositeWidget.currentScreenId(), QStringLiteral("done"), 20000);
        QCOMPARE(micrositeErrors.count(), 0);

        QString codeQuery, sendQuery;
        for (const OrvTestHttpServer::Request &request : server.requests()) {
            if (request.path == QLatin1String("/v1/zu/live/client/code"))
                codeQuery = request.query;
            else if (request.path == QLatin1String("/v1/zu/live/client/send"))
                sendQuery = request.query;
        }
        QVERIFY2(codeQuery.contains("phone=79161234567"), qPrintable(codeQuery));
        QVERIFY2(sendQuery.contains("code=1234") && sendQuery.contains("phone=79161234567")
                     && sendQuery.contains("screen_id=phone") && sendQuery.contains("button_id=order"),
                 qPrintable(sendQuery));
        OrvImageStorage::instance()->abortPendingRequests();
    }
};

QTEST_MAIN(tst_TvCommerceEndToEnd)
#include "tst_tvcommerceendtoend.moc"
