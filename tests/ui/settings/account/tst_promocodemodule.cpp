// The promo-code screen on the platform simulator, driven by keys through
// the window system: entry, check, activation, the pages of their answers
// and where the details button leads.

#include "settings/account/promocodemodule.h"
#include "settings/account/promocodeservice.h"
#include "settings/account/promocodewindow.h"

#include "app/core/applicationservices.h"
#include "core/orvapplication.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchasemodule.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/orvzustandardbuttons.h"

#include "accountscreenrig.h"
#include "paintrecorder.h"
#include "windowkeys.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

const QString PromoCode = QStringLiteral("ABCDE12345");
const int PromoBackKey = 0x0101000C;

class PromoServices : public Zu::ApplicationServices
{
public:
    Zu::PromoCodes::Presentation::PromoCodeService *service = nullptr;
    Zu::PromoCodes::Presentation::PromoCodeService *promoCodeService() const override { return service; }
};

QByteArray promoAnswer(int id, const QString &name, int days, const QByteArray &discriminator)
{
    return SdpSimulator::rowsAnswer("<row><objectId>" + QByteArray::number(id) + "</objectId><objectName>"
                                    + name.toHtmlEscaped().toUtf8() + "</objectName><promoPeriodDay>"
                                    + QByteArray::number(days) + "</promoPeriodDay><discriminator>" + discriminator
                                    + "</discriminator></row>");
}

} // namespace

class tst_PromoCodeModule : public QObject
{
    Q_OBJECT

    AccountScreenPlatform world;
    std::unique_ptr<Sdp::PurchaseModule> purchases;
    std::unique_ptr<Zu::PromoCodes::Presentation::PromoCodeService> service;
    PromoServices services;
    std::unique_ptr<Zu::PromoCodeModule> module;
    std::unique_ptr<AccountScreen> screen;

    Zu::PromoCodeWindow *window() const { return module->window(); }
    OrvButtonBox *buttons() const { return module->window()->buttonBox(); }
    int requests(const char *name) { return int(world.sim().requestsFor(QLatin1String(name)).size()); }

    // The code typed as the remote's keys send it.
    bool enterCode(const QString &code)
    {
        screen->activate();
        if (!QTest::qWaitFor([this] { return window()->codeEdit()->hasFocus(); }, 5000))
            return false;
        WindowKeys::type(window(), code);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(world.start());
        purchases.reset(new Sdp::PurchaseModule(world.platform->client->gateway()));
        service.reset(new Zu::PromoCodes::Presentation::PromoCodeService(world.platform->services(), purchases.get()));
        services.service = service.get();
        Zu::ApplicationServices::setInstance(&services);
        world.sim().setAnswer(QStringLiteral("PromoCodeGroup/useCode"), SdpSimulator::okAnswer({}));
    }

    void cleanupTestCase()
    {
        Zu::ApplicationServices::setInstance(nullptr);
        service.reset();
        purchases.reset();
    }

    void init()
    {
        module.reset(new Zu::PromoCodeModule);
        screen.reset(new AccountScreen(module.get()));
        QVERIFY(screen->show());
        world.sim().clearRequests();
    }

    void cleanup()
    {
        world.sim().setAnswerDelay(0);
        QVERIFY(world.settle());
        screen.reset();
        module.reset();
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }

    // Nine characters keep ACTIVATE off; the tenth turns it on and takes
    // the focus there; Up goes back to the code.
    void codeEntry()
    {
        QVERIFY(enterCode(PromoCode.left(9)));
        QCOMPARE(window()->mode(), Zu::PromoCodeWindow::EntryMode);
        QCOMPARE(window()->header(), QStringLiteral("PROMO_CODE_ACTIVATION"));
        QCOMPARE(window()->text(), QStringLiteral("PROMO_CODE_ENTER"));
        QCOMPARE(buttons()->buttonCount(), 1);
        QVERIFY(!buttons()->isButtonEnabled(OrvZuStandardButtons::ACTIVATE));
        QVERIFY(window()->codeEdit()->hasFocus());
        // OK on the disabled button sends nothing.
        WindowKeys::press(window(), Qt::Key_Down);
        WindowKeys::press(window(), Qt::Key_Return);
        WindowKeys::press(window(), Qt::Key_Up);
        QTRY_VERIFY(window()->codeEdit()->hasFocus());
        WindowKeys::type(window(), PromoCode.right(1));
        QCOMPARE(window()->code(), PromoCode);
        QVERIFY(buttons()->isButtonEnabled(OrvZuStandardButtons::ACTIVATE));
        QTRY_VERIFY(buttons()->hasFocus());
        // An eleventh character is not taken.
        WindowKeys::press(window(), Qt::Key_Up);
        QTRY_VERIFY(window()->codeEdit()->hasFocus());
        WindowKeys::type(window(), QStringLiteral("Z"));
        QCOMPARE(window()->code(), PromoCode);
        QCOMPARE(requests("PromoCodeGroup/checkCode"), 0);
    }

    void flow_data()
    {
        QTest::addColumn<QByteArray>("discriminator");
        QTest::addColumn<int>("objectId");
        QTest::addColumn<QString>("typeWord");
        QTest::addColumn<int>("detailsButton");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("stateReloads");
        QTest::addColumn<int>("recordReloads");
        const int viewNow = OrvZuStandardButtons::VIEW_NOW;
        const int details = OrvZuStandardButtons::DETAILS;
        QTest::newRow("movie") << QByteArray("VideoMovie") << 501 << "MOVIE" << viewNow << "linkTo?movieId=501" << 0 << 1;
        QTest::newRow("season") << QByteArray("ContentBundle") << 77 << "SEASON" << viewNow << "linkTo?seasonId=77" << 0 << 1;
        // The sample matrix: service 12 is a VOD subscription, 13 a karaoke one.
        QTest::newRow("VOD subscription")
            << QByteArray("VODABONEMENT") << 12 << "SERVICE" << viewNow
            << "linkTo?dst=MovieSubscription&genreId=" + OrvSDPVodModule::AllCategoryID + "12" << 1 << 0;
        QTest::newRow("karaoke subscription")
            << QByteArray("KARAOKEABONEMENT") << 13 << "SERVICE" << details << "openModule?name=Karaoke" << 1 << 0;
        QTest::newRow("channel package")
            << QByteArray("ChannelPackage") << 1 << "SERVICE" << details << "linkTo?serviceId=1&details=0" << 1 << 0;
        QTest::newRow("unknown object") << QByteArray("Form") << 9 << "" << details << "" << 0 << 0;
    }
    // Check, activation, the details button: each request with the busy
    // indicator on until its end, the account data refreshed after the
    // activation, the screen left before the link is asked for.
    void flow()
    {
        QFETCH(QByteArray, discriminator);
        QFETCH(int, objectId);
        QFETCH(QString, typeWord);
        QFETCH(int, detailsButton);
        QFETCH(QString, link);
        QFETCH(int, stateReloads);
        QFETCH(int, recordReloads);
        world.sim().setAnswer(QStringLiteral("PromoCodeGroup/checkCode"),
                              promoAnswer(objectId, QStringLiteral("Ёлки & «Друзья»"), 30, discriminator));
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        QSignalSpy exits(module.get(), &OrvApplicationModule::exit);
        QStringList actions;
        connect(module.get(), &OrvApplicationModule::requestAction, this,
                [&](const QString &action) { actions << QString::number(exits.size()) + QLatin1Char(' ') + action; });

        QVERIFY(enterCode(PromoCode));
        QTRY_VERIFY(buttons()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        QCOMPARE(busy.size(), 1);
        QTRY_COMPARE(window()->mode(), Zu::PromoCodeWindow::InfoMode);
        QCOMPARE(busy.size(), 2);
        const QString duration = durationToText(30 * 86400, QLocale::LongFormat, Nominative);
        QCOMPARE(window()->text(), QStringLiteral("PROMO_CODE_INFO_%1_%2_%3").arg(typeWord, QStringLiteral("Ёлки & «Друзья»"), duration));
        QCOMPARE(window()->header(), QStringLiteral("PROMO_CODE_ACTIVATION"));
        QCOMPARE(buttons()->buttonCaptions().size(), 2);
        QCOMPARE(buttons()->indexOfButton(OrvZuStandardButtons::CONTINUE), 0);
        QCOMPARE(buttons()->indexOfButton(OrvZuStandardButtons::CANCEL), 1);
        QVERIFY(!window()->codeEdit()->isVisible());
        const QList<SdpSimulator::Request> checks = world.sim().requestsFor(QStringLiteral("PromoCodeGroup/checkCode"));
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first().item(QStringLiteral("promocode")), PromoCode);

        world.sim().clearRequests();
        QTRY_VERIFY(buttons()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        QTRY_COMPARE(window()->mode(), Zu::PromoCodeWindow::ResultMode);
        QCOMPARE(busy.size(), 4);
        QCOMPARE(window()->text(), QStringLiteral("ACTIVATED_%1_%2_%3").arg(typeWord, QStringLiteral("Ёлки & «Друзья»"), duration));
        const QList<SdpSimulator::Request> uses = world.sim().requestsFor(QStringLiteral("PromoCodeGroup/useCode"));
        QCOMPARE(uses.size(), 1);
        QCOMPARE(uses.first().item(QStringLiteral("promocode")), PromoCode);
        QCOMPARE(buttons()->buttonCount(), 2);
        QCOMPARE(buttons()->indexOfButton(detailsButton), 0);
        QCOMPARE(buttons()->indexOfButton(OrvZuStandardButtons::CLOSE), 1);
        QVERIFY(world.settle());
        QTRY_COMPARE(requests("ServiceAccount/list_services"), stateReloads);
        QCOMPARE(requests("ServiceAccount/list_purchased"), recordReloads);

        QTRY_VERIFY(buttons()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        QCOMPARE(exits.size(), 1);
        QCOMPARE(actions, link.isEmpty() ? QStringList() : QStringList{QStringLiteral("1 ") + link});
    }

    void errors_data()
    {
        QTest::addColumn<bool>("atActivation");
        QTest::newRow("check refused") << false;
        QTest::newRow("activation refused") << true;
    }
    // A refusal shows the platform's code and text with CLOSE alone and
    // refreshes nothing; the next use starts empty.
    void errors()
    {
        QFETCH(bool, atActivation);
        world.sim().setAnswer(QStringLiteral("PromoCodeGroup/checkCode"),
                              atActivation ? promoAnswer(501, QStringLiteral("Film"), 3, "VideoMovie")
                                           : SdpSimulator::errorAnswer(17, QStringLiteral("Промокод уже использован")));
        if (atActivation)
            world.sim().setAnswer(QStringLiteral("PromoCodeGroup/useCode"),
                                  SdpSimulator::errorAnswer(17, QStringLiteral("Промокод уже использован")));
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        QSignalSpy exits(module.get(), &OrvApplicationModule::exit);
        QVERIFY(enterCode(PromoCode));
        QTRY_VERIFY(buttons()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        if (atActivation) {
            QTRY_COMPARE(window()->mode(), Zu::PromoCodeWindow::InfoMode);
            QTRY_VERIFY(buttons()->hasFocus());
            WindowKeys::press(window(), Qt::Key_Return);
        }
        QTRY_COMPARE(window()->mode(), Zu::PromoCodeWindow::ResultMode);
        QCOMPARE(busy.size(), atActivation ? 4 : 2);
        QCOMPARE(window()->header(), QStringLiteral("ACTIVATION_ERROR"));
        QCOMPARE(window()->text(), QStringLiteral("ACTIVATION_ERROR_17_Промокод уже использован"));
        QCOMPARE(buttons()->buttonCount(), 1);
        QCOMPARE(buttons()->indexOfButton(OrvZuStandardButtons::CLOSE), 0);
        QVERIFY(world.settle());
        QCOMPARE(requests("ServiceAccount/list_services") + requests("ServiceAccount/list_purchased"), 0);
        QTRY_VERIFY(buttons()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        QCOMPARE(exits.size(), 1);
        world.sim().setAnswer(QStringLiteral("PromoCodeGroup/useCode"), SdpSimulator::okAnswer({}));

        module->deactivate();
        screen->activate();
        QCOMPARE(window()->mode(), Zu::PromoCodeWindow::EntryMode);
        QCOMPARE(window()->code(), QString());
        QCOMPARE(window()->header(), QStringLiteral("PROMO_CODE_ACTIVATION"));
        QVERIFY(!buttons()->isButtonEnabled(OrvZuStandardButtons::ACTIVATE));
        QTRY_VERIFY(window()->codeEdit()->hasFocus());
    }

    // Left while the check runs: the busy indicator goes off, and the late
    // answer changes no page.
    void leftWhileChecking()
    {
        world.sim().setAnswer(QStringLiteral("PromoCodeGroup/checkCode"), promoAnswer(501, QStringLiteral("Film"), 3, "VideoMovie"));
        world.sim().setAnswerDelay(200);
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        QVERIFY(enterCode(PromoCode));
        QTRY_VERIFY(buttons()->hasFocus());
        WindowKeys::press(window(), Qt::Key_Return);
        QCOMPARE(busy.size(), 1);
        module->deactivate();
        QCOMPARE(busy.size(), 2);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QVERIFY(world.settle());
        QCOMPARE(window()->mode(), Zu::PromoCodeWindow::EntryMode);
        QCOMPARE(busy.size(), 2);
    }

    // Back and Home travel on to the shell's key routing; other keys stop here.
    void keysLeftToTheShell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passedOn");
        QTest::newRow("Back") << PromoBackKey << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << true;
        QTest::newRow("Menu") << int(Qt::Key_Menu) << false;
    }
    void keysLeftToTheShell()
    {
        QFETCH(int, key);
        QFETCH(bool, passedOn);
        QList<int> reached;
        class TopKeys : public QObject
        {
        public:
            explicit TopKeys(QList<int> *keys) : m_keys(keys) { }
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::KeyPress)
                    *m_keys << static_cast<QKeyEvent *>(event)->key();
                return false;
            }

        private:
            QList<int> *m_keys;
        } filter(&reached);
        screen->top.installEventFilter(&filter);
        QVERIFY(enterCode(QStringLiteral("AB")));
        WindowKeys::press(window(), key);
        screen->top.removeEventFilter(&filter);
        QCOMPARE(reached.contains(key), passedOn);
    }

    // A message on several lines ends on more than one word: the lines are
    // balanced within the label, none wider than it, as many as before, and
    // a name in quotes is not split over two of them.
    void messageLinesAreBalanced_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        // The styled windows of both screens.
        QTest::newRow("wide screen") << 20 << 640 << 32;
        QTest::newRow("small screen") << 16 << 480 << 20;
    }
    void messageLinesAreBalanced()
    {
        QFETCH(int, pointSize);
        QFETCH(int, width);
        QFETCH(int, margin);
        Zu::PromoCodeWindow promo;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(pointSize);
        promo.setFont(font);
        promo.setContentsMargins(margin, margin, margin, margin);
        promo.setFixedWidth(width);
        promo.setMode(Zu::PromoCodeWindow::InfoMode);
        promo.setText(QStringLiteral("Промокод активирован: услуга «Amediateka Premium HD», доступ на 3 месяца."));
        promo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&promo));
        auto *label = promo.findChild<QLabel *>(QStringLiteral("PromoCodeWindow_TextLabel"));
        QVERIFY(label);
        const int fullLines =
            QFontMetrics(label->font()).boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).height()
            / QFontMetrics(label->font()).lineSpacing();
        QVERIFY(fullLines >= 2);
        PaintRecorder recorder(label->size());
        label->render(&recorder);
        // The runs of text painted, gathered into their lines.
        QMap<int, QRectF> lines;
        QMap<int, QMap<qreal, QString>> texts;
        for (const PaintCommand &run : recorder.commands(PaintCommand::Text)) {
            QVERIFY2(run.rect.left() >= 0 && run.rect.right() <= label->width(), qPrintable(run.text));
            lines[qRound(run.rect.top())] |= run.rect;
            texts[qRound(run.rect.top())][run.rect.left()] += run.text;
        }
        QCOMPARE(lines.size(), fullLines);
        // The service's name in quotes stays on one line.
        bool named = false;
        for (const auto &line : std::as_const(texts)) {
            const QString text = QStringList(line.values()).join(QString());
            QCOMPARE(text.contains(QChar(0x00AB)), text.contains(QChar(0x00BB)));
            named = named || text.contains(QChar(0x00AB));
        }
        QVERIFY(named);
        // The last line is no stub: at least half as long as the longest.
        qreal longest = 0;
        for (const QRectF &line : std::as_const(lines))
            longest = qMax(longest, line.width());
        QVERIFY2(lines.last().width() * 2 >= longest, qPrintable(QStringLiteral("%1 of %2").arg(lines.last().width()).arg(longest)));
    }

    void links_data()
    {
        QTest::addColumn<QByteArray>("discriminator");
        QTest::addColumn<int>("serviceType");
        QTest::addColumn<QString>("link");
        QTest::newRow("movie") << QByteArray("VideoMovie") << 0 << "linkTo?movieId=42";
        QTest::newRow("season with a tail") << QByteArray("ContentBundle\0x", 15) << 0 << "linkTo?seasonId=42";
        QTest::newRow("VOD subscription") << QByteArray("VodAbonement") << 12
                                          << "linkTo?dst=MovieSubscription&genreId=" + OrvSDPVodModule::AllCategoryID + "42";
        QTest::newRow("karaoke") << QByteArray("KaraokeAbonement") << 13 << "openModule?name=Karaoke";
        QTest::newRow("other service") << QByteArray("SeriesPackage") << 10 << "linkTo?serviceId=42&details=0";
        QTest::newRow("service of unknown type") << QByteArray("ChannelPackage") << 0 << "linkTo?serviceId=42&details=0";
        QTest::newRow("nothing known") << QByteArray("") << 12 << "";
    }
    void links()
    {
        QFETCH(QByteArray, discriminator);
        QFETCH(int, serviceType);
        QFETCH(QString, link);
        const Sdp::PromoCodeInfo info = Sdp::PromoCodeInfo::Builder().objectId(42).objectDiscriminator(discriminator).build();
        QCOMPARE(Zu::PromoCodeModule::objectLink(info, serviceType), link);
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_PromoCodeModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_promocodemodule.moc"
