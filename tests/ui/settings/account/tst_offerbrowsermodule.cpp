// The offer browser over the platform simulator's offer texts, answered
// with keys through the window system.

#include "settings/account/offerbrowsermodule.h"

#include "infrastructure/helpers/orvfastimage.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvtextbrowser.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include "accountscreenrig.h"
#include "windowkeys.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const int OfferBackKey = 0x0101000C;
const QString OfferLoading = QStringLiteral("OFFER_TEXT_LOADING");

QString offerTextFor(const QString &offerId)
{
    return QStringLiteral("Публичная оферта %1: terms of the service").arg(offerId);
}

// One use of the browser as the shell makes it: the callback set, the
// module activated, the offer loaded; the exit deactivates it.
class OfferUse
{
public:
    OfferUse(Zu::OfferBrowserModule *browser, AccountScreen *screen) : module(browser), exits(browser, &OrvApplicationModule::exit)
    {
        QObject::connect(browser, &OrvApplicationModule::exit, browser, &OrvApplicationModule::deactivate);
        module->setCallbackForResult(OrvCallback(&receiver, "onAnswer"));
        screen->activate();
    }
    OrvButtonBox *box() const { return module->window()->buttonBox(0); }

    Zu::OfferBrowserModule *module;
    AccountResultReceiver receiver;
    QSignalSpy exits;
};

} // namespace

class tst_OfferBrowserModule : public QObject
{
    Q_OBJECT

    AccountScreenPlatform world;
    std::unique_ptr<Zu::OfferBrowserModule> module;
    std::unique_ptr<AccountScreen> screen;

    Zu::OfferBrowserModule *browser() const { return module.get(); }
    OrvTextBrowserWindow *window() const { return module->window(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(world.start());
        world.sim().setHandler(QStringLiteral("Offer/getText"), [](const SdpSimulator::Request &request) {
            SdpSimulator::Response response;
            const QString id = request.item(QStringLiteral("offerId"));
            if (id == QLatin1String("missing")) {
                response.body = SdpSimulator::errorAnswer(404, QStringLiteral("Оферта не найдена"));
                return response;
            }
            const QString text = id == QLatin1String("markup") ? QStringLiteral("<b>Bold</b><img src=\"http://example.invalid/x.png\">")
                                                               : offerTextFor(id);
            response.body = SdpSimulator::rowsAnswer("<row><text>" + text.toHtmlEscaped().toUtf8() + "</text></row>");
            return response;
        });
    }

    void init()
    {
        module.reset(new Zu::OfferBrowserModule);
        screen.reset(new AccountScreen(module.get()));
        QVERIFY(screen->show());
    }

    void cleanup()
    {
        world.sim().setAnswerDelay(0);
        QVERIFY(world.settle());
        screen.reset();
        module.reset();
    }

    void view()
    {
        QVERIFY(browser()->blackoutEnabled());
        QVERIFY(window()->windowFlags() & Qt::SubWindow);
        OrvButtonBox *box = window()->buttonBox(0);
        QCOMPARE(box->objectName(), QStringLiteral("OfferBrowser_ButtonBox"));
        QCOMPARE(box->buttonCount(), 2);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::ACCEPT), 0);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::CANCEL), 1);
        QCOMPARE(window()->size(), isHD() ? QSize(1000, 600) : QSize(600, 450));
        QCOMPARE(window()->property("custom_alignment").toInt(), int(Qt::AlignCenter));
    }

    void answers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("rightPresses");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ACCEPT") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("CANCEL") << int(Qt::Key_Return) << 1 << false;
        QTest::newRow("Back") << OfferBackKey << 0 << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << false;
    }
    // Exactly one answer, then the exit; the next use starts empty.
    void answers()
    {
        QFETCH(int, key);
        QFETCH(int, rightPresses);
        QFETCH(bool, accepted);
        OfferUse use(browser(), screen.get());
        browser()->loadTextForOfferId(QStringLiteral("offer-1"));
        QTRY_COMPARE(window()->text(), offerTextFor(QStringLiteral("offer-1")));
        QTRY_VERIFY(use.box()->hasFocus());
        QCOMPARE(use.box()->currentButton(), int(OrvZuStandardButtons::ACCEPT));
        for (int i = 0; i < rightPresses; ++i)
            WindowKeys::press(window(), Qt::Key_Right);
        WindowKeys::press(window(), key);
        QCOMPARE(use.receiver.answers, QList<bool>{accepted});
        QCOMPARE(use.exits.size(), 1);
        // A second press reaches nobody.
        browser()->onButtonPressed(OrvZuStandardButtons::ACCEPT);
        QCOMPARE(use.receiver.answers.size(), 1);
        QCOMPARE(use.exits.size(), 1);
        QCOMPARE(window()->text(), QString());
        const QList<SdpSimulator::Request> sent = world.sim().requestsFor(QStringLiteral("Offer/getText"));
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().item(QStringLiteral("offerId")), QStringLiteral("offer-1"));
    }

    // ACCEPT counts only once the offer is shown: not while it loads, not
    // after a failed load, which shows the platform's text instead.
    void acceptOnlyWhenShown()
    {
        OfferUse use(browser(), screen.get());
        world.sim().setAnswerDelay(200);
        browser()->loadTextForOfferId(QStringLiteral("missing"));
        QCOMPARE(window()->text(), OfferLoading);
        QVERIFY(!use.box()->isButtonEnabled(OrvZuStandardButtons::ACCEPT));
        browser()->onButtonPressed(OrvZuStandardButtons::ACCEPT);
        QVERIFY(use.receiver.answers.isEmpty());
        QTRY_COMPARE(window()->text(), QStringLiteral("Оферта не найдена"));
        QVERIFY(!use.box()->isButtonEnabled(OrvZuStandardButtons::ACCEPT));
        browser()->onButtonPressed(OrvZuStandardButtons::ACCEPT);
        QVERIFY(use.receiver.answers.isEmpty());
        QTRY_VERIFY(use.box()->hasFocus());
        QCOMPARE(use.box()->currentButton(), int(OrvZuStandardButtons::CANCEL));
        WindowKeys::press(window(), Qt::Key_Return);
        QCOMPARE(use.receiver.answers, QList<bool>{false});
        QCOMPARE(use.exits.size(), 1);
    }

    // A second offer asked for before the first arrived: the first one's
    // answer never reaches the window, and what is accepted is the second.
    void supersededLoadDropped()
    {
        OfferUse use(browser(), screen.get());
        QStringList seenAtSecondRequest;
        connect(&world.sim(), &SdpSimulator::requestReceived, browser(), [&](const SdpSimulator::Request &request) {
            if (request.item(QStringLiteral("offerId")) == QLatin1String("offer-2"))
                seenAtSecondRequest << window()->text()
                                    << QString::number(use.box()->isButtonEnabled(OrvZuStandardButtons::ACCEPT));
        });
        browser()->loadTextForOfferId(QStringLiteral("offer-1"));
        browser()->loadTextForOfferId(QStringLiteral("offer-2"));
        QTRY_COMPARE(window()->text(), offerTextFor(QStringLiteral("offer-2")));
        QCOMPARE(seenAtSecondRequest, (QStringList{OfferLoading, QStringLiteral("0")}));
        QVERIFY(world.settle());
        QCOMPARE(window()->text(), offerTextFor(QStringLiteral("offer-2")));
        QTRY_VERIFY(use.box()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        QCOMPARE(use.receiver.answers, QList<bool>{true});
    }

    // Answered while the text loads: the late text reaches nothing, and
    // the next use shows its own offer.
    void lateAnswerAfterTheUse()
    {
        {
            OfferUse use(browser(), screen.get());
            world.sim().setAnswerDelay(200);
            browser()->loadTextForOfferId(QStringLiteral("offer-1"));
            QTRY_VERIFY(use.box()->hasFocus());
            WindowKeys::press(window(), OfferBackKey);
            QCOMPARE(use.receiver.answers, QList<bool>{false});
            QVERIFY(world.settle());
            QCOMPARE(window()->text(), QString());
        }
        world.sim().setAnswerDelay(0);
        OfferUse next(browser(), screen.get());
        browser()->loadTextForOfferId(QStringLiteral("offer-3"));
        QCOMPARE(window()->text(), OfferLoading);
        QTRY_COMPARE(window()->text(), offerTextFor(QStringLiteral("offer-3")));
        QVERIFY(next.receiver.answers.isEmpty());
    }

    // Markup in an offer is shown as it is: no rich text, no pictures
    // fetched from anywhere.
    void markupShownAsText()
    {
        OfferUse use(browser(), screen.get());
        browser()->loadTextForOfferId(QStringLiteral("markup"));
        const QString markup = QStringLiteral("<b>Bold</b><img src=\"http://example.invalid/x.png\">");
        QTRY_COMPARE(window()->text(), markup);
        QCOMPARE(window()->textBrowser()->text(), markup);
    }
};

QTEST_MAIN(tst_OfferBrowserModule)
#include "tst_offerbrowsermodule.moc"
