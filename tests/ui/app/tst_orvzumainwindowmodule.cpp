// The home screen's module: focus states driven by keys, action strings of
// the focused items, profile selection (forced and normal) against the real
// profile engine over the platform simulator, promo centring and the logo.
// Every case runs twice: over a recording view, and over the real home
// screen view with recording parts (menu widget and shelves) of its own.
#include "tvscreens/widgets/orvzuuserprofilewindow.h"
#include "models/mainmenumodel.h"
#include "app/mainwindowparts.h"
#include "app/orvzumainwindowmodule.h"
#include "models/promobandmodel.h"
#include "widgets/homescreenparts.h"
#include "widgets/homeshelfsource.h"
#include "widgets/mainmenuwindowview.h"
#include "widgets/mainwindowview.h"
#include "widgets/orvzumainwindow.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "operations/orverrornotificationengine.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "testnotificationengine.h"
#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvlistview.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// Rows of action strings under a role.
class ActionRows : public QAbstractListModel
{
public:
    ActionRows(int role, QObject *parent) : QAbstractListModel(parent), m_role(role) { }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : actions.size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= actions.size())
            return {};
        return role == m_role ? QVariant(actions.at(index.row())) : QVariant();
    }
    void setActions(const QStringList &list)
    {
        beginResetModel();
        actions = list;
        endResetModel();
    }
    QStringList actions;

private:
    int m_role;
};

class TestMainMenuModel : public Zu::MainMenuModel
{
public:
    using Zu::MainMenuModel::MainMenuModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : actions.size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.isValid() && role == ActionRole ? QVariant(actions.value(index.row())) : QVariant();
    }
    void load(OrvConfig *) override
    {
        beginResetModel();
        actions = QStringList{QStringLiteral("openModule?name=Tv"), QString(), QStringLiteral("openModule?name=Vod")};
        endResetModel();
    }
    int defaultMenuItem() const override { return 2; }
    QStringList actions;
};

class TestPromoModel : public Zu::PromoBandModel
{
public:
    using Zu::PromoBandModel::PromoBandModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : actions.size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.isValid() && role == ActionRole ? QVariant(actions.value(index.row())) : QVariant();
    }
    void setInterfaceId(int id) override { journal << QStringLiteral("interface %1").arg(id); }
    void setMovieImagePrefix(const QString &prefix) override { journal << QStringLiteral("prefix ") + prefix; }
    void insertBanner(int row, const QString &place) override { journal << QStringLiteral("banner %1 %2").arg(row).arg(place); }
    void activate() override { journal << QStringLiteral("activate"); }
    void deactivate() override { journal << QStringLiteral("deactivate"); }
    void skipRotationOnShowAndRestartPeriodic() override { journal << QStringLiteral("skip"); }
    void setActions(const QStringList &list)
    {
        beginResetModel();
        actions = list;
        endResetModel();
    }
    QStringList actions;
    QStringList journal;
};

class TestMenuWindow : public Zu::MainMenuWindowView
{
public:
    using Zu::MainMenuWindowView::MainMenuWindowView;
    void setMode(Mode m) override { mode = m; }
    void setMainMenuModel(QAbstractItemModel *model) override { menuModel = model; }
    void setPromoModel(QAbstractItemModel *model) override { promoModel = model; }
    QModelIndex currentMainMenuIndex() const override { return menuIndex; }
    QModelIndex currentPromoIndex() const override { return promoIndex; }
    void setCurrentPromoIndex(const QModelIndex &index) override { promoIndex = index; }
    void setCurrentIndexToMainMenu(const QModelIndex &index) override { menuIndex = index; }
    void movePromo(const QModelIndex &index)
    {
        promoIndex = index;
        Q_EMIT promoCurrentIndexChanged();
    }

    int mode = -1;
    QAbstractItemModel *menuModel = nullptr;
    QAbstractItemModel *promoModel = nullptr;
    QPersistentModelIndex menuIndex;
    QPersistentModelIndex promoIndex;
};

class TestMainWindow : public Zu::MainWindowView
{
public:
    explicit TestMainWindow(QWidget *parent)
        : Zu::MainWindowView(parent)
        , menu(new TestMenuWindow(this))
        , shelf(new ActionRows(590, this))
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    Zu::MainMenuWindowView *menuAndPromoWidget() const override { return menu; }
    void createVodShelves() override { shelves = 2; }
    int vodShelfCount() const override { return shelves; }
    int currentVodShelf() const override { return currentShelf; }
    void setCurrentVodShelf(int s) override { currentShelf = s; }
    QModelIndex currentVodIndex() const override { return shelf->index(0, 0); }
    void setProfileModel(QAbstractItemModel *model) override { profiles = model; }
    QModelIndex currentProfileIndex() const override { return profileIndex; }
    void setCurrentProfileIndex(const QModelIndex &index) override { profileIndex = index; }
    void setUserProfileWindowVisible(bool visible) override { profileWindowVisible = visible; }
    void setProfileName(const QString &name) override { profileName = name; }
    void setProfileNameVisible(bool visible) override { profileNameVisible = visible; }
    void setWeatherString(const QString &text) override { weather = text; }
    void setLogotype(const QPixmap &logo) override { logoSize = logo.size(); }
    void updateShelfNames() override { ++shelfNameUpdates; }

    TestMenuWindow *menu;
    ActionRows *shelf;
    int shelves = 0;
    int currentShelf = -1;
    QAbstractItemModel *profiles = nullptr;
    QPersistentModelIndex profileIndex;
    bool profileWindowVisible = false;
    QString profileName;
    bool profileNameVisible = false;
    QString weather;
    QSize logoSize;
    int shelfNameUpdates = 0;
};

// Two shelves of action rows for the real view.
class TestShelves : public Zu::HomeShelfSource
{
public:
    TestShelves() : first(590, nullptr), second(590, nullptr) { }
    int shelfCount() const override { return 2; }
    QString shelfTitle(int shelf) const override { return QStringLiteral("Shelf %1").arg(shelf); }
    QAbstractItemModel *shelfModel(int shelf) const override
    {
        return shelf == 0 ? const_cast<ActionRows *>(&first) : const_cast<ActionRows *>(&second);
    }
    ActionRows first;
    ActionRows second;
};

class TestHomeParts : public Zu::HomeScreenParts
{
public:
    TestHomeParts() { setInstance(this); }
    ~TestHomeParts() override { setInstance(nullptr); }
    Zu::MainMenuWindowView *createMenuAndPromoWidget(QWidget *parent) override { return new TestMenuWindow(parent); }
    QWidget *createStatusLine(QWidget *) override { return nullptr; }
    Zu::HomeShelfSource *shelfSource() override { return &shelves; }
    OrvRender *createShelfItemRender(QObject *) override { return nullptr; }
    QWidget *createUserProfileWindow(QWidget *parent) override { return new OrvZuUserProfileWindow(parent); }
    TestShelves shelves;
};

class TestParts : public Zu::MainWindowParts
{
public:
    explicit TestParts(bool real) : realView(real) { setInstance(this); }
    ~TestParts() override { setInstance(nullptr); }
    Zu::MainWindowView *createView(QWidget *parent) override
    {
        if (realView)
            return view = new OrvZuMainWindow(parent);
        return view = new TestMainWindow(parent);
    }
    Zu::MainMenuModel *createMainMenuModel(QObject *parent) override
    {
        return withMenu ? menuModel = new TestMainMenuModel(parent) : nullptr;
    }
    Zu::PromoBandModel *createPromoModel(QObject *parent) override { return promoModel = new TestPromoModel(parent); }
    bool confirmCurrentProfilePin() override
    {
        ++pinPrompts;
        return pinAccepted;
    }

    const bool realView;
    Zu::MainWindowView *view = nullptr;
    TestMainMenuModel *menuModel = nullptr;
    TestPromoModel *promoModel = nullptr;
    int pinPrompts = 0;
    bool pinAccepted = true;
    bool withMenu = true;
};

// Hands the client the real engine in place of the profile double.
class EngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
};

void pressKey(QWidget *widget, int key)
{
    // Remote-control codes have no text: QTest cannot type them.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

class tst_OrvZuMainWindowModule : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    EngineFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    OrvUserProfileEngine *engine = nullptr;
    const bool realView;
    TestParts *parts = nullptr;
    TestHomeParts *homeParts = nullptr;
    TestNotificationEngine *notifications = nullptr;
    QWidget *root = nullptr;
    OrvZuMainWindowModule *module = nullptr;

    void start(bool twoProfiles = true, const QString &accountType = QString())
    {
        sim->loadSampleProfiles();
        if (!twoProfiles)
            sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"),
                           SdpSimulator::okAnswer({{{QStringLiteral("id"), QStringLiteral("5")},
                                                    {QStringLiteral("name"), QStringLiteral("Parents")},
                                                    {QStringLiteral("isMaster"), QStringLiteral("1")},
                                                    {QStringLiteral("pin"), QStringLiteral("1111")},
                                                    {QStringLiteral("maxAllow"), QStringLiteral("4")}}}));
        engine = factory->engine;
        engine->load();
        QVERIFY(engine->isReady());
        client->account().accountType = accountType;
        module = new OrvZuMainWindowModule(nullptr);
        module->initView(root);
        QVERIFY(parts->view);
        module->readConfig(OrvConfig::instance());
        root->show();
        module->activate();
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::MenuState));
    }
    Zu::MainWindowView *view() const { return parts->view; }
    TestMainWindow *doubleView() const { return static_cast<TestMainWindow *>(parts->view); }
    OrvZuMainWindow *realMainWindow() const { return static_cast<OrvZuMainWindow *>(parts->view); }
    TestMenuWindow *menu() const { return static_cast<TestMenuWindow *>(view()->menuAndPromoWidget()); }
    QAbstractItemModel *profiles() const
    {
        return realView ? static_cast<QAbstractItemModel *>(realMainWindow()->profileList()->model()) : doubleView()->profiles;
    }
    bool profileWindowVisible() const
    {
        return realView ? realMainWindow()->isUserProfileWindowVisible() : doubleView()->profileWindowVisible;
    }
    bool profileNameVisible() const
    {
        return realView ? realMainWindow()->profileNameLabel()->isVisibleTo(realMainWindow()) : doubleView()->profileNameVisible;
    }
    QString profileName() const
    {
        return realView ? static_cast<Orv::ElidedLabel *>(realMainWindow()->profileNameLabel())->fullText()
                        : doubleView()->profileName;
    }
    ActionRows *firstShelf() const { return realView ? &homeParts->shelves.first : doubleView()->shelf; }

public:
    explicit tst_OrvZuMainWindowModule(bool real) : realView(real) { }

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
        stb = new PlatformTestStb;
        factory = new EngineFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        parts = new TestParts(realView);
        homeParts = new TestHomeParts;
        notifications = new TestNotificationEngine;
        root = new QWidget;
        root->resize(1280, 720);
    }

    void cleanup()
    {
        delete module;
        module = nullptr;
        delete root;
        delete notifications;
        delete parts;
        delete homeParts;
        delete client;
        delete sim;
        delete factory;
        delete stb;
        orv_setTestDateTime(QDateTime());
    }

    void constructionAndViewSetup()
    {
        start(true, QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL));
        QAbstractItemModelTester menuTester(parts->menuModel);
        QAbstractItemModelTester promoTester(parts->promoModel);
        QCOMPARE(parts->promoModel->journal.mid(0, 4),
                 (QStringList{"interface 1", "banner 0 PromoBandLeftHotel", "banner 1 PromoBandCenterHotel",
                              "banner 2 PromoBandRightHotel"}));
        QVERIFY(parts->promoModel->journal.contains(QStringLiteral("activate")));
        QCOMPARE(view()->vodShelfCount(), 2);
        QCOMPARE(menu()->menuModel, parts->menuModel);
        QCOMPARE(menu()->promoModel, parts->promoModel);
        QCOMPARE(profiles()->rowCount(), 2);
        // The configured default entry is current.
        QCOMPARE(menu()->menuIndex.row(), 2);
        QVERIFY(profileNameVisible());
        QCOMPARE(profileName(), QStringLiteral("Parents"));
        QVERIFY(module->appearanceAnimationEnabled());
        // A user move in the band restarts its rotation.
        menu()->movePromo(parts->promoModel->index(0, 0));
        QCOMPARE(parts->promoModel->journal.last(), QStringLiteral("skip"));
    }

    void keysMoveTheFocus_data()
    {
        QTest::addColumn<bool>("twoProfiles");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("lastConsumed");

        QTest::newRow("down to the promo band") << true << QList<int>{Qt::Key_Down} << 1 << 1 << true;
        QTest::newRow("promo up to the menu") << true << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << 0 << true;
        QTest::newRow("promo back to the menu") << true << QList<int>{Qt::Key_Down, int(Orv::Key_Back)} << 0 << 0 << true;
        QTest::newRow("promo down to the shelves") << true << QList<int>{Qt::Key_Down, Qt::Key_Down} << 6 << 2 << true;
        QTest::newRow("first shelf up to the promo band")
            << true << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << 1 << true;
        QTest::newRow("back from the band reached from the shelves")
            << true << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, int(Qt::Key_Home)} << 6 << 2 << true;
        QTest::newRow("one profile: up is left alone") << false << QList<int>{Qt::Key_Up} << 0 << 0 << false;
        QTest::newRow("two profiles: up opens the selection") << true << QList<int>{Qt::Key_Up} << 2 << 2 << true;
        QTest::newRow("selection down to the menu") << true << QList<int>{Qt::Key_Up, Qt::Key_Down} << 0 << 0 << true;
        QTest::newRow("menu back is not taken") << true << QList<int>{int(Orv::Key_Back)} << 0 << 0 << false;
    }

    void keysMoveTheFocus()
    {
        QFETCH(bool, twoProfiles);
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(bool, lastConsumed);
        start(twoProfiles);
        bool consumed = false;
        for (int key : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            consumed = module->eventFilter(view(), &press);
            QCoreApplication::processEvents();
        }
        QCOMPARE(module->currentState(), state);
        QCOMPARE(menu()->mode, mode);
        QCOMPARE(consumed, lastConsumed);
        QCOMPARE(profileWindowVisible(), state == OrvZuMainWindowModule::ProfileSelectionState);
    }

    // Without menu entries the first shelf has the focus from the start.
    void noMenuFocusesTheFirstShelf()
    {
        parts->withMenu = false;
        sim->loadSampleProfiles();
        factory->engine->load();
        module = new OrvZuMainWindowModule(nullptr);
        module->initView(root);
        QVERIFY(parts->view);
        module->readConfig(OrvConfig::instance());
        root->show();
        module->activate();
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ShelvesState));
        QTRY_COMPARE(view()->currentVodShelf(), 0);
        QCOMPARE(menu()->mode, int(Zu::MainMenuWindowView::NothingFocused));
        if (realView)
            QCOMPARE(root->focusWidget(), static_cast<QWidget *>(realMainWindow()->shelfList(0)));
    }

    void lowerShelfUpIsLeftToTheView()
    {
        start();
        pressKey(view(), Qt::Key_Down);
        pressKey(view(), Qt::Key_Down);
        QTRY_COMPARE(view()->currentVodShelf(), 0);
        view()->setCurrentVodShelf(1);
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QVERIFY(!module->eventFilter(view(), &up));
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ShelvesState));
    }

    void notificationTakesUp()
    {
        start();
        notifications->takesNotificationKey = true;
        pressKey(view(), Qt::Key_Up);
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::MenuState));
        QCOMPARE(notifications->notificationKeyPresses, 1);
    }

    void actionsOfFocusedItems()
    {
        start();
        QSignalSpy actions(module, &OrvApplicationModule::requestAction);
        // An empty menu action still goes out.
        menu()->menuIndex = parts->menuModel->index(1, 0);
        pressKey(view(), Qt::Key_Return);
        menu()->menuIndex = parts->menuModel->index(0, 0);
        pressKey(view(), Qt::Key_Return);
        // Empty promo and shelf actions do not.
        pressKey(view(), Qt::Key_Down);
        parts->promoModel->setActions({QString(), QStringLiteral("openVod?id=7")});
        QCOMPARE(menu()->promoIndex.row(), 1); // centred on reset
        pressKey(view(), Qt::Key_Return);
        menu()->promoIndex = parts->promoModel->index(0, 0);
        pressKey(view(), Qt::Key_Return);
        pressKey(view(), Qt::Key_Down);
        // The shelves' entry action (the first shelf takes the focus) runs
        // from the event loop, as it does between two keys of the remote.
        QCoreApplication::processEvents();
        pressKey(view(), Qt::Key_Return);
        firstShelf()->setActions({QStringLiteral("openVod?id=9")});
        pressKey(view(), Qt::Key_Return);
        QStringList sent;
        for (const QList<QVariant> &args : std::as_const(actions))
            sent << args.at(0).toString();
        QCOMPARE(sent, (QStringList{QString(), "openModule?name=Tv", "openVod?id=7", "openVod?id=9"}));
    }

    void promoCentring_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        QTest::newRow("none") << QStringList() << -1;
        QTest::newRow("one") << QStringList{"a"} << 0;
        QTest::newRow("three") << QStringList{"a", "b", "c"} << 1;
    }

    void promoCentring()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        start();
        menu()->promoIndex = QModelIndex();
        parts->promoModel->setActions(rows);
        QCOMPARE(menu()->promoIndex.row(), current);
    }

    void promoBandFollowsSuspension()
    {
        start();
        parts->promoModel->journal.clear();
        module->suspend();
        QCOMPARE(parts->promoModel->journal, QStringList{"deactivate"});
        module->resume();
        QCOMPARE(parts->promoModel->journal, (QStringList{"deactivate", "activate"}));
    }

    void normalProfileSwitch()
    {
        start();
        pressKey(view(), Qt::Key_Up);
        QTRY_VERIFY(profileWindowVisible());
        QCOMPARE(view()->currentProfileIndex().row(), 0);
        // The kids' profile has a PIN: the engine asks for it and waits.
        QSignalSpy required(engine, &OrvUserProfileEngine::authorizationRequired);
        view()->setCurrentProfileIndex(profiles()->index(1, 0));
        pressKey(view(), Qt::Key_Return);
        QTRY_COMPARE(required.size(), 1);
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileActivationState));
        Q_EMIT engine->authorizationFailed(QStringLiteral("changeProfile"));
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState));
        // The master profile is current already: at once back to the menu.
        view()->setCurrentProfileIndex(profiles()->index(0, 0));
        pressKey(view(), Qt::Key_Return);
        QTRY_COMPARE(module->currentState(), int(OrvZuMainWindowModule::MenuState));
        QTRY_VERIFY(!profileWindowVisible());
        QCOMPARE(parts->pinPrompts, 0);
    }

    // A profile without a PIN that the platform refuses to make current:
    // the choice comes back, the profile stays, and the refusal is said.
    void refusedSwitchReturnsToTheChoice()
    {
        start();
        engine->setErrorNotifier(OrvErrorNotificationEngine::instance());
        engine->profile(OrvId(9))->setPinEnabled(false);
        sim->setAnswer(QStringLiteral("ServiceAccount/set_current_profile"),
                       SdpSimulator::errorAnswer(7, QStringLiteral("Busy")));
        pressKey(view(), Qt::Key_Up);
        QTRY_VERIFY(profileWindowVisible());
        view()->setCurrentProfileIndex(profiles()->index(1, 0));
        pressKey(view(), Qt::Key_Return);
        QTRY_COMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState));
        QTRY_VERIFY(profileWindowVisible());
        QCOMPARE(engine->currentProfile()->id(), OrvId(5));
        QCOMPARE(notifications->queue.size(), 1);
        QCOMPARE(notifications->queue.first()->header(), QStringLiteral("PROFILE_CHANGE_ERROR"));
        QVERIFY(notifications->queue.first()->text().contains(QLatin1String("Busy")));
        QCOMPARE(parts->pinPrompts, 0);
    }

    void engineSignalsOnlyWhileActive()
    {
        start();
        module->suspend();
        pressKey(view(), Qt::Key_Up);
        QCoreApplication::processEvents();
        view()->setCurrentProfileIndex(profiles()->index(1, 0));
        pressKey(view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileActivationState));
        // While suspended the engine's answer still arrives.
        Q_EMIT engine->authorizationFailed(QStringLiteral("changeProfile"));
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState));

        module->deactivate();
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::HiddenState));
        QVERIFY(parts->promoModel->journal.contains(QStringLiteral("deactivate")));
        QVERIFY(module->passInstructions(QStringLiteral("forceToSelectProfile")));
        QTRY_VERIFY(profileWindowVisible());
        view()->setCurrentProfileIndex(profiles()->index(1, 0));
        pressKey(view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileActivationState));
        // Deactivated: the engine's answer no longer reaches the module.
        Q_EMIT engine->authorizationCompleted(QStringLiteral("changeProfile"));
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileActivationState));
    }

    void forcedSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pinAccepted");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("completed");
        // The master profile is current; make it have a PIN for the first rows.
        QTest::newRow("current profile, PIN accepted") << 0 << true << 1 << true;
        QTest::newRow("current profile, PIN refused") << 0 << false << 1 << false;
    }

    void forcedSelection()
    {
        QFETCH(int, row);
        QFETCH(bool, pinAccepted);
        QFETCH(int, prompts);
        QFETCH(bool, completed);
        start();
        engine->currentProfile()->setPinEnabled(true);
        parts->pinAccepted = pinAccepted;
        QSignalSpy actions(module, &OrvApplicationModule::requestAction);
        QVERIFY(module->passInstructions(QStringLiteral("forceToSelectProfile")));
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState));
        QTRY_VERIFY(profileWindowVisible());
        // Only OK goes through while the choice is forced.
        for (int key : {int(Qt::Key_Down), int(Orv::Key_Back), int(Qt::Key_Home)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QVERIFY(module->eventFilter(view(), &press));
            QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState));
        }
        view()->setCurrentProfileIndex(profiles()->index(row, 0));
        pressKey(view(), Qt::Key_Return);
        QTRY_COMPARE(parts->pinPrompts, prompts);
        QCoreApplication::processEvents();
        QCOMPARE(module->currentState(),
                 int(completed ? OrvZuMainWindowModule::MenuState : OrvZuMainWindowModule::ProfileSelectionState));
        bool reported = false;
        for (const QList<QVariant> &args : std::as_const(actions))
            reported |= args.at(0).toString().contains(QLatin1String("forceToSelectProfile"));
        QCOMPARE(reported, completed);
    }

    void forcedWithoutPinAsksTheEngine()
    {
        start();
        QSignalSpy actions(module, &OrvApplicationModule::requestAction);
        QVERIFY(module->passInstructions(QStringLiteral("forceToSelectProfile")));
        view()->setCurrentProfileIndex(profiles()->index(0, 0));
        pressKey(view(), Qt::Key_Return);
        QTRY_COMPARE(module->currentState(), int(OrvZuMainWindowModule::MenuState));
        QCOMPARE(parts->pinPrompts, 0);
        QCOMPARE(actions.size(), 1);
        QVERIFY(actions.first().first().toString().contains(QLatin1String("status=ok")));
        // The forced mode is over: Down moves to the band again.
        pressKey(view(), Qt::Key_Down);
        QCOMPARE(module->currentState(), int(OrvZuMainWindowModule::PromoState));
    }

    void seasonalLogo_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("seasonal");
        QTest::addColumn<bool>("error");
        QTest::newRow("first day") << "2026-06-01"
                                   << "2026-07-15" << QDate(2026, 6, 1) << true << false;
        QTest::newRow("last day") << "2026-06-01"
                                  << "2026-07-15" << QDate(2026, 7, 15) << true << false;
        QTest::newRow("day after") << "2026-06-01"
                                   << "2026-07-15" << QDate(2026, 7, 16) << false << false;
        QTest::newRow("unparsable end") << "2026-06-01"
                                        << "15.07.2026" << QDate(2026, 6, 10) << false << true;
    }

    void seasonalLogo()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QDate, today);
        QFETCH(bool, seasonal);
        QFETCH(bool, error);
        OrvZuMainWindowModule logoModule(nullptr);
        OrvConfig *config = OrvConfig::instance();
        config->insert(QStringLiteral("UI"), QStringLiteral("enableLogoFIFA_WORLD_CUP"), true);
        config->insert(QStringLiteral("UI"), QStringLiteral("logoFIFA_WORLD_CUP_ShowIntervalBegin"), begin);
        config->insert(QStringLiteral("UI"), QStringLiteral("logoFIFA_WORLD_CUP_ShowIntervalEnd"), end);
        orv_setTestDateTime(QDateTime(today, QTime(12, 0)));
        OrvLogCapture log;
        const QString path = logoModule.logoPath(config);
        const QString prefix = QLatin1String(OrvZuMainWindowModule::MainMenu_IconPath);
        // The seasonal picture is a resource of the style; without it the default shows.
        const bool present = QFile::exists(prefix + QStringLiteral("logo_fifa.png"));
        QCOMPARE(path, prefix + (seasonal && present ? QStringLiteral("logo_fifa.png") : QStringLiteral("logo.png")));
        QCOMPARE(log.contains(QStringLiteral("invalid date for show FIFA logo:")), error);
        if (seasonal && !present)
            QVERIFY(log.contains(QStringLiteral("FIFA logo is missed:")));
    }

    void tooltipsFollowTheState()
    {
        start();
        QList<QPair<int, QString>> hints = module->tooltip();
        QCOMPARE(hints.size(), 3);
        QCOMPARE(hints.at(1).first, int(Qt::Key_Up));
        pressKey(view(), Qt::Key_Down);
        hints = module->tooltip();
        QCOMPARE(hints.size(), 2);
        QCOMPARE(hints.at(0).first, int(Orv::Key_Back));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_OrvZuMainWindowModule overDouble(false);
    tst_OrvZuMainWindowModule overRealView(true);
    const int failures = QTest::qExec(&overDouble, argc, argv);
    return failures + QTest::qExec(&overRealView, argc, argv);
}
#include "tst_orvzumainwindowmodule.moc"
