// The home screen's band end to end: the main window module over the real
// home screen view, whose main menu window comes from the program's home
// screen parts, styled by the core styles, with the simulator's profiles
// (two: the profile choice opens on Up) and a menu and promo band whose
// pictures the simulator serves. Remote keys go through the window system
// and move the band through its three modes, animated as the configurator
// may have it.

#include "app/mainwindowparts.h"
#include "app/orvzumainwindowmodule.h"
#include "programhomescreenparts.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzumainwindow.h"
#include "widgets/orvzutooltip.h"

#include "account/orvuserprofileengine.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvstylemanager.h"

#include "homebandfixture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "windowkeys.h"

#include <QtCore/QResource>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

class BandParts : public Zu::MainWindowParts
{
public:
    Zu::MainWindowView *createView(QWidget *parent) override { return view = new OrvZuMainWindow(parent); }
    Zu::MainMenuModel *createMainMenuModel(QObject *parent) override { return new HomeBand::MenuModel(parent); }
    Zu::PromoBandModel *createPromoModel(QObject *parent) override { return promo = new HomeBand::PromoModel(parent); }
    bool confirmCurrentProfilePin() override { return false; }

    OrvZuMainWindow *view = nullptr;
    HomeBand::PromoModel *promo = nullptr;
};

// Hands the client the real profile engine.
class EngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
};

// Two shelves of more covers than a row shows.
class CoverShelves : public Zu::HomeShelfSource
{
public:
    CoverShelves()
    {
        for (QStandardItemModel &model : models) {
            for (int i = 0; i < 30; ++i)
                model.appendRow(new QStandardItem(QStringLiteral("Фильм %1").arg(i)));
        }
    }
    int shelfCount() const override { return 2; }
    QString shelfTitle(int shelf) const override { return QStringLiteral("Полка %1").arg(shelf); }
    QAbstractItemModel *shelfModel(int shelf) const override { return const_cast<QStandardItemModel *>(&models[shelf]); }
    QStandardItemModel models[2];
};

// The core styles in the program's start-up order, the local bundle last.
bool applyCoreStyles(QObject *root, bool hd = true)
{
    const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
    if (!QResource::registerResource(bundle))
        return false;
    const QString prefix = OrvResourcePaths::coreStylePrefix(hd);
    OrvStyleManager manager;
    manager.addObjectRoot(root);
    bool ok = manager.loadStyle(prefix + QStringLiteral("data/loadingscreen.xml"));
    for (const QString &name : {prefix + QStringLiteral("data/style.xml"), QStringLiteral(":/style/data/style.xml")})
        ok = manager.addStyle(name) && ok;
    manager.applyStyles(QString());
    manager.clear();
    return QResource::unregisterResource(bundle) && ok;
}

} // namespace

class tst_HomeScreenBand : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    EngineFactory *factory = nullptr;
    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;
    Zu::ProgramHomeScreenParts homeParts;
    BandParts parts;
    QWidget *root = nullptr;
    OrvZuMainWindowModule *module = nullptr;

    OrvZuMainMenuWindow *band() const { return qobject_cast<OrvZuMainMenuWindow *>(parts.view->menuAndPromoWidget()); }

    // The band has settled in the mode, with the active strip focused.
    void checkMode(int mode)
    {
        OrvZuMainMenuWindow *window = band();
        QTRY_COMPARE(int(window->mode()), mode);
        QTRY_VERIFY(!window->isAnimating());
        const int menuHeight = mode == 0 ? window->selectedItemSize().height() : window->itemSize().height();
        const int promoHeight = mode == 1 ? window->promoSelectedItemSize().height() : window->promoItemSize().height();
        QCOMPARE(window->mainMenuView()->height(), menuHeight);
        QCOMPARE(window->mainMenuView()->selectedItemSize().height(), menuHeight);
        QCOMPARE(window->promoView()->height(), promoHeight);
        QCOMPARE(window->promoView()->selectedItemSize().height(), promoHeight);
        // The band stands at the bottom of the window.
        QCOMPARE(window->promoView()->geometry().bottom() + 1, window->contentsRect().bottom());
        QCOMPARE(window->itemNameLabel()->isVisible(), mode == 0);
        if (mode == 0)
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->mainMenuView()));
        else if (mode == 1)
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->promoView()));
    }

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 12, 15), QTime(19, 0)));
        OrvZuMainMenuWindow::resetBootTimeReportForTest();
        stb = new PlatformTestStb;
        factory = new EngineFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleProfiles();
        HomeBand::servePictures(sim);
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        QVERIFY(factory->engine);
        factory->engine->load();
        QVERIFY(factory->engine->isReady());
        QCOMPARE(factory->engine->profileIds().size(), 2);
        Zu::HomeScreenParts::setInstance(&homeParts);
        Zu::MainWindowParts::setInstance(&parts);

        root = new QWidget;
        root->resize(1280, 720);
        module = new OrvZuMainWindowModule(nullptr);
        module->initView(root);
        QVERIFY(parts.view);
        QVERIFY(band());
        parts.view->setGeometry(root->rect());
        QVERIFY(applyCoreStyles(root));
        QVERIFY(band()->itemSize().isValid());
        module->readConfig(OrvConfig::instance());
        root->show();
        QVERIFY(QTest::qWaitForWindowActive(root));
        // As the configurator has it with the main-window animation on.
        band()->setAnimationEnabled(true);
        band()->setModeAnimationDurationForTest(40);
        module->activate();
        // As the module controller shows the active module's view.
        module->view()->show();
    }

    void cleanup()
    {
        // Downloads of the strips' pictures end while their views still listen.
        OrvImageStorage::instance()->abortPendingRequests();
        delete module;
        module = nullptr;
        delete root;
        root = nullptr;
        parts.view = nullptr;
        Zu::MainWindowParts::setInstance(nullptr);
        Zu::HomeScreenParts::setInstance(nullptr);
        delete client;
        delete sim;
        delete factory;
        delete stb;
        orv_unfreezeTime();
    }

    void keysMoveTheBandThroughItsModes()
    {
        OrvZuMainMenuWindow *window = band();
        checkMode(0);
        QCOMPARE(window->itemNameLabel()->text(), QStringLiteral("Телевидение"));
        WindowKeys::press(root, Qt::Key_Right);
        QCOMPARE(window->itemNameLabel()->text(), QStringLiteral("Видеопрокат"));

        // Down: the band, centred on its second card, takes the focus.
        WindowKeys::press(root, Qt::Key_Down);
        checkMode(1);
        QCOMPARE(window->currentPromoIndex().row(), 1);
        parts.promo->journal.clear();
        WindowKeys::press(root, Qt::Key_Right);
        QCOMPARE(window->currentPromoIndex().row(), 2);
        QCOMPARE(parts.promo->journal, QStringList{QStringLiteral("skip")});

        // Back up to the menu, where the user left it.
        WindowKeys::press(root, Qt::Key_Up);
        checkMode(0);
        QCOMPARE(window->currentMainMenuIndex().row(), 1);

        // Up: the simulator's two profiles to choose from; neither strip active.
        WindowKeys::press(root, Qt::Key_Up);
        checkMode(2);
        QTRY_VERIFY(parts.view->isUserProfileWindowVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(parts.view->profileList()));
        QCOMPARE(parts.view->profileList()->model()->rowCount(), 2);

        // Down closes the choice: the menu again.
        WindowKeys::press(root, Qt::Key_Down);
        checkMode(0);
        QVERIFY(!parts.view->isUserProfileWindowVisible());
    }

    // The key hints the menu shows run along the screen's bottom under the
    // shelves, not over them, whichever shelf has the focus; the band
    // stays at the bottom.
    void keyHintsLeaveTheShelvesInSight_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("hd");
        QTest::newRow("720 lines") << QSize(1280, 720) << true;
        QTest::newRow("576 lines") << QSize(720, 576) << false;
    }
    void keyHintsLeaveTheShelvesInSight()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, hd);
        root->resize(screen);
        parts.view->setGeometry(root->rect());
        QVERIFY(applyCoreStyles(root, hd));
        CoverShelves shelves;
        parts.view->setShelfSource(&shelves);
        parts.view->createVodShelves();
        Zu::KeyHintToolTip hints(root, nullptr);
        QVERIFY(applyCoreStyles(hints.toolTip(), hd));
        checkMode(0);
        QVERIFY(parts.view->vodShelfCount() > 0);
        hints.show(module->tooltip(), false);
        OrvZuToolTip *band = hints.toolTip();
        QTRY_VERIFY(band->isVisible());
        // Three keys, each its picture and its text.
        QCOMPARE(band->rowTexts(0).size(), 6);
        // Empty while the band is at the bottom and over no shelf.
        const auto overShelves = [&]() -> QString {
            if (band->edge() != Qt::BottomEdge || band->geometry().bottom() != screen.height() - 1)
                return QStringLiteral("band not at the bottom");
            for (int i = 0; i < parts.view->vodShelfCount(); ++i) {
                for (QWidget *part : {static_cast<QWidget *>(parts.view->shelfList(i)),
                                      static_cast<QWidget *>(parts.view->shelfTitleLabel(i))}) {
                    // What the shelf area shows of the part.
                    QWidget *area = part->parentWidget()->parentWidget();
                    const QRect shown = QRect(part->mapTo(area, QPoint(0, 0)), part->size()) & area->rect();
                    const QRect onScreen(area->mapTo(root, shown.topLeft()), shown.size());
                    if (!shown.isEmpty() && onScreen.intersects(band->geometry()))
                        return QStringLiteral("shelf %1 at %2..%3, band from %4")
                            .arg(i)
                            .arg(onScreen.top())
                            .arg(onScreen.bottom())
                            .arg(band->y());
                }
            }
            return QString();
        };
        QVERIFY2(overShelves().isEmpty(), qPrintable(overShelves()));
        // Down twice: the first shelf has the focus.
        WindowKeys::press(root, Qt::Key_Down);
        checkMode(1);
        WindowKeys::press(root, Qt::Key_Down);
        QTRY_COMPARE(parts.view->currentVodShelf(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(parts.view->shelfList(0)));
        QCoreApplication::processEvents();
        QVERIFY2(overShelves().isEmpty(), qPrintable(overShelves()));
    }

    // Return on a menu entry and on a card opens what they name.
    void okOpensTheFocusedItem()
    {
        checkMode(0);
        QSignalSpy actions(module, &OrvApplicationModule::requestAction);
        WindowKeys::press(root, Qt::Key_Return);
        WindowKeys::press(root, Qt::Key_Down);
        checkMode(1);
        WindowKeys::press(root, Qt::Key_Return);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("openModule?name=Tv"));
        QCOMPARE(actions.at(1).at(0).toString(), QStringLiteral("openVod?id=102"));
    }
};

QTEST_MAIN(tst_HomeScreenBand)
#include "tst_homescreenband.moc"
