// The microsite widget offscreen: real keys to the focused child, pictures
// from the loopback server, the inactivity clock and the code countdown
// stepped by the test.
#include "services/tvcommerce/micrositewidget.h"

#include "services/tvcommerce/formattednumberedit.h"

#include "fakedevice.h"
#include "imagetesthelpers.h"
#include "orvtesthttpserver.h"
#include "paintrecorder.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagestorage.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QMap>
#include <QtCore/QResource>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

Q_DECLARE_METATYPE(MicrositeWidget::PhoneLayoutType)

namespace {

OrvTestHttpServer::Reply micrositePicture(const QSize &size)
{
    OrvTestHttpServer::Reply reply;
    reply.body = encodedImage(size, "PNG");
    reply.contentType = "image/png";
    return reply;
}

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Every signal of the widget, in order, as one line each.
class MicrositeTrace : public QObject
{
    Q_OBJECT
public:
    QStringList lines;

    explicit MicrositeTrace(MicrositeWidget *w)
    {
        connect(w, &MicrositeWidget::closeRequested, this, [this]() { lines << QStringLiteral("close"); });
        connect(w, &MicrositeWidget::termsRequsted, this, [this](const QString &u) { lines << "terms:" + u; });
        connect(w, &MicrositeWidget::deletePhoneRequested, this, [this](const QString &id) { lines << "delete:" + id; });
        connect(w, &MicrositeWidget::newCodeRequested, this, [this](const QString &p) { lines << "newCode:" + p; });
        connect(w, &MicrositeWidget::newCodeByPhoneIdRequested, this,
                [this](const QString &id) { lines << "newCodeById:" + id; });
        connect(w, &MicrositeWidget::purchaseRequested, this,
                [this](const QString &s, const QString &b, const QString &c, const QString &p, const QString &id) {
                    lines << QStringList{s, b, c, p, id}.join(QLatin1Char('|')).prepend(QStringLiteral("purchase:"));
                });
        connect(w, &MicrositeWidget::logMessageRequested, this,
                [this](const gstv::LogEvent &e) { lines << "log:" + e.message + "|" + e.screenId; });
        connect(w, &MicrositeWidget::criticalErrorOccured, this, [this](const QString &m) { lines << "error:" + m; });
    }

    // The expected lines appear in this order (others may lie between).
    bool containsInOrder(const QStringList &expected, QString *missing) const
    {
        int at = 0;
        for (const QString &line : expected) {
            const int found = lines.indexOf(line, at);
            if (found < 0) {
                *missing = line;
                return false;
            }
            at = found + 1;
        }
        return true;
    }
};

// Keys the microsite leaves unaccepted arrive here, as at the TV window.
class MicrositeHost : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys.append(event->key()); }
};

class tst_MicrositeWidget : public QObject
{
    Q_OBJECT

    FakeStb stb;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvSDP> client;
    OrvImageStorage *storage = nullptr;
    QString fixtureText;
    int inactivity = 0;

    QString serverBase() const
    {
        QString base = server->url(QStringLiteral("/")).toString();
        base.chop(1);
        return base;
    }

    gstv::Microsite microsite(const QString &json = QString())
    {
        QString text = json.isEmpty() ? fixtureText : json;
        text.replace(QStringLiteral("@SERVER@"), serverBase());
        gstv::Microsite record;
        record.fromMap(QJsonDocument::fromJson(text.toUtf8()).toVariant().toMap());
        return record;
    }

    static gstv::MaskedClientInfo clientInfo(const QString &json)
    {
        gstv::MaskedClientInfo info;
        info.fromMap(QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap());
        return info;
    }

    // Loads every picture of the fixture into the storage's cache, so the
    // screens paint at once.
    bool preloadPictures()
    {
        const QStringList names{QStringLiteral("info"), QStringLiteral("phone"), QStringLiteral("done"),
                                QStringLiteral("blur"), QStringLiteral("focus"), QStringLiteral("help")};
        for (const QString &name : names)
            storage->getImage(serverBase() + "/pix/" + name + ".png");
        for (const QString &name : names) {
            const QString url = serverBase() + "/pix/" + name + ".png";
            if (!QTest::qWaitFor([&]() { return storage->getLoadedCache().contains(url); }, 10000))
                return false;
        }
        return true;
    }

    std::unique_ptr<MicrositeWidget> shownWidget()
    {
        auto widget = std::make_unique<MicrositeWidget>(nullptr);
        widget->setInactivitySource([this]() { return inactivity; });
        widget->resize(1280, 720);
        widget->show();
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget.get()))
            return nullptr;
        return widget;
    }

    // Through the window system to the focused widget; the remote
    // control's own codes carry no text.
    static void key(MicrositeWidget *widget, int code)
    {
        const QString text = code >= Qt::Key_0 && code <= Qt::Key_9 ? QString(QChar(code)) : QString();
        QTest::sendKeyEvent(QTest::Press, widget->windowHandle(), Qt::Key(code), text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget->windowHandle(), Qt::Key(code), text, Qt::NoModifier);
    }

    // Space-separated steps: a run of digits is typed key by key; "ok",
    // "back", "del", "left", "right", "up", "down", "f11" are keys; "accept"
    // and "reject" are the service's answers; "$..." is run as a target.
    static void run(MicrositeWidget *widget, const QString &steps)
    {
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("ok"))
                key(widget, Qt::Key_Return);
            else if (step == QLatin1String("back"))
                key(widget, 0x0101000C);
            else if (step == QLatin1String("del"))
                key(widget, Qt::Key_Delete);
            else if (step == QLatin1String("left"))
                key(widget, Qt::Key_Left);
            else if (step == QLatin1String("right"))
                key(widget, Qt::Key_Right);
            else if (step == QLatin1String("up"))
                key(widget, Qt::Key_Up);
            else if (step == QLatin1String("down"))
                key(widget, Qt::Key_Down);
            else if (step == QLatin1String("f11"))
                key(widget, Qt::Key_F11);
            else if (step == QLatin1String("accept"))
                widget->confirmPurchaseIntent();
            else if (step == QLatin1String("reject"))
                widget->rejectPurchaseIntent();
            else if (step.startsWith(QLatin1Char('$')))
                widget->processTarget(step);
            else
                for (const QChar c : step)
                    key(widget, Qt::Key_0 + c.digitValue());
        }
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
        for (const char *name : {"info", "phone", "done", "blur", "focus", "help"})
            server->setReply(QStringLiteral("/pix/%1.png").arg(QLatin1String(name)), micrositePicture(QSize(64, 32)));
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/tvcommerce/microsite.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        fixtureText = QString::fromUtf8(file.readAll());
        QCOMPARE(microsite().validate(), int(gstv::Microsite::Valid));
        QVERIFY(preloadPictures());
    }

    void cleanupTestCase()
    {
        storage->abortPendingRequests();
        client.reset();
        server.reset();
    }

    void init() { inactivity = 0; }

    void operatorCodesAndNumbers()
    {
        QCOMPARE(MicrositeWidget::operatorCodes().size(), 180);
        QVERIFY(MicrositeWidget::isValidPhoneNumber(QStringLiteral("79161234567")));
        QVERIFY(MicrositeWidget::isValidPhoneNumber(QStringLiteral("78001234567")));
        QVERIFY(!MicrositeWidget::isValidPhoneNumber(QStringLiteral("71231234567")));
        QVERIFY(!MicrositeWidget::isValidPhoneNumber(QStringLiteral("7916123456")));
        QVERIFY(!MicrositeWidget::isValidPhoneNumber(QStringLiteral("791612345678")));
        QVERIFY(!MicrositeWidget::isValidPhoneNumber(QStringLiteral("89161234567")));
        QVERIFY(!MicrositeWidget::isValidPhoneNumber(QStringLiteral("7916123456a")));
        QVERIFY(!MicrositeWidget::isValidPhoneNumber(QStringLiteral("x79161234567")));
        QCOMPARE(MicrositeWidget::phoneLayoutToString(3), QStringLiteral("CODE"));
        QCOMPARE(MicrositeWidget::phoneLayoutToString(9), QStringLiteral("UNKNOWN"));
    }

    void flows_data()
    {
        QTest::addColumn<QString>("phones");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("phoneMessage");
        QTest::addColumn<QString>("codeMessage");
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<QStringList>("absent");

        const QString none = QStringLiteral(R"({"phones": []})");
        const QString storedUnverified = QStringLiteral(R"({"phones": [{"phone": "79161111111", "id": "p1"}]})");
        const QString noSuchNumber = u8("Такого номера нет, попробуйте другой");

        QTest::newRow("second phone verified")
            << QStringLiteral(R"({"phones": [{"phone": "79161111111", "id": "p1"},
                                             {"phone": "79162222222", "id": "p2", "verified": true}]})")
            << "ok ok" << "phone1" << "CONFIRM" << QString() << QString()
            << QStringList{"log:switch to screen|info1", "log:switch to screen|phone1",
                           "purchase:phone1|order||79162222222|p2"}
            << QStringList{"newCodeById:p2", "log:switch to layout:CODE|phone1"};
        QTest::newRow("all stored invalid")
            << QStringLiteral(R"({"phones": [{"phone": "71231111111", "id": "a", "verified": true},
                                             {"phone": "7916123", "id": "b"}, {"phone": "7916abc1111", "id": "c"}]})")
            << "ok" << "phone1" << "ADD" << QString() << QString() << QStringList{"log:switch to screen|phone1"}
            << QStringList{};
        QTest::newRow("800 is a hotline") << none << "ok 8001234567" << "phone1" << "ADD" << noSuchNumber << QString()
                                          << QStringList{"log:hotline number entered: 78001234567|"}
                                          << QStringList{"log:switch to layout:CONFIRM|phone1"};
        QTest::newRow("unknown code 123") << none << "ok 1234567890" << "phone1" << "ADD" << noSuchNumber << QString()
                                          << QStringList{"log:incorrect operator code:71234567890|"}
                                          << QStringList{"log:switch to layout:CONFIRM|phone1"};
        QTest::newRow("incomplete confirm")
            << none << "ok 916 $confirm_phone" << "phone1" << "ADD" << u8("Введите номер полностью") << QString()
            << QStringList{"log:incorrect operator code:7916|"} << QStringList{};
        QTest::newRow("incomplete confirm, digit deleted")
            << none << "ok 916 $confirm_phone del" << "phone1" << "ADD" << QString() << QString()
            << QStringList{"log:incorrect operator code:7916|"} << QStringList{};
        QTest::newRow("confirm button on an incomplete number")
            << none << "ok 9 down ok" << "phone1" << "ADD" << u8("Введите номер полностью") << QString()
            << QStringList{"log:incorrect operator code:79|"} << QStringList{};
        QTest::newRow("new number deletes the stored one first")
            << storedUnverified << "ok right right ok 9161234567" << "phone1" << "CONFIRM" << QString() << QString()
            << QStringList{"log:switch to layout:ADD|phone1", "delete:p1",
                           "log:phone number entered:79161234567|", "log:switch to layout:CONFIRM|phone1"}
            << QStringList{};
        QTest::newRow("unverified stored phone orders with a code")
            << storedUnverified << "ok ok" << "phone1" << "CODE" << QString() << QString()
            << QStringList{"newCodeById:p1", "log:switch to layout:CODE|phone1"} << QStringList{"newCode:79161111111"};
        QTest::newRow("reject")
            << none << "ok 9161234567 ok 1234 ok reject" << "phone1" << "CODE" << QString()
            << u8("Неверный код подтверждения")
            << QStringList{"newCode:79161234567", "purchase:phone1|order|1234|79161234567|",
                           "log:code validation failed: 1234|"}
            << QStringList{};
        QTest::newRow("confirm goes to the order's target")
            << none << "ok 9161234567 ok 1234 ok accept" << "done" << "UNKNOWN" << QString() << QString()
            << QStringList{"purchase:phone1|order|1234|79161234567|", "log:phone confirmed: 79161234567|phone1",
                           "log:switch to screen|done"}
            << QStringList{};
        QTest::newRow("back chain")
            << none << "ok 9161234567 ok back" << "phone1" << "CONFIRM" << QString() << QString()
            << QStringList{"log:switch to layout:CODE|phone1", "log:switch to layout:CONFIRM|phone1"}
            << QStringList{"close"};
        QTest::newRow("back chain to the previous screen")
            << none << "ok 9161234567 ok back back back" << "info1" << "UNKNOWN" << QString() << QString()
            << QStringList{"log:switch to layout:CONFIRM|phone1", "log:switch to layout:ADD|phone1",
                           "log:switch to screen|info1"}
            << QStringList{"close"};
        QTest::newRow("back on the first screen closes")
            << none << "back" << QString() << "UNKNOWN" << QString() << QString() << QStringList{"close"}
            << QStringList{};
        QTest::newRow("second order within the countdown")
            << none << "ok 9161234567 ok back ok" << "phone1" << "CODE" << QString() << QString()
            << QStringList{"newCode:79161234567", "log:switch to layout:CONFIRM|phone1",
                           "log:switch to layout:CODE|phone1"}
            << QStringList{};
    }

    void flows()
    {
        QFETCH(QString, phones);
        QFETCH(QString, steps);
        QFETCH(QString, screen);
        QFETCH(QString, layout);
        QFETCH(QString, phoneMessage);
        QFETCH(QString, codeMessage);
        QFETCH(QStringList, trace);
        QFETCH(QStringList, absent);

        auto widget = shownWidget();
        QVERIFY(widget);
        MicrositeTrace recorded(widget.get());
        widget->setMicrositeData(microsite(), clientInfo(phones));
        run(widget.get(), steps);

        QCOMPARE(widget->currentScreenId(), screen);
        if (!screen.isEmpty())
            QCOMPARE(MicrositeWidget::phoneLayoutToString(widget->currentPhoneLayoutType()), layout);
        QCOMPARE(widget->phoneMessage(), phoneMessage);
        QCOMPARE(widget->codeMessage(), codeMessage);
        QString missing;
        QVERIFY2(recorded.containsInOrder(trace, &missing),
                 qPrintable(missing + QStringLiteral(" not in ") + recorded.lines.join(QStringLiteral("; "))));
        for (const QString &line : absent)
            QVERIFY2(!recorded.lines.contains(line), qPrintable(line));
        // No local number or code ever rides in a signal other than the
        // service's own requests and log events.
        if (trace.contains(QStringLiteral("newCode:79161234567")))
            QCOMPARE(recorded.lines.count(QStringLiteral("newCode:79161234567")), 1);
    }

    void inputsFollowTheLayout()
    {
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(microsite(), clientInfo(QStringLiteral(R"({"phones": []})")));
        auto *phone = widget->findChild<FormattedNumberEdit *>(QStringLiteral("phoneInput"));
        auto *code = widget->findChild<FormattedNumberEdit *>(QStringLiteral("codeInput"));
        QVERIFY(phone && code);
        QVERIFY(!phone->isVisible());
        run(widget.get(), QStringLiteral("ok"));
        QVERIFY(phone->isVisible() && !code->isVisible());
        QCOMPARE(QApplication::focusWidget(), phone);
        QCOMPARE(phone->geometry(), QRect(400, 200, 400, 40));
        // The number's line inside the field's height.
        QVERIFY(QFontMetrics(phone->font()).height() <= 40);
        QVERIFY(phone->font().pixelSize() >= 30);
        QCOMPARE(phone->font().weight(), QFont::Bold);
        run(widget.get(), QStringLiteral("9161234567"));
        QVERIFY(phone->isVisible() && !phone->isInputEnabled());
        QCOMPARE(phone->enteredText(), QStringLiteral("9161234567"));
        run(widget.get(), QStringLiteral("ok"));
        QVERIFY(!phone->isVisible() && code->isVisible());
        QCOMPARE(QApplication::focusWidget(), code);
        // "$apply" is out of reach until the code is complete.
        QCOMPARE(widget->activeButtonIds(), QStringList{QStringLiteral("newcode")});
        run(widget.get(), QStringLiteral("right 12"));
        QCOMPARE(widget->focusedButtonId(), QStringLiteral("newcode"));
        run(widget.get(), QStringLiteral("34"));
        QCOMPARE(widget->activeButtonIds(), (QStringList{QStringLiteral("newcode"), QStringLiteral("apply")}));
        QCOMPARE(widget->focusedButtonId(), QStringLiteral("apply"));
        run(widget.get(), QStringLiteral("del"));
        QCOMPARE(widget->focusedButtonId(), QStringLiteral("newcode"));
        QCOMPARE(widget->purchaseIntent().code, QStringLiteral("1234"));
    }

    void termsOpenHiddenAndPlain()
    {
        auto widget = shownWidget();
        QVERIFY(widget);
        MicrositeTrace recorded(widget.get());
        widget->setMicrositeData(microsite(),
                                 clientInfo(QStringLiteral(R"({"phones": [{"phone": "79161111111", "id": "p1"}]})")));
        run(widget.get(), QStringLiteral("ok"));
        OrvTextBrowserWindow *terms = widget->termsWindow();
        QCOMPARE(terms->objectName(), QStringLiteral("TermsWidget"));
        QVERIFY(!terms->isVisible());
        run(widget.get(), QStringLiteral("right ok"));
        QVERIFY(terms->isVisible());
        QVERIFY(recorded.lines.contains("terms:" + serverBase() + "/terms.txt"));
        QVERIFY(recorded.lines.contains(QStringLiteral("log:terms opened|")));
        const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\"><b>Условия</b>");
        widget->setTermsText(markup);
        QCOMPARE(terms->text(), markup);
        // A repaint keeps the focus in the open terms.
        widget->repaint();
        QVERIFY(terms->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == terms);
        run(widget.get(), QStringLiteral("back"));
        QVERIFY(!terms->isVisible());
        QVERIFY(recorded.lines.contains(QStringLiteral("log:terms closed|")));
        QCOMPARE(widget->currentPhoneLayoutType(), int(MicrositeWidget::CONFIRM));
        // Reopening with a text asks for nothing.
        recorded.lines.clear();
        run(widget.get(), QStringLiteral("ok"));
        QVERIFY(terms->isVisible());
        QVERIFY(!recorded.lines.join(QLatin1Char(' ')).contains(QStringLiteral("terms:")));
    }

    void countdown()
    {
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(microsite(), clientInfo(QStringLiteral(R"({"phones": []})")));
        run(widget.get(), QStringLiteral("ok 9161234567 ok"));
        QTimeLine *timeline = widget->codeRequestTimeline();
        QCOMPARE(timeline->state(), QTimeLine::Running);
        QCOMPARE(timeline->duration(), 60000);
        QCOMPARE(timeline->direction(), QTimeLine::Backward);
        QCOMPARE(timeline->updateInterval(), 1000);

        timeline->setPaused(true);
        timeline->setCurrentTime(40000);
        timeline->setPaused(false);
        QCOMPARE(widget->secondsToNewCodeRequest(), 40);
        widget->processTarget(QStringLiteral("$newcode"));
        const QString prefix = u8("Новый код можно получить через");
        QCOMPARE(widget->codeMessage(), prefix + u8(" 40 сек."));
        QTimer *messageTimer = widget->codeMessageTimer();
        QVERIFY(messageTimer->isActive());
        QCOMPARE(messageTimer->interval(), 5000);
        QVERIFY(messageTimer->isSingleShot());
        QVERIFY(QMetaObject::invokeMethod(widget.get(), "resetCodeInput"));
        QCOMPARE(widget->codeMessage(), QString());

        // 3 s left: the message stays until the countdown clears it.
        messageTimer->stop();
        timeline->setPaused(true);
        timeline->setCurrentTime(3000);
        timeline->setPaused(false);
        widget->processTarget(QStringLiteral("$newcode"));
        QCOMPARE(widget->codeMessage(), prefix + u8(" 3 сек."));
        QVERIFY(!messageTimer->isActive());
        widget->repaint();
        QCOMPARE(widget->codeMessage(), prefix + u8(" 3 сек."));
        timeline->stop();
        widget->repaint();
        QCOMPARE(widget->codeMessage(), QString());

        // Once the countdown is over, "$newcode" asks for a new code.
        QSignalSpy newCode(widget.get(), &MicrositeWidget::newCodeRequested);
        widget->processTarget(QStringLiteral("$newcode"));
        QCOMPARE(newCode.count(), 1);
        QCOMPARE(newCode.first().first().toString(), QStringLiteral("79161234567"));
        widget->processTarget(QStringLiteral("$newcode"));
        QCOMPARE(newCode.count(), 1);
    }

    void autoClose_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("idle");
        QTest::addColumn<bool>("closes");
        QTest::newRow("info at 30 s") << "" << 30 << false;
        QTest::newRow("info at 31 s") << "" << 31 << true;
        QTest::newRow("code at 31 s") << "ok 9161234567 ok" << 31 << false;
        QTest::newRow("code at 300 s") << "ok 9161234567 ok" << 300 << false;
        QTest::newRow("code at 301 s") << "ok 9161234567 ok" << 301 << true;
        QTest::newRow("confirm at 31 s") << "ok 9161234567" << 31 << true;
    }

    void autoClose()
    {
        QFETCH(QString, steps);
        QFETCH(int, idle);
        QFETCH(bool, closes);
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(microsite(), clientInfo(QStringLiteral(R"({"phones": []})")));
        run(widget.get(), steps);
        QVERIFY(widget->autoCloseTimer()->isActive());
        QCOMPARE(widget->autoCloseTimer()->interval(), 1000);
        QSignalSpy closed(widget.get(), &MicrositeWidget::closeRequested);
        inactivity = idle;
        QVERIFY(QMetaObject::invokeMethod(widget.get(), "checkAutoClose"));
        QCOMPARE(closed.count(), closes ? 1 : 0);
        widget->hide();
        QVERIFY(!widget->autoCloseTimer()->isActive());
    }
    void navigation_data()
    {
        QTest::addColumn<QList<QRect>>("buttons"); // the first one focused
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("focused"); // index, -1: the key is not accepted

        const QRect f(0, 0, 100, 100);
        QTest::newRow("right: nearest") << QList<QRect>{f, QRect(300, 0, 100, 100), QRect(150, 300, 100, 100)}
                                        << int(Qt::Key_Right) << 1;
        QTest::newRow("right: overlap beats a nearer one")
            << QList<QRect>{f, QRect(101, 0, 10, 10), QRect(50, 0, 100, 100)} << int(Qt::Key_Right) << 2;
        QTest::newRow("right: larger overlap first")
            << QList<QRect>{f, QRect(90, 0, 100, 100), QRect(50, 0, 100, 100)} << int(Qt::Key_Right) << 2;
        QTest::newRow("tie keeps the earlier")
            << QList<QRect>{QRect(0, 0, 101, 101), QRect(200, -150, 50, 100), QRect(200, 151, 50, 100)}
            << int(Qt::Key_Right) << 1;
        QTest::newRow("tie keeps the earlier, reversed")
            << QList<QRect>{QRect(0, 0, 101, 101), QRect(200, 151, 50, 100), QRect(200, -150, 50, 100)}
            << int(Qt::Key_Right) << 1;
        QTest::newRow("centre within the span: edge distance")
            << QList<QRect>{f, QRect(290, 300, 10, 10), QRect(300, -500, 50, 1000)} << int(Qt::Key_Right) << 2;
        QTest::newRow("down: centre within the span")
            << QList<QRect>{f, QRect(240, 130, 10, 10), QRect(40, 300, 200, 50)} << int(Qt::Key_Down) << 1;
        QTest::newRow("up") << QList<QRect>{QRect(0, 300, 100, 100), QRect(0, 0, 100, 100), QRect(0, 500, 100, 100)}
                            << int(Qt::Key_Up) << 1;
        QTest::newRow("left") << QList<QRect>{QRect(300, 0, 100, 100), QRect(600, 0, 100, 100), QRect(0, 0, 100, 100)}
                              << int(Qt::Key_Left) << 2;
        QTest::newRow("nothing to the left") << QList<QRect>{f, QRect(300, 0, 100, 100)} << int(Qt::Key_Left) << -1;
        QTest::newRow("too far away") << QList<QRect>{f, QRect(2000000, 0, 10, 10)} << int(Qt::Key_Right) << -1;
        QTest::newRow("huge geometry")
            << QList<QRect>{f, QRect(QPoint(-2000000000, -2000000000), QPoint(2000000000, 2000000000))}
            << int(Qt::Key_Right) << 1;
        QTest::newRow("alone") << QList<QRect>{f} << int(Qt::Key_Down) << -1;
    }

    void navigation()
    {
        QFETCH(QList<QRect>, buttons);
        QFETCH(int, arrow);
        QFETCH(int, focused);
        gstv::Microsite record;
        gstv::MicrositeScreen screen;
        screen.id = QStringLiteral("s");
        screen.type = gstv::MicrositeScreen::InfoScreen;
        screen.background = serverBase() + "/pix/info.png";
        for (int i = 0; i < buttons.size(); ++i) {
            gstv::ScreenButton button;
            button.id = QStringLiteral("b%1").arg(i);
            button.geometry = buttons.at(i);
            screen.buttons.append(button);
        }
        record.screens.append(screen);
        MicrositeHost host;
        host.resize(1280, 720);
        auto *widget = new MicrositeWidget(&host);
        widget->resize(1280, 720);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        widget->setMicrositeData(record);
        QCOMPARE(widget->focusedButtonId(), QStringLiteral("b0"));
        key(widget, arrow);
        QCOMPARE(widget->focusedButtonId(), QStringLiteral("b%1").arg(focused < 0 ? 0 : focused));
        QCOMPARE(host.passedKeys, focused < 0 ? QList<int>{arrow} : QList<int>{});
    }

    void keyOrder_data()
    {
        QTest::addColumn<QString>("controls"); // of the first screen, as JSON
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("screen"); // after the key; empty: closed
        QTest::addColumn<bool>("passedOn");

        const QString none = QStringLiteral("{}");
        QTest::newRow("F1 passes on") << none << int(Qt::Key_F1) << "info1" << true;
        QTest::newRow("F11 closes") << none << int(Qt::Key_F11) << QString() << false;
        QTest::newRow("0x0100FFFF closes") << none << 0x0100FFFF << QString() << false;
        QTest::newRow("0x0101000E closes") << none << 0x0101000E << QString() << false;
        QTest::newRow("back closes the first screen") << none << 0x0101000C << QString() << false;
        QTest::newRow("a back control beats the back key") << R"({"back": "done"})" << 0x0101000C << "done" << false;
        QTest::newRow("unused arrow reaches the controls") << R"({"left": "done"})" << int(Qt::Key_Left) << "done" << false;
        QTest::newRow("unused arrow passes on") << none << int(Qt::Key_Left) << "info1" << true;
        QTest::newRow("digit control") << R"({"1": "$close"})" << int(Qt::Key_1) << QString() << false;
        QTest::newRow("digit swallowed") << none << int(Qt::Key_2) << "info1" << false;
        QTest::newRow("delete control") << R"({"delete": "done"})" << int(Qt::Key_Backspace) << "done" << false;
        QTest::newRow("channel up swallowed") << none << 0x01010006 << "info1" << false;
        QTest::newRow("channel down swallowed") << none << 0x01010007 << "info1" << false;
        QTest::newRow("unknown command, digit swallowed") << R"({"4": "$nothing"})" << int(Qt::Key_4) << "info1" << false;
        QTest::newRow("target naming no screen") << R"({"right": "nowhere"})" << int(Qt::Key_Right) << "info1" << true;
        QTest::newRow("OK follows the focused button") << R"({"ok": "done"})" << int(Qt::Key_Return) << "phone1" << false;
    }

    void keyOrder()
    {
        QFETCH(QString, controls);
        QFETCH(int, code);
        QFETCH(QString, screen);
        QFETCH(bool, passedOn);
        gstv::Microsite record = microsite();
        record.screens[0].controls = QJsonDocument::fromJson(controls.toUtf8()).toVariant().toMap();
        MicrositeHost host;
        host.resize(1280, 720);
        auto *widget = new MicrositeWidget(&host);
        widget->resize(1280, 720);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QSignalSpy closed(widget, &MicrositeWidget::closeRequested);
        widget->setMicrositeData(record);
        key(widget, code);
        if (screen.isEmpty())
            QCOMPARE(closed.count(), 1);
        else
            QCOMPARE(widget->currentScreenId(), screen);
        QCOMPARE(host.passedKeys.contains(code), passedOn);
    }

    void targets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("signal"); // one recorded line, or empty for none but logs

        QTest::newRow("screen id") << "done" << true << "done" << "UNKNOWN" << "log:switch to screen|done";
        QTest::newRow("current screen") << "phone1" << false << "phone1" << "CONFIRM" << "";
        QTest::newRow("no such screen") << "nowhere" << false << "phone1" << "CONFIRM" << "";
        QTest::newRow("empty") << "" << false << "phone1" << "CONFIRM" << "";
        QTest::newRow("terms") << "terms" << true << "phone1" << "CONFIRM" << "log:terms opened|";
        QTest::newRow("select") << "select" << true << "phone1" << "ADD" << "log:switch to layout:ADD|phone1";
        QTest::newRow("delete") << "delete" << true << "phone1" << "CONFIRM" << "";
        QTest::newRow("$terms") << "$terms" << true << "phone1" << "CONFIRM" << "";
        QTest::newRow("$delete_choosed") << "$delete_choosed" << true << "phone1" << "CONFIRM" << "";
        QTest::newRow("$back") << "$back" << true << "info1" << "UNKNOWN" << "log:switch to screen|info1";
        QTest::newRow("$close") << "$close" << true << "phone1" << "CONFIRM" << "close";
        QTest::newRow("$newcode") << "$newcode" << true << "phone1" << "CONFIRM" << "newCodeById:p1";
        QTest::newRow("$add") << "$add" << true << "phone1" << "ADD" << "log:switch to layout:ADD|phone1";
        QTest::newRow("$apply") << "$apply" << true << "phone1" << "CONFIRM" << "purchase:|||79161111111|p1";
        QTest::newRow("$confirm_phone") << "$confirm_phone" << true << "phone1" << "CONFIRM" << "delete:p1";
        QTest::newRow("unknown command") << "$nothing" << false << "phone1" << "CONFIRM" << "";
    }

    void targets()
    {
        QFETCH(QString, target);
        QFETCH(bool, handled);
        QFETCH(QString, screen);
        QFETCH(QString, layout);
        QFETCH(QString, signal);
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(microsite(),
                                 clientInfo(QStringLiteral(R"({"phones": [{"phone": "79161111111", "id": "p1"}]})")));
        run(widget.get(), QStringLiteral("ok"));
        MicrositeTrace recorded(widget.get());
        QCOMPARE(widget->processTarget(target), handled);
        QCOMPARE(widget->currentScreenId(), screen);
        QCOMPARE(MicrositeWidget::phoneLayoutToString(widget->currentPhoneLayoutType()), layout);
        if (signal.isEmpty())
            for (const QString &line : recorded.lines)
                QVERIFY2(line.startsWith(QLatin1String("log:")), qPrintable(line));
        else
            QVERIFY2(recorded.lines.contains(signal), qPrintable(recorded.lines.join(QStringLiteral("; "))));
    }
    // What the widget itself paints, one token per step: pictures by what
    // they show, frames by colour, texts with their pen; consecutive text
    // items joined by "/".
    QStringList paintTokens(MicrositeWidget *widget)
    {
        PaintRecorder recorder(widget->size());
        widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        const gstv::Microsite record = widget->micrositeData();
        QMap<QString, QString> pictureNames;
        auto addButtons = [&](const QVector<gstv::ScreenButton> &buttons) {
            for (const gstv::ScreenButton &b : buttons)
                pictureNames.insert(QStringLiteral("%1,%2").arg(b.geometry.left()).arg(b.geometry.top()),
                                    "button:" + b.id);
        };
        for (const gstv::MicrositeScreen &screen : record.screens)
            if (screen.id == widget->currentScreenId())
                addButtons(screen.buttons);
        const gstv::MicrositePhoneLayout &phone = record.phoneLayout;
        for (const gstv::PhoneScreenLayout *layout : {&phone.newScreen, &phone.confirmScreen, &phone.codeScreen})
            addButtons(layout->buttons);
        pictureNames.insert(QStringLiteral("%1,%2").arg(phone.codeScreen.helpsGeometry.left())
                                .arg(phone.codeScreen.helpsGeometry.top()),
                            QStringLiteral("help"));
        const QRect e = phone.phoneInput.geometry;
        const QSize phoneIcon = QPixmap(QStringLiteral(":/style/pix/getshoptv/phone_icon.png")).size();
        const QSize successIcon = QPixmap(QStringLiteral(":/style/pix/getshoptv/success_icon.png")).size();
        const QSize agreeIcon = QPixmap(QStringLiteral(":/style/pix/getshoptv/agree_icon.png")).size();
        pictureNames.insert(QStringLiteral("%1,%2").arg(e.left() + int(-1.5 * phoneIcon.width()))
                                .arg(e.top() + (e.height() - phoneIcon.height()) / 2),
                            QStringLiteral("phoneIcon"));
        pictureNames.insert(QStringLiteral("%1,%2").arg(e.right() + int(0.5 * successIcon.width()))
                                .arg(e.top() + (e.height() - successIcon.height()) / 2),
                            QStringLiteral("successIcon"));
        pictureNames.insert(QStringLiteral("%1,%2").arg(int(e.left() - 1.5 * agreeIcon.width())).arg(e.bottom() + 16),
                            QStringLiteral("agreeIcon"));
        const QColor highlight = widget->palette().color(QPalette::Highlight);

        QStringList tokens;
        bool lastWasText = false;
        for (const PaintCommand &c : recorder.commands()) {
            QString token;
            if (c.kind == PaintCommand::Text) {
                const QString pen = c.pen == QColor(Qt::white) ? QStringLiteral("white")
                                    : c.pen == QColor(Qt::red) ? QStringLiteral("red")
                                                               : QStringLiteral("default");
                if (lastWasText && tokens.last().startsWith("text(" + pen + "):")) {
                    tokens.last() += "/" + c.text;
                    continue;
                }
                tokens << "text(" + pen + "):" + c.text;
                lastWasText = true;
                continue;
            }
            lastWasText = false;
            if (c.kind == PaintCommand::Picture) {
                if (c.rect == QRectF(widget->rect()))
                    token = QStringLiteral("background");
                else
                    token = pictureNames.value(QStringLiteral("%1,%2").arg(c.rect.left()).arg(c.rect.top()),
                                               QStringLiteral("picture@%1,%2").arg(c.rect.left()).arg(c.rect.top()));
            } else if (c.brush == QColor(0, 0, 0, 104) && c.rect == QRectF(widget->rect())) {
                token = QStringLiteral("dim");
            } else {
                token = c.pen == QColor(Qt::red) ? QStringLiteral("frame(red)")
                        : c.pen == highlight    ? QStringLiteral("frame(highlight)")
                                                : QStringLiteral("shape");
            }
            tokens << token;
        }
        return tokens;
    }

    void paintOrder_data()
    {
        QTest::addColumn<QString>("phones");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("tokens");

        const QString none = QStringLiteral(R"({"phones": []})");
        QTest::newRow("info") << none << "" << QStringList{"background", "button:next"};
        QTest::newRow("ADD") << none << "ok"
                             << QStringList{"background", "text(default):" + u8("Введите номер телефона"),
                                            "frame(highlight)", "phoneIcon", "button:confirmPhone"};
        QTest::newRow("ADD with a message")
            << none << "ok 916 $confirm_phone"
            << QStringList{"background", "text(default):" + u8("Введите номер телефона"), "frame(red)", "phoneIcon",
                           "text(red):" + u8("Введите номер полностью"), "button:confirmPhone"};
        QTest::newRow("CONFIRM") << none << "ok 9161234567"
                                 << QStringList{"background",
                                                "text(default):" + u8("Проверьте номер"),
                                                "phoneIcon",
                                                "successIcon",
                                                "text(white):" + u8("Я согласен(-на) с условиями/предоставления услуги"),
                                                "agreeIcon",
                                                "button:order",
                                                "button:terms",
                                                "button:change"};
        QTest::newRow("CODE while counting")
            << none << "ok 9161234567 ok"
            << QStringList{"background",
                           "text(default):" + u8("Введите код"),
                           "frame(highlight)",
                           "text(white):" + u8("Чтобы завершить подтверждение номера,/введите 4-значный код активации"),
                           "help",
                           "button:newcode",
                           "text(white):" + u8(" - 60 сек.")};
        QTest::newRow("CODE with the countdown message")
            << none << "ok 9161234567 ok $newcode"
            << QStringList{"background", "text(default):" + u8("Введите код"), "frame(red)",
                           "text(red):" + u8("Новый код можно получить через 60 сек."), "help", "button:newcode",
                           "text(white):" + u8(" - 60 сек.")};
        QTest::newRow("CODE complete")
            << none << "ok 9161234567 ok 1234"
            << QStringList{"background",
                           "text(default):" + u8("Введите код"),
                           "frame(highlight)",
                           "text(white):" + u8("Чтобы завершить подтверждение номера,/введите 4-значный код активации"),
                           "help",
                           "button:newcode",
                           "text(white):" + u8(" - 60 сек."),
                           "button:apply"};
    }

    void paintOrder()
    {
        QFETCH(QString, phones);
        QFETCH(QString, steps);
        QFETCH(QStringList, tokens);
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(microsite(), clientInfo(phones));
        run(widget.get(), steps);
        // The countdown set to its start; it moves only on its next tick.
        if (widget->codeRequestTimeline()->state() == QTimeLine::Running) {
            widget->codeRequestTimeline()->setPaused(true);
            widget->codeRequestTimeline()->setCurrentTime(60000);
            widget->codeRequestTimeline()->setPaused(false);
        }
        QCOMPARE(paintTokens(widget.get()), tokens);
    }

    void countdownEnds()
    {
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(microsite(), clientInfo(QStringLiteral(R"({"phones": []})")));
        run(widget.get(), QStringLiteral("ok 9161234567 ok"));
        QTimeLine *timeline = widget->codeRequestTimeline();
        timeline->setPaused(true);
        timeline->setCurrentTime(3000);
        timeline->setPaused(false);
        run(widget.get(), QStringLiteral("$newcode"));
        QStringList tokens = paintTokens(widget.get());
        QVERIFY(tokens.contains(QStringLiteral("frame(red)")));
        QVERIFY(tokens.contains("text(red):" + u8("Новый код можно получить через 3 сек.")));
        QVERIFY(tokens.contains("text(white):" + u8(" - 3 сек.")));
        timeline->stop();
        tokens = paintTokens(widget.get());
        QVERIFY(tokens.contains(QStringLiteral("frame(highlight)")));
        QVERIFY(!tokens.join(QLatin1Char(' ')).contains(u8("сек.")));
        QCOMPARE(tokens.last(), QStringLiteral("button:newcode"));
    }

    void dimOverlayWithoutBackground()
    {
        gstv::Microsite record = microsite();
        record.screens[1].background.clear();
        auto widget = shownWidget();
        QVERIFY(widget);
        widget->setMicrositeData(record);
        run(widget.get(), QStringLiteral("ok"));
        QCOMPARE(paintTokens(widget.get()), QStringList{QStringLiteral("dim")});
        QVERIFY(!widget->findChild<FormattedNumberEdit *>(QStringLiteral("phoneInput"))->isVisible());
        QVERIFY(!widget->findChild<FormattedNumberEdit *>(QStringLiteral("codeInput"))->isVisible());
    }

    void inputFieldLayout()
    {
        gstv::Microsite record = microsite();
        record.phoneLayout.phoneInput.geometry = QRect(10, 10, 0, 40);
        record.phoneLayout.codeInput.geometry = QRect(10, 10, 100, 1);
        MicrositeWidget widget;
        widget.setMicrositeData(record);
        auto *phone = widget.findChild<FormattedNumberEdit *>(QStringLiteral("phoneInput"));
        auto *code = widget.findChild<FormattedNumberEdit *>(QStringLiteral("codeInput"));
        QCOMPARE(phone->format(), QStringLiteral("+7 (___) ___-__-__"));
        QVERIFY(phone->isHidden());
        QCOMPARE(code->font().pixelSize(), 1);
        record.fontSize = 100000;
        widget.setMicrositeData(record);
        QCOMPARE(widget.font().pixelSize(), 200);
    }

    void numberStaysInsideItsField_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QSize>("field");
        QTest::newRow("phone 1280x720") << QStringLiteral("+7 (___) ___-__-__") << QSize(480, 56);
        QTest::newRow("phone 720x576") << QStringLiteral("+7 (___) ___-__-__") << QSize(270, 31);
        QTest::newRow("code 1280x720") << QStringLiteral("____") << QSize(200, 56);
        QTest::newRow("code 720x576") << QStringLiteral("____") << QSize(112, 31);
    }

    // Whatever font the field had before, the whole number, every place
    // filled, fits inside the field's box and still fills most of its height.
    void numberStaysInsideItsField()
    {
        QFETCH(QString, mask);
        QFETCH(QSize, field);
        gstv::Microsite record = microsite();
        record.phoneLayout.phoneInput.mask = mask;
        record.phoneLayout.phoneInput.geometry = QRect(QPoint(100, 100), field);
        MicrositeWidget widget;
        auto *phone = widget.findChild<FormattedNumberEdit *>(QStringLiteral("phoneInput"));
        QFont styled = phone->font();
        styled.setPixelSize(28);
        phone->setFont(styled);
        widget.setMicrositeData(record);
        QString filled = mask;
        filled.replace(QLatin1Char('_'), QLatin1Char('9'));
        const QFontMetrics metrics(phone->font());
        QVERIFY2(metrics.horizontalAdvance(filled) <= phone->width(),
                 qPrintable(QStringLiteral("%1 px wide in %2").arg(metrics.horizontalAdvance(filled)).arg(phone->width())));
        QVERIFY(metrics.height() <= phone->height());
        QVERIFY(metrics.height() * 2 >= phone->height());
    }

    // The terms' own margins, grown to the safe area of the screen.
    void termsHelpPicture_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QPoint>("help");
        QTest::newRow("1280x720") << QSize(1280, 720) << QMargins(64, 40, 64, 40) << QPoint(64, 650);
        QTest::newRow("720x576") << QSize(720, 576) << QMargins(40, 40, 36, 40) << QPoint(40, 506);
    }

    void termsHelpPicture()
    {
        QFETCH(QSize, screen);
        QFETCH(QMargins, margins);
        QFETCH(QPoint, help);
        MicrositeWidget widget;
        widget.resize(screen);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto *label = widget.termsWindow()->findChild<QLabel *>();
        QVERIFY(label);
        QVERIFY(!label->pixmap().isNull());
        QCOMPARE(label->pos(), help);
        QCOMPARE(widget.termsWindow()->geometry(), QRect(QPoint(0, 0), screen));
        QCOMPARE(widget.termsWindow()->contentsMargins(), margins);
        QCOMPARE(widget.termsWindow()->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void sharedPictureRequestedOnce()
    {
        OrvTestHttpServer::Reply held;
        held.mode = OrvTestHttpServer::Hold;
        server->setReply(QStringLiteral("/pix/shared.png"), held);
        gstv::Microsite record = microsite();
        const QString shared = serverBase() + "/pix/shared.png";
        gstv::ScreenButton second = record.screens[0].buttons[0];
        second.id = QStringLiteral("second");
        second.geometry.moveLeft(800);
        record.screens[0].buttons.append(second);
        for (gstv::ScreenButton &b : record.screens[0].buttons)
            b.blurImage = b.focusImage = shared;
        auto widget = shownWidget();
        QVERIFY(widget);
        QSignalSpy requested(server.get(), &OrvTestHttpServer::requestReceived);
        widget->setMicrositeData(record);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(paintTokens(widget.get()), QStringList{QStringLiteral("background")});
        QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 1, 10000);
        widget->repaint();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().toString(), QStringLiteral("/pix/shared.png"));
        storage->abortPendingRequests();
    }

    void failedPicture()
    {
        gstv::Microsite record = microsite();
        const QString missing = serverBase() + "/pix/missing.png";
        record.screens[0].background = missing;
        auto widget = shownWidget();
        QVERIFY(widget);
        QSignalSpy failed(widget.get(), &MicrositeWidget::criticalErrorOccured);
        widget->setMicrositeData(record);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QCOMPARE(failed.first().first().toString(), "failed to load image: " + missing);
        QCOMPARE(paintTokens(widget.get()), QStringList{QStringLiteral("dim")});
    }
};

QTEST_MAIN(tst_MicrositeWidget)
#include "tst_micrositewidget.moc"
