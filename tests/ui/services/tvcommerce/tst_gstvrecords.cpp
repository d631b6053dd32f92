// The TV-commerce records read from JSON text as the client reads answers,
// and the outgoing records as they are serialised.
#include "services/tvcommerce/gstvrecords.h"

#include "core/json.h"
#include "core/orvtime.h"

#include <QtCore/QResource>
#include <QtGui/QImageReader>
#include <QtTest/QTest>

namespace {

gstv::VariantMap object(const QByteArray &json)
{
    bool ok = false;
    const QVariant value = QtJson::Json::parse(QString::fromUtf8(json), ok);
    if (!ok || value.typeId() != QMetaType::QVariantMap)
        qFatal("bad fixture: %s", json.constData());
    return value.toMap();
}

// The serialised object's keys in their order of appearance.
QStringList keysInOrder(const QByteArray &json)
{
    QMap<qsizetype, QString> byPosition;
    const gstv::VariantMap map = object(json);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        byPosition.insert(json.indexOf('"' + it.key().toUtf8() + '"'), it.key());
    return byPosition.values();
}

QRect rect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class tst_GstvRecords : public QObject
{
    Q_OBJECT

    QSize builtInSize;

private Q_SLOTS:
    void initTestCase()
    {
        // The built-in banner lives in the program's style bundle.
        QVERIFY(QResource::registerResource(QStringLiteral(ORV_STYLE_BUNDLE)));
        builtInSize = QImageReader(gstv::Banner::builtInImage()).size();
        QVERIFY(builtInSize.isValid());
    }

    void cleanupTestCase() { orv_unfreezeTime(); }

    void banner_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("datetime");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("click");

        const QString builtIn = gstv::Banner::builtInImage();
        const QString builtInCaption = gstv::Banner::builtInCaption();
        QTest::newRow("full") << QByteArray("{\"datetime\":1700000000,\"duration\":12.5,\"caption\":\"Купи\",\"image\":\"http://a/b.png\", \"left\":100,\"top\":500,\"width\":400,\"height\":100,\"pixels\":{\"view\":\"http://v/1\",\"click\":\"http://c/1\"}}")
                              << qint64(1700000000) << 12.5 << "Купи"
                              << "http://a/b.png" << rect(100, 500, 499, 599) << "http://v/1"
                              << "http://c/1";
        QTest::newRow("empty object") << QByteArray("{}") << qint64(0) << 0.0 << builtInCaption << builtIn
                                      << QRect(QPoint(0, 0), builtInSize)
                                      << QString() << QString();
        QTest::newRow("image without size") << QByteArray("{\"image\":\"http://a/b.png\",\"left\":10,\"top\":20}") << qint64(0)
                                            << 0.0 << QString() << "http://a/b.png" << rect(10, 20, 9, 19) << QString()
                                            << QString();
        QTest::newRow("caption of 60 keeps 44")
            << QByteArray(R"({"image":"i","caption":"абвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789ABCDEFGHIJKLMNOPQ"})")
            << qint64(0) << 0.0 << QString("абвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789A") << "i" << QRect() << QString()
            << QString();
        QTest::newRow("texts of numbers") << QByteArray(R"({"image":"i","datetime":"1700000001","duration":"2.5", "left":"5","top":6.4,"width":10.6,"height":"3","caption":42})")
                                          << qint64(1700000001) << 2.5 << "42"
                                          << "i" << rect(5, 6, 15, 8) << QString() << QString();
        QTest::newRow("mistyped keys") << QByteArray("{\"image\":\"i\",\"datetime\":\"soon\",\"duration\":[1],\"left\":{}, \"width\":\"wide\",\"height\":1,\"pixels\":\"http://v\",\"caption\":{\"a\":1}}")
                                       << qint64(0) << 0.0 << QString() << "i" << QRect() << QString() << QString();
        // Edges beyond 32 bits: an invalid rectangle, never a wrapped one.
        QTest::newRow("right beyond int") << QByteArray(R"({"image":"i","left":2147483000,"top":0,"width":1000,"height":5})")
                                          << qint64(0) << 0.0 << QString() << "i" << QRect() << QString() << QString();
        QTest::newRow("bottom below int") << QByteArray(R"({"image":"i","left":0,"top":-2147483648,"width":5,"height":-1})")
                                          << qint64(0) << 0.0 << QString() << "i" << QRect() << QString() << QString();
        QTest::newRow("left beyond int") << QByteArray(R"({"image":"i","left":4294967296,"top":0,"width":5,"height":5})")
                                         << qint64(0) << 0.0 << QString() << "i" << QRect() << QString() << QString();
        QTest::newRow("largest edge") << QByteArray(R"({"image":"i","left":2147483640,"top":0,"width":8,"height":1})")
                                      << qint64(0) << 0.0 << QString() << "i" << rect(2147483640, 0, 2147483647, 0)
                                      << QString() << QString();
        QTest::newRow("datetime beyond 64 bits")
            << QByteArray(R"({"image":"i","datetime":18446744073709551615})") << qint64(0) << 0.0 << QString() << "i"
            << QRect() << QString() << QString();
    }

    void banner()
    {
        QFETCH(QByteArray, json);
        gstv::Banner banner;
        banner.fromMap(object(json));
        QTEST(banner.datetime, "datetime");
        QTEST(banner.duration, "duration");
        QTEST(banner.caption, "caption");
        QTEST(banner.image, "image");
        QTEST(banner.geometry, "geometry");
        QTEST(banner.viewPixel, "view");
        QTEST(banner.clickPixel, "click");
        QVERIFY(banner.eventId.isEmpty());
    }

    void builtInBannerTakesThePictureSize()
    {
        gstv::Banner banner;
        banner.fromMap(object(R"({"left":30,"top":40,"width":0,"height":70})"));
        QCOMPARE(banner.image, gstv::Banner::builtInImage());
        QCOMPARE(banner.geometry, QRect(QPoint(30, 40), builtInSize));
        QCOMPARE(banner.caption.size(), 42);
    }

    void eventFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("datetime");
        QTest::addColumn<QString>("bannerCaption");

        QTest::newRow("banner") << QByteArray(R"({"id":"e1","type":"banner","datetime":1700000000, "banner":{"image":"i","caption":"c"}})")
                                << 1 << qint64(1700000000) << "c";
        QTest::newRow("playlist update") << QByteArray(R"({"id":"e1","type":"playlist_update"})") << 2 << qint64(0)
                                         << QString();
        QTest::newRow("capital B") << QByteArray(R"({"id":"e1","type":"Banner"})") << 0 << qint64(0) << QString();
        QTest::newRow("no type, banner no object") << QByteArray(R"({"id":"e1","banner":"x"})") << 0 << qint64(0)
                                                   << QString();
    }

    void eventFromJson()
    {
        QFETCH(QByteArray, json);
        gstv::Event event;
        event.fromMap(object(json));
        QCOMPARE(event.id, QString("e1"));
        QTEST(event.type, "type");
        QTEST(event.datetime, "datetime");
        QTEST(event.banner.caption, "bannerCaption");
    }

    void button_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("targetType");
        QTest::addColumn<bool>("hasTimer");
        QTest::addColumn<QPoint>("timerPosition");

        QTest::newRow("action with timer") << QByteArray(R"({"target":"$newcode","timer_top":7,"timer_left":"9"})") << 2
                                           << true << QPoint(9, 7);
        QTest::newRow("screen, top only") << QByteArray(R"({"target":"s2","timer_top":7})") << 1 << false << QPoint();
        QTest::newRow("top no number") << QByteArray(R"({"target":"","timer_top":"soon","timer_left":3})") << 0 << false
                                       << QPoint();
        QTest::newRow("top beyond int") << QByteArray(R"({"timer_top":3000000000,"timer_left":3})") << 0 << false
                                        << QPoint();
    }

    void button()
    {
        QFETCH(QByteArray, json);
        gstv::ScreenButton button;
        button.fromMap(object(json));
        QTEST(button.targetType, "targetType");
        QTEST(button.hasTimer, "hasTimer");
        QTEST(button.timerPosition, "timerPosition");
    }

    void buttonFields()
    {
        gstv::ScreenButton button;
        button.fromMap(object("{\"id\":\"b1\",\"target\":\"s2\",\"images\":{\"blur\":\"http://b\",\"focus\":\"http://f\"}, \"left\":1,\"top\":2,\"width\":3,\"height\":4}"));
        QCOMPARE(button.id, QString("b1"));
        QCOMPARE(button.target, QString("s2"));
        QCOMPARE(button.blurImage, QString("http://b"));
        QCOMPARE(button.focusImage, QString("http://f"));
        QCOMPARE(button.geometry, rect(1, 2, 3, 5));
    }

    void validate_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("code");

        const QByteArray phoneLayout = R"("phone_layout":{"phone_input":{"mask":"+7 (___) ___-__-__","left":10,"top":10,"width":300,"height":40}, "code_input":{"mask":"____","left":10,"top":80,"width":100,"height":40}})";
        QTest::newRow("no layout") << QByteArray(R"({"screens":[{"type":"info"}]})") << 1;
        QTest::newRow("unknown layout") << QByteArray(R"({"layout":"Fullscreen","screens":[{"type":"info"}]})") << 1;
        QTest::newRow("no screens") << QByteArray(R"({"layout":"fullscreen"})") << 2;
        QTest::newRow("screens no array") << QByteArray(R"({"layout":"sidebar","screens":{"type":"info"}})") << 2;
        QTest::newRow("phone, info, text") << QByteArray(R"({"layout":"fullscreen","screens":[{"type":"phone"},{"type":"info"}, {"type":"text"}],)" + phoneLayout + "}")
                                           << 3;
        QTest::newRow("element no object") << QByteArray(R"({"layout":"fullscreen","screens":[{"type":"info"},5]})") << 3;
        QTest::newRow("one info, empty phone layout") << QByteArray(R"({"layout":"sidebar","screens":[{"type":"info"}]})")
                                                      << 0;
        QTest::newRow("phone input without mask") << QByteArray(R"({"layout":"fullscreen","screens":[{"type":"phone"}], "phone_layout":{"phone_input":{"left":10,"top":10,"width":300,"height":40}, "code_input":{"mask":"____","left":10,"top":80,"width":100,"height":40}}})")
                                                  << 4;
        QTest::newRow("code input of no width") << QByteArray(R"({"layout":"fullscreen","screens":[{"type":"phone"}], "phone_layout":{"phone_input":{"mask":"__","left":10,"top":10,"width":300,"height":40}, "code_input":{"mask":"____","left":10,"top":80,"width":0,"height":40}}})")
                                                << 4;
        QTest::newRow("phone screen, good layout") << QByteArray(R"({"layout":"fullscreen","screens":[{"type":"phone"}],)"
                                                                 + phoneLayout + "}")
                                                   << 0;
    }

    void validate()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, code);
        gstv::Microsite microsite;
        microsite.fromMap(object(json));
        QCOMPARE(microsite.validate(), code);
    }

    void validationTexts()
    {
        QCOMPARE(gstv::Microsite::validationText(1), QString("invalid microsite layout type"));
        QCOMPARE(gstv::Microsite::validationText(2), QString("microsite has empty screen list"));
        QCOMPARE(gstv::Microsite::validationText(3), QString("microsite has screens with invalid type"));
        QCOMPARE(gstv::Microsite::validationText(4), QString("invalid phone layout in microsite"));
        QCOMPARE(gstv::Microsite::validationText(7), QString("microsite validation unknown error"));
    }

    void micrositeFields()
    {
        gstv::Microsite microsite;
        microsite.fromMap(object("{\"layout\":\"sidebar\",\"banner_close_type\":\"microsite_close\",\"terms\":\"http://t\", \"font_size\":\"24\",\"microsite_close_time\":30.4, \"screens\":[{\"id\":\"s1\",\"background\":\"http://bg\",\"type\":\"phone\",\"controls\":{\"KEY_OK\":\"s2\",\"KEY_BACK\":\"$close\"}, \"buttons\":[{\"id\":\"b1\"},{\"id\":\"b2\"}]}], \"phone_layout\":{\"phone_input\":{\"mask\":\"___\",\"left\":1,\"top\":2,\"width\":30,\"height\":40}, \"screens\":{\"new\":{\"caption\":{\"text\":\"Введите номер\",\"left\":12,\"top\":34},\"buttons\":[{\"id\":\"n1\"}], \"helps\":{\"image\":\"http://h\",\"left\":5,\"top\":6,\"width\":7,\"height\":8}}, \"delete\":{\"caption\":\"plain\"}}}}"));
        QCOMPARE(microsite.layoutType, 2);
        QCOMPARE(microsite.bannerCloseType, 1);
        QCOMPARE(microsite.terms, QString("http://t"));
        QCOMPARE(microsite.fontSize, 24);
        QCOMPARE(microsite.micrositeCloseTime, 30);
        QCOMPARE(microsite.screens.size(), 1);
        const gstv::MicrositeScreen &screen = microsite.screens.first();
        QCOMPARE(screen.id, QString("s1"));
        QCOMPARE(screen.background, QString("http://bg"));
        QCOMPARE(screen.type, 1);
        QCOMPARE(screen.buttons.size(), 2);
        QCOMPARE(screen.buttons.at(1).id, QString("b2"));
        QCOMPARE(screen.controls.value("KEY_BACK").toString(), QString("$close"));
        const gstv::MicrositePhoneLayout &layout = microsite.phoneLayout;
        QCOMPARE(layout.phoneInput.mask, QString("___"));
        QCOMPARE(layout.phoneInput.geometry, rect(1, 2, 30, 41));
        QVERIFY(layout.phoneInput.isValid());
        QVERIFY(!layout.codeInput.isValid());
        QCOMPARE(layout.newScreen.captionText, QString("Введите номер"));
        QCOMPARE(layout.newScreen.captionPosition, QPoint(12, 34));
        QCOMPARE(layout.newScreen.buttons.size(), 1);
        QCOMPARE(layout.newScreen.helpsImage, QString("http://h"));
        QCOMPARE(layout.newScreen.helpsGeometry, rect(5, 6, 11, 13));
        QVERIFY(layout.deleteScreen.captionText.isEmpty());
        QCOMPARE(layout.confirmScreen.helpsGeometry, QRect(QPoint(0, 0), QPoint(-1, -1)));
    }

    void phones()
    {
        gstv::MaskedClientInfo info;
        info.fromMap(object(R"({"phones":[{"verified":true,"phone":"79001234567","id":"p1"},5,{"phone":79001112233}]})"));
        QCOMPARE(info.phones.size(), 3);
        QVERIFY(info.phones.at(0).verified);
        QCOMPARE(info.phones.at(0).phone, QString("79001234567"));
        QCOMPARE(info.phones.at(0).id, QString("p1"));
        QVERIFY(!info.phones.at(1).verified);
        QVERIFY(info.phones.at(1).phone.isEmpty());
        QCOMPARE(info.phones.at(2).phone, QString("79001112233"));
    }

    void outgoing_data()
    {
        QTest::addColumn<QVariant>("map");
        QTest::addColumn<QStringList>("keys");

        gstv::LogEvent full(QStringLiteral("banner displayed"), QStringLiteral("s1"));
        full.key = QStringLiteral("KEY_OK");
        full.buttonId = QStringLiteral("b1");
        QTest::newRow("full log record") << QVariant(full.toMap())
                                         << QStringList{"button_id", "key", "message", "screen_id", "timestamp"};
        QTest::newRow("message only") << QVariant(gstv::LogEvent(QStringLiteral("m"), QString()).toMap())
                                      << QStringList{"message", "timestamp"};
        QTest::newRow("activity") << QVariant(gstv::LogActivityEvent{"open", "7", "hi"}.toMap())
                                  << QStringList{"action", "channel", "message", "timestamp"};
        QTest::newRow("empty activity") << QVariant(gstv::LogActivityEvent{}.toMap()) << QStringList{"timestamp"};
        QTest::newRow("device") << QVariant(gstv::DeviceInfo{"M1", "1.2", "AA"}.toMap())
                                << QStringList{"client_id", "client_model", "client_version"};
        QTest::newRow("device without version") << QVariant(gstv::DeviceInfo{"M1", "", "AA"}.toMap())
                                                << QStringList{"client_id", "client_model"};
    }

    void outgoing()
    {
        QFETCH(QVariant, map);
        QFETCH(QStringList, keys);
        const QByteArray json = QtJson::Json::serialize(map);
        QCOMPARE(keysInOrder(json), keys);
    }

    void timestampIsApplicationTime()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
        const gstv::VariantMap map = gstv::LogEvent(QStringLiteral("m"), QString()).toMap();
        QCOMPARE(map.value("timestamp").toLongLong(), QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
        QCOMPARE(map.value("message").toString(), QString("m"));
        orv_unfreezeTime();
    }

    void logEventsList()
    {
        gstv::LogEvent second;
        second.buttonId = QStringLiteral("b2");
        const gstv::VariantMap map = gstv::LogEvent::toMap({gstv::LogEvent(QStringLiteral("one"), QString()), second});
        QCOMPARE(map.keys(), QStringList{"log_events"});
        const QVariantList list = map.value("log_events").toList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toMap().value("message").toString(), QString("one"));
        QCOMPARE(list.at(1).toMap().value("button_id").toString(), QString("b2"));
    }
};

QTEST_GUILESS_MAIN(tst_GstvRecords)
#include "tst_gstvrecords.moc"
