// The tutorial offer over the tutorial banner the promotions module loads
// from the simulator, offscreen with keys through the window system: the
// registry flag, the three buttons and the link "VIEW" follows.

#include "services/tutorialbannermodule.h"
#include "services/bannerwindowsize.h"

#include "../commerce/promoplatform.h"
#include "memoryregistry.h"
#include "paintrecorder.h"
#include "programstyles.h"
#include "servicesrig.h"
#include "windowkeys.h"

#include "core/orvconfig.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

class CountingRegistry : public MemoryRegistry
{
public:
    int writes = 0;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override
    {
        ++writes;
        MemoryRegistry::setValue(key, value, domain);
    }
};

const char s_flag[] = "tutorialDisabled_v2";

} // namespace

class tst_TutorialBannerModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<PromoPlatform> platform;
    CountingRegistry registry;

    struct Screen
    {
        ServicesHost host;
        Zu::TutorialBannerModule module;
        QStringList journal;

        Screen()
        {
            QObject::connect(&module, &OrvApplicationModule::exit, &module, [this] { journal << QStringLiteral("exit"); });
            QObject::connect(&module, &OrvApplicationModule::requestAction, &module,
                             [this](const QString &action) { journal << action; });
        }
        ~Screen() { delete module.view(); }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
    };

    OrvSdpBanner tutorialBanner(const PromoBannerRow &row)
    {
        platform->schedules = {{1, "startTutorial", 0, 0, 1700000000, 1900000000, "0", {row.id}}};
        platform->banners = {row};
        if (!platform->loadPromotions())
            return OrvSdpBanner();
        return OrvSdpBanner(platform->module->promoItemForId(row.id), QStringLiteral("interfaceId=startTutorial"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(OrvRegistry::instance(), static_cast<OrvRegistry *>(&registry));
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        platform = std::make_unique<PromoPlatform>();
        QVERIFY(platform->start());
        platform->content.movies = {930};
    }
    void cleanupTestCase() { platform.reset(); }
    void init()
    {
        registry.persistent.clear();
        registry.writes = 0;
        registry.flushes = 0;
    }

    void offerRequired_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("required");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("false") << QVariant(false) << true;
        QTest::newRow("true") << QVariant(true) << false;
    }
    void offerRequired()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, required);
        if (stored.isValid())
            registry.persistent.insert(QLatin1String(s_flag), stored);
        Zu::TutorialBannerModule module;
        QCOMPARE(module.tutorialOfferRequired(), required);
    }

    // The banner window takes three quarters of the screen, more where its
    // buttons' captions need it, and never leaves the safe area.
    void windowWidthFitsItsButtons_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("width");
        QTest::newRow("720x576, room enough") << QSize(720, 576) << 500 << 540;
        QTest::newRow("720x576, wider captions") << QSize(720, 576) << 600 << 600;
        QTest::newRow("720x576, wider than the safe area") << QSize(720, 576) << 900 << 648;
        QTest::newRow("1280x720, room enough") << QSize(1280, 720) << 900 << 960;
        QTest::newRow("1280x720, wider than the safe area") << QSize(1280, 720) << 1300 << 1152;
    }
    void windowWidthFitsItsButtons()
    {
        QFETCH(QSize, screen);
        QFETCH(int, needed);
        QFETCH(int, width);
        QWidget parent;
        parent.resize(screen);
        QWidget window(&parent);
        fitBannerWindow(&window, needed);
        QCOMPARE(window.width(), width);
        QCOMPARE(window.height(), screen.height() * 8 / 9);
        QCOMPARE(window.geometry().center().x(), parent.rect().center().x());
    }

    void captionsWholeWithProgramStyles_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    // With the program's styles and Russian captions, the longest of them
    // "Больше не показывать", the three buttons stand whole on one row
    // inside the window, and the window inside the safe area.
    void captionsWholeWithProgramStyles()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        const OrvSdpBanner banner = tutorialBanner({71, "VideoMovie", "930", "", ""});
        QWidget screen;
        Zu::TutorialBannerModule module;
        module.setBanner(banner);
        module.initView(&screen);
        QVERIFY(look.apply(&screen, size));
        module.view()->show();
        module.activate();
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        OrvButtonBox *box = module.window()->buttonBox(0);
        const QStringList captions = box->buttonCaptions();
        QCOMPARE(captions.size(), 3);
        QVERIFY2(captions.last().startsWith(QStringLiteral("Больше")), qPrintable(captions.last()));
        PaintRecorder recorder(box->size());
        box->render(&recorder);
        QStringList drawn;
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text))
            drawn << text.text;
        QCOMPARE(drawn, captions);
        QVERIFY(box->contentsRect().contains(box->buttonRect(2)));
        QVERIFY(module.window()->geometry().contains(box->geometry().translated(module.window()->pos())));
        QVERIFY(safeAreaRect(size).contains(module.window()->geometry()));
    }

    // The buttons in order; what each does to the registry and where it
    // leads. "VIEW" leaves first, then follows the movie link; a banner
    // without a link is not followed.
    void buttons_data()
    {
        QTest::addColumn<QString>("discr");
        QTest::addColumn<int>("rights");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("VIEW a movie") << "VideoMovie" << 0 << QStringList{"exit", "/linkTo"} << false;
        QTest::newRow("VIEW without a link") << "" << 0 << QStringList{"exit"} << false;
        QTest::newRow("CLOSE") << "VideoMovie" << 1 << QStringList{"exit"} << false;
        QTest::newRow("NOT_SHOW_AGAIN") << "VideoMovie" << 2 << QStringList{"exit"} << true;
    }
    void buttons()
    {
        QFETCH(QString, discr);
        QFETCH(int, rights);
        QFETCH(QStringList, journal);
        QFETCH(bool, disabled);
        const OrvSdpBanner banner = tutorialBanner({70, discr, "930", "", ""});
        QCOMPARE(banner.id(), 70);
        Screen screen;
        screen.module.setBanner(banner);
        QVERIFY(screen.host.open(&screen.module));
        OrvButtonBox *box = screen.module.window()->buttonBox(0);
        QCOMPARE(box->buttonCount(), 3);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::VIEW), 0);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::CLOSE), 1);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::NOT_SHOW_AGAIN), 2);
        QCOMPARE(screen.module.bannerModel()->index(0, 0).data().toString(), QStringLiteral("Banner 70"));
        for (int i = 0; i < rights; ++i)
            screen.press(Qt::Key_Right);
        screen.press(Qt::Key_Return);
        QStringList seen;
        for (const QString &entry : screen.journal)
            seen << (entry == QLatin1String("exit") ? entry : QUrl(entry).path());
        QCOMPARE(seen, journal);
        if (journal.size() > 1)
            QCOMPARE(QUrlQuery(QUrl(screen.journal.last())).queryItemValue(QStringLiteral("movieId")), QStringLiteral("930"));
        QCOMPARE(registry.writes, disabled ? 1 : 0);
        QCOMPARE(registry.flushes, disabled ? 1 : 0);
        QCOMPARE(screen.module.tutorialOfferRequired(), !disabled);
        if (disabled)
            QCOMPARE(registry.persistent.value(QLatin1String(s_flag)), QVariant(true));
    }
};

QTEST_MAIN(tst_TutorialBannerModule)

#include "tst_tutorialbannermodule.moc"
