#include "services/orvzucontactmodule.h"

#include "services/orvcontactmodel.h"
#include "services/orvcontactwall.h"

#include "contactrig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QLocale>
#include <QtCore/QStringListModel>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

const int OK = Qt::Key_Return;
const int Back = Orv::Key_Back;
const int Left = Qt::Key_Left;
const int Right = Qt::Key_Right;

// Records which contact the wall was pointed at.
class WallDouble : public OrvContactWall
{
public:
    QAbstractItemModel *model() const override { return const_cast<QStandardItemModel *>(&posts); }
    void setActive(bool on) override { active = on; }
    void showUser(const QString &userId, int network) override { shown.append({userId, network}); }

    QStandardItemModel posts;
    bool active = false;
    QList<QPair<QString, int>> shown;
};

} // namespace

class tst_OrvZuContactModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void localSearch_data();
    void localSearch();
    void alphabet_data();
    void alphabet();
    void requestsRemovedOneByOne();
    void userSearchNeedsThreeCharacters();
    void deactivateAndReturn();

private:
    void press(int key);
    void goToCategory(int id);
    QStringList shownHints() const;
    QStringList rows() const;

    std::unique_ptr<ContactRig> m_rig;
    std::unique_ptr<QWidget> m_host;
    OrvZuContactModule *m_module = nullptr;
    WallDouble *m_wall = nullptr;
    std::unique_ptr<QSignalSpy> m_exits;
    std::unique_ptr<QSignalSpy> m_actions;
};

void tst_OrvZuContactModule::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void tst_OrvZuContactModule::init()
{
    m_rig = std::make_unique<ContactRig>();
    QVERIFY(m_rig->start());
    m_rig->serveFriends({{{"id", "f1"}, {"profileId", "3"}, {"nickName", "Анна"}, {"name", "Анна"}},
                         {{"id", "f2"}, {"profileId", "4"}, {"name", "Андрей Долгоруков-Преображенский"}},
                         {{"id", "f3"}, {"profileId", "5"}, {"nickName", "Борис"}, {"name", "Борис"}},
                         {{"id", "f4"}, {"profileId", "6"}, {"name", "007"}}});
    m_rig->social->onCurrentProfileChanged();
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->social->userHasFriends(16), 20000);

    m_host = std::make_unique<QWidget>();
    m_host->resize(1280, 720);
    auto *module = new OrvZuContactModule(m_rig->social.get(), m_host.get());
    m_module = module;
    auto wall = std::make_unique<WallDouble>();
    m_wall = wall.get();
    module->setWall(std::move(wall));
    module->initView(m_host.get());
    module->view()->setGeometry(m_host->rect());
    module->view()->show();
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    m_exits = std::make_unique<QSignalSpy>(module, &OrvApplicationModule::exit);
    m_actions = std::make_unique<QSignalSpy>(module, &OrvApplicationModule::requestAction);
    module->activate();
}

void tst_OrvZuContactModule::cleanup()
{
    m_exits.reset();
    m_actions.reset();
    m_host.reset();
    m_module = nullptr;
    m_wall = nullptr;
    m_rig.reset();
}

void tst_OrvZuContactModule::press(int key)
{
    QWindow *window = m_host->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                          Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                          key, Qt::NoModifier);
}

// From the category panel, by Up and Down as a viewer moves.
void tst_OrvZuContactModule::goToCategory(int id)
{
    OrvZuCategorizedContentWindow *window = m_module->window();
    if (window->state() != 0)
        press(Left);
    QCOMPARE(window->state(), 0);
    const QAbstractItemModel *categories = window->categoryModel();
    int target = -1;
    for (int row = 0; row < categories->rowCount(); ++row) {
        if (categories->index(row, 0).data(OrvZuCategoryPanel::CategoryIdRole).toInt() == id && id)
            target = row;
    }
    QVERIFY(target >= 0);
    for (int step = 0; step < 20 && window->currentCategoryIndex().row() != target; ++step)
        press(window->currentCategoryIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(window->currentCategoryId().toInt(), id);
}

QStringList tst_OrvZuContactModule::shownHints() const
{
    QStringList shown;
    for (const auto &hint : m_module->tooltip()) {
        const QString key = hint.first == Back ? QStringLiteral("Back")
            : hint.first == OK                 ? QStringLiteral("OK")
            : hint.first == Left               ? QStringLiteral("Left")
                                               : QStringLiteral("Right");
        shown << key + QLatin1Char(' ') + hint.second;
    }
    return shown;
}

QStringList tst_OrvZuContactModule::rows() const
{
    QStringList names;
    const QAbstractItemModel *model = m_module->contactModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

void tst_OrvZuContactModule::keys_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("state");       // the module's
    QTest::addColumn<int>("windowState"); // -1: left the screen or opened another
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QString>("notice"); // shown instead of the content; empty: none
    QTest::addColumn<QString>("request"); // to the shell: "exit" or an action

    const QStringList listHints{"Back TOOLTIP_BACK", "OK TOOLTIP_WALL", "Left TOOLTIP_CATEGORIES",
                                "Right TOOLTIP_CONTEXT_MENU"};
    const QStringList panelHints{"Back TOOLTIP_BACK", "OK TOOLTIP_OK", "Right TOOLTIP_CONTACTS"};
    const QStringList plainHints{"Back TOOLTIP_BACK", "OK TOOLTIP_OK"};
    const QStringList wallHints{"Back TOOLTIP_BACK", "Left TOOLTIP_CONTACTS"};

    QTest::newRow("all contacts") << 31 << QList<int>{OK} << 5 << 1 << 0 << "ALL_CONTACTS" << listHints << "" << "";
    QTest::newRow("back in the panel shows the content") << 31 << QList<int>{Back} << 5 << 1 << 0 << "ALL_CONTACTS"
                                                         << listHints << "" << "";
    QTest::newRow("home in the panel shows the content") << 31 << QList<int>{Qt::Key_Home} << 5 << 1 << 0
                                                         << "ALL_CONTACTS" << listHints << "" << "";
    QTest::newRow("back from the list leaves") << 31 << QList<int>{OK, Back} << 4 << -1 << 0 << "ALL_CONTACTS"
                                               << plainHints << "" << "exit";
    QTest::newRow("own network") << 16 << QList<int>{Right} << 5 << 1 << 0 << "TELVORA" << listHints << "" << "";
    QTest::newRow("actions") << 16 << QList<int>{OK, Right} << 3 << 3 << 0 << "TELVORA" << plainHints << "" << "";
    QTest::newRow("actions, back") << 16 << QList<int>{OK, Right, Back} << 5 << 1 << 0 << "TELVORA" << listHints << "" << "";
    QTest::newRow("actions, left") << 16 << QList<int>{OK, Right, Left} << 5 << 1 << 0 << "TELVORA" << listHints << "" << "";
    QTest::newRow("wall") << 16 << QList<int>{OK, OK} << 6 << 1 << 1 << "WALL" << wallHints << "" << "";
    QTest::newRow("wall, back") << 16 << QList<int>{OK, OK, Back} << 5 << 1 << 0 << "TELVORA" << listHints << "" << "";
    QTest::newRow("wall, left") << 16 << QList<int>{OK, OK, Left} << 5 << 1 << 0 << "TELVORA" << listHints << "" << "";
    QTest::newRow("list, left") << 16 << QList<int>{OK, Left} << 0 << 0 << 0 << "TELVORA" << panelHints << "" << "";
    // The header names the chosen category over its notice.
    QTest::newRow("network not logged in") << 4 << QList<int>{OK} << 0 << 0 << 0 << "Vkontakte" << panelHints
                                           << "SOCIAL_NETWORK_INVALID_AUTH" << "";
    QTest::newRow("network not logged in, back leaves") << 4 << QList<int>{OK, Back} << 4 << -1 << 0 << "Vkontakte"
                                                        << plainHints << "SOCIAL_NETWORK_INVALID_AUTH" << "exit";
    QTest::newRow("messages open the social screen") << 128 << QList<int>{OK} << 4 << -1 << 0 << "ALL_CONTACTS"
                                                     << plainHints << "" << "openModule?name=Social";
    QTest::newRow("messages, back leaves") << 128 << QList<int>{Back} << 4 << -1 << 0 << "ALL_CONTACTS" << plainHints
                                           << "" << "exit";
    QTest::newRow("search") << 129 << QList<int>{OK} << 7 << 1 << 2 << "SEARCH"
                            << QStringList{"Back TOOLTIP_BACK", "OK TOOLTIP_WALL", "Left TOOLTIP_CATEGORIES"} << "" << "";
    QTest::newRow("search, back in the panel") << 129 << QList<int>{Back} << 7 << 1 << 2 << "SEARCH"
                                               << QStringList{"Back TOOLTIP_BACK", "OK TOOLTIP_WALL",
                                                              "Left TOOLTIP_CATEGORIES"}
                                               << "" << "";
    QTest::newRow("search, back leaves") << 129 << QList<int>{OK, Back} << 4 << -1 << 2 << "SEARCH" << plainHints << "" << "exit";
    QTest::newRow("user search") << 132 << QList<int>{Right} << 7 << 1 << 2 << "INTERNAL_USERS"
                                 << QStringList{"Back TOOLTIP_BACK", "OK TOOLTIP_OFFER_FRIENDSHIP",
                                                "Left TOOLTIP_CATEGORIES"}
                                 << "" << "";
    QTest::newRow("no requests") << 131 << QList<int>{OK} << 0 << 0 << 0 << "FRIENDSHIP_REQUESTS" << panelHints
                                 << "NOT_REQUESTS" << "";
    QTest::newRow("no suggestions, back leaves") << 130 << QList<int>{OK, Back} << 4 << -1 << 0 << "SUGGESTED_FRIENDS"
                                                 << plainHints << "NOT_CONTACTS" << "exit";
}

void tst_OrvZuContactModule::keys()
{
    QFETCH(int, category);
    QFETCH(QList<int>, keys);
    QFETCH(int, state);
    QFETCH(int, windowState);
    QFETCH(int, view);
    QFETCH(QString, header);
    QFETCH(QStringList, hints);
    QFETCH(QString, notice);
    QFETCH(QString, request);

    OrvZuCategorizedContentWindow *window = m_module->window();
    // The own network's friends are there: the screen opens on the list.
    QCOMPARE(m_module->controller()->currentState(), 5);
    QCOMPARE(window->state(), 1);
    QCOMPARE(rows().size(), 4);
    goToCategory(category);
    for (int key : keys)
        press(key);

    QCOMPARE(m_module->controller()->currentState(), state);
    QCOMPARE(m_exits->size(), request == QLatin1String("exit") ? 1 : 0);
    QCOMPARE(m_actions->size(), request.startsWith(QLatin1String("open")) ? 1 : 0);
    if (!m_actions->isEmpty())
        QCOMPARE(m_actions->first().first().toString(), request);
    if (windowState >= 0)
        QCOMPARE(window->state(), windowState);
    QCOMPARE(window->activeViewIndex(), view);
    QCOMPARE(window->headerWidget()->headerText(), header);
    QCOMPARE(shownHints(), hints);
    QCOMPARE(window->isInfoTextVisible(), !notice.isEmpty());
    if (!notice.isEmpty())
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("InfoText"))->text(), notice);
}

void tst_OrvZuContactModule::localSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("help");
    const QStringList all{"007", "Андрей Долгоруков-Преображенский", "Анна", "Борис"};
    QTest::newRow("one character") << "А" << all << true;
    QTest::newRow("two characters") << "Ан" << all << true;
    QTest::newRow("three, any case") << "анД" << QStringList{"Андрей Долгоруков-Преображенский"} << false;
    QTest::newRow("inside the name") << "ору" << QStringList{"Андрей Долгоруков-Преображенский"} << false;
    QTest::newRow("nothing found") << "xyz" << QStringList() << false;
    QTest::newRow("pattern characters") << "(.*" << QStringList() << false;
}

void tst_OrvZuContactModule::localSearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(bool, help);
    goToCategory(OrvZuContactModule::SearchCategory);
    press(OK);
    QCOMPARE(m_module->controller()->currentState(), 7);
    m_module->searchFrame()->setText(text);
    QCOMPARE(rows(), names);
    QCOMPARE(m_module->searchFrame()->isInfoVisible(), help);
    QCOMPARE(m_module->searchFrame()->infoText(), QStringLiteral("HOW_TO_USE_A_SEARCH"));
    // Another category starts without the text.
    goToCategory(OrvZuContactModule::AllContactsCategory);
    press(OK);
    QVERIFY(m_module->searchFrame()->text().isEmpty());
    QCOMPARE(rows().size(), 4);
}

void tst_OrvZuContactModule::alphabet_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("digits") << "123" << QStringList{"007"};
    QTest::newRow("letter") << "А" << QStringList{"Андрей Долгоруков-Преображенский", "Анна"};
    QTest::newRow("another letter") << "Б" << QStringList{"Борис"};
    QTest::newRow("all") << "ALL" << QStringList{"007", "Андрей Долгоруков-Преображенский", "Анна", "Борис"};
}

void tst_OrvZuContactModule::alphabet()
{
    QFETCH(QString, letter);
    QFETCH(QStringList, names);
    QVERIFY(m_module->window()->categoryPanel()->isAlphabeticSelectorShown());
    QStringListModel letters({QStringLiteral("123"), QStringLiteral("ALL"), letter});
    m_module->onAlphabeticCategorySelected(letters.index(2));
    QCOMPARE(rows(), names);
    // Only the list of all contacts has the selector.
    goToCategory(Orv::TelvoraNetwork);
    press(OK);
    QVERIFY(!m_module->window()->categoryPanel()->isAlphabeticSelectorShown());
}

void tst_OrvZuContactModule::requestsRemovedOneByOne()
{
    m_rig->sim.setAnswer(QStringLiteral("SocialNetworks/list_pending_friendship_requests"),
                         SdpSimulator::okAnswer({{{"id", "r1"}, {"profileId", "11"}, {"profileName", "Алла"}},
                                                 {{"id", "r2"}, {"profileId", "22"}, {"profileName", "Белла"}}}));
    m_rig->sim.setAnswer(QStringLiteral("SocialNetworks/set_friendship_state"), SdpSimulator::okAnswer({}));
    goToCategory(OrvZuContactModule::FriendshipRequestsCategory);
    press(OK);
    QCOMPARE(m_module->controller()->currentState(), 5);
    QCOMPARE(rows(), (QStringList{"Алла", "Белла"}));
    // Approve the first: back to the list of the one left.
    press(Right);
    QCOMPARE(m_module->controller()->currentState(), 3);
    press(OK);
    QCOMPARE(rows(), QStringList{"Белла"});
    QCOMPARE(m_module->controller()->currentState(), 5);
    QVERIFY(!m_module->window()->isInfoTextVisible());
    // Decline the last: back to the categories with the notice.
    press(Right);
    press(Qt::Key_Right);
    press(OK);
    QVERIFY(rows().isEmpty());
    QCOMPARE(m_module->controller()->currentState(), 0);
    QCOMPARE(m_module->window()->state(), 0);
    QVERIFY(m_module->window()->isInfoTextVisible());
    const auto sent = m_rig->sim.requestsFor(QStringLiteral("SocialNetworks/set_friendship_state"));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).item(QStringLiteral("id")), QStringLiteral("r1"));
    QCOMPARE(sent.at(0).item(QStringLiteral("stateId")), QStringLiteral("1"));
    QCOMPARE(sent.at(1).item(QStringLiteral("id")), QStringLiteral("r2"));
    QCOMPARE(sent.at(1).item(QStringLiteral("stateId")), QStringLiteral("2"));
}

void tst_OrvZuContactModule::userSearchNeedsThreeCharacters()
{
    m_rig->sim.setAnswer(QStringLiteral("SocialNetworks/search_internal_friends"),
                         SdpSimulator::okAnswer({{{"id", "77"}, {"nickname", "abc-user"}}}));
    goToCategory(OrvZuContactModule::InternalUsersCategory);
    press(OK);
    QCOMPARE(m_module->controller()->currentState(), 7);
    // Typing alone searches nothing here.
    m_module->searchFrame()->setText(QStringLiteral("abc"));
    QVERIFY(rows().isEmpty());
    m_module->searchFrame()->setText(QStringLiteral("ab"));
    m_module->processButton(OrvZuStandardButtons::SEARCH);
    QVERIFY(rows().isEmpty());
    QVERIFY(m_module->searchFrame()->isInfoVisible());
    QVERIFY(m_rig->sim.requestsFor(QStringLiteral("SocialNetworks/search_internal_friends")).isEmpty());
    m_module->searchFrame()->setText(QStringLiteral("abc"));
    m_module->processButton(OrvZuStandardButtons::SEARCH);
    QCOMPARE(rows(), QStringList{"abc-user"});
    QVERIFY(!m_module->searchFrame()->isInfoVisible());
    QCOMPARE(m_rig->sim.requestsFor(QStringLiteral("SocialNetworks/search_internal_friends")).size(), 1);
}

void tst_OrvZuContactModule::deactivateAndReturn()
{
    QVERIFY(m_wall->active);
    goToCategory(Orv::TelvoraNetwork);
    press(OK);
    press(OK);
    QCOMPARE(m_wall->shown.size(), 1);
    QCOMPARE(m_wall->shown.at(0).second, 16);
    m_module->deactivate();
    QVERIFY(!m_wall->active);
    QVERIFY(!m_module->contactModel()->isActive());
    QCOMPARE(m_module->controller()->currentState(), 4);
    // A new visit starts on all contacts again.
    m_module->view()->show();
    m_module->activate();
    QCOMPARE(m_module->currentCategoryId(), 31);
    QCOMPARE(m_module->controller()->currentState(), 5);
    QCOMPARE(m_module->window()->activeViewIndex(), 0);
}

QTEST_MAIN(tst_OrvZuContactModule)
#include "tst_orvzucontactmodule.moc"
