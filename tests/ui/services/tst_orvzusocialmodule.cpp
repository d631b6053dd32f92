#include "services/orvzusocialmodule.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "services/orvsocialnetworkpostlistmodel.h"
#include "socialscreenrig.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvkeyboard.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzukeyboardcontroller.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "windowkeys.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

// The social networks screen with keys through the window system, over the
// social networks of the rig: the own network at the platform simulator,
// VKontakte, Twitter and Mail.Ru at the loopback provider, Facebook logged
// out.
class tst_OrvZuSocialModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void activation();
    void contactsAndBack();
    void likeReachesTheProvider();
    void keyboardDimsTheScreen();

private:
    bool start();
    void press(const QString &steps);
    OrvZuCategorizedContentWindow *window() const
    {
        return static_cast<OrvZuCategorizedContentWindow *>(m_module->view());
    }
    OrvSocialNetworkPostListModel *news() const
    {
        return static_cast<OrvSocialNetworkPostListModel *>(window()->view(0)->model());
    }
    int state() const { return m_module->controller()->currentState(); }
    QString infoText() const { return window()->findChild<QLabel *>(QStringLiteral("InfoText"))->text(); }
    QString hints() const;

    std::unique_ptr<SocialScreenRig> m_rig;
    std::unique_ptr<QWidget> m_host;
    OrvZuSocialModule *m_module = nullptr;
    std::unique_ptr<QSignalSpy> m_exits;
    std::unique_ptr<QSignalSpy> m_actions;
};

void tst_OrvZuSocialModule::init()
{
    m_rig.reset(new SocialScreenRig);
    QString error;
    if (!m_rig->start(&error))
        QSKIP(qPrintable(QStringLiteral("no social networks: ") + error));
    m_host.reset(new QWidget);
    m_host->resize(1280, 720);
    m_module = new OrvZuSocialModule(m_rig->networks.get(), m_host.get());
    m_exits.reset(new QSignalSpy(m_module, &OrvApplicationModule::exit));
    m_actions.reset(new QSignalSpy(m_module, &OrvApplicationModule::requestAction));
    m_module->initView(m_host.get());
    window()->setGeometry(m_host->rect());
    window()->show();
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
}

void tst_OrvZuSocialModule::cleanup()
{
    m_actions.reset();
    m_exits.reset();
    m_host.reset();
    m_module = nullptr;
    m_rig.reset();
}

// Activated with the news of every network loaded, in the categories.
bool tst_OrvZuSocialModule::start()
{
    m_module->activate();
    if (!QTest::qWaitFor([this] { return news()->rowCount() == 5; }, 20000))
        return false;
    return state() == 0 && window()->currentCategoryId().toInt() == 31;
}

// Names of keys, and "Confirm": the keyboard's action button made current,
// then OK. OK on the keyboard types its current letter.
void tst_OrvZuSocialModule::press(const QString &steps)
{
    static const QHash<QString, int> names = {{"Ok", Qt::Key_Return},  {"Back", Orv::Key_Back}, {"Home", Qt::Key_Home},
                                              {"Left", Qt::Key_Left},  {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                                              {"Down", Qt::Key_Down}};
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("Confirm")) {
            auto *panel = window()->findChild<OrvZuAlphaNumericKeyboardPanel *>();
            for (const auto &item : panel->keyboard()->buttonItems()) {
                if (item.button.code() == OrvZuKeyboardController::ActionCode)
                    panel->keyboard()->setCurrentButton(item.row, item.column);
            }
            WindowKeys::press(m_host.get(), Qt::Key_Return);
        } else {
            QVERIFY2(names.contains(step), qPrintable(step));
            WindowKeys::press(m_host.get(), names.value(step));
        }
    }
}

QString tst_OrvZuSocialModule::hints() const
{
    static const QHash<int, QString> names = {{Orv::Key_Back, "B"}, {Qt::Key_Return, "O"}, {Qt::Key_Left, "L"},
                                              {Qt::Key_Right, "R"}};
    QStringList pairs;
    for (const auto &hint : m_module->tooltip())
        pairs << names.value(hint.first, QString::number(hint.first)) + QLatin1Char(':') + hint.second;
    return pairs.join(QLatin1Char(' '));
}

void tst_OrvZuSocialModule::keys_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("state");         // controller
    QTest::addColumn<int>("windowState");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("header");    // "*": not checked
    QTest::addColumn<QString>("hints");
    QTest::addColumn<QString>("notice");    // "-": hidden
    QTest::addColumn<QList<int>>("buttons"); // in the action panel
    QTest::addColumn<int>("exits");
    QTest::addColumn<QString>("request");   // a path the provider saw

    const QString categoryHints = "B:TOOLTIP_BACK O:TOOLTIP_OK R:TOOLTIP_NEWS";
    const QString newsHints = "B:TOOLTIP_BACK O:TOOLTIP_COMMENTS L:TOOLTIP_CATEGORIES R:TOOLTIP_CONTEXT_MENU";
    const QString commentHints = "B:TOOLTIP_BACK L:TOOLTIP_NEWS R:TOOLTIP_CONTEXT_MENU";
    const QString wallHints = "B:TOOLTIP_BACK L:TOOLTIP_COMMENTS";
    const QString otherHints = "B:TOOLTIP_BACK O:TOOLTIP_OK";
    const QString auth = "SOCIAL_NETWORK_INVALID_AUTH";
    const QList<int> none;
    // News of every network, newest first: own network, VKontakte 501,
    // Twitter, Mail.Ru, VKontakte 502.
    QTest::newRow("categories") << "" << 0 << 0 << 0 << "*" << categoryHints << "-" << none << 0 << "";
    QTest::newRow("news") << "Right" << 5 << 1 << 0 << "ALL_MESSAGES" << newsHints << "-" << none << 0 << "";
    QTest::newRow("own network: no actions") << "Right Right Ok" << 5 << 1 << 0 << "ALL_MESSAGES" << newsHints << "-"
                                             << none << 0 << "";
    QTest::newRow("news actions") << "Right Down Right" << 3 << 3 << 0 << "*" << otherHints << "-" << QList<int>{61, 65}
                                  << 0 << "";
    QTest::newRow("twitter news: new post only") << "Right Down Down Right" << 3 << 3 << 0 << "*" << otherHints << "-"
                                                 << QList<int>{65} << 0 << "";
    QTest::newRow("actions, back") << "Right Down Right Back" << 5 << 1 << 0 << "ALL_MESSAGES" << newsHints << "-"
                                   << none << 0 << "";
    QTest::newRow("actions, left") << "Right Down Right Left" << 5 << 1 << 0 << "ALL_MESSAGES" << newsHints << "-"
                                   << none << 0 << "";
    QTest::newRow("news, left") << "Right Left" << 0 << 0 << 0 << "*" << categoryHints << "-" << none << 0 << "";
    QTest::newRow("comments") << "Right Down Ok" << 6 << 1 << 1 << "COMMENTS" << commentHints << "-" << none << 0
                              << "/method/wall.getComments";
    QTest::newRow("comment actions") << "Right Down Ok Right" << 3 << 3 << 1 << "*" << otherHints << "-"
                                     << QList<int>{61, 68, 63} << 0 << "";
    QTest::newRow("twitter comment actions") << "Right Down Down Ok Right" << 3 << 3 << 1 << "*" << otherHints << "-"
                                             << QList<int>{69, 71} << 0 << "";
    QTest::newRow("retweet, back to comments") << "Right Down Down Ok Right Right Ok" << 6 << 1 << 1 << "COMMENTS"
                                               << commentHints << "-" << none << 0 << "/1.1/statuses/retweet/777.json";
    QTest::newRow("mail.ru comments: no like") << "Right Down Down Down Ok Right" << 3 << 3 << 1 << "*" << otherHints
                                               << "-" << QList<int>{68, 63} << 0 << "";
    QTest::newRow("author's wall") << "Right Down Ok Right Right Ok" << 9 << 1 << 2 << "AUTHOR_WALL" << wallHints << "-"
                                   << none << 0 << "/method/wall.get";
    QTest::newRow("wall, back") << "Right Down Ok Right Right Ok Back" << 6 << 1 << 1 << "COMMENTS" << commentHints
                                << "-" << none << 0 << "";
    QTest::newRow("comments, back") << "Right Down Ok Back" << 5 << 1 << 0 << "ALL_MESSAGES" << newsHints << "-" << none
                                    << 0 << "";
    QTest::newRow("news, back leaves") << "Right Back" << 4 << 1 << 0 << "*" << otherHints << "-" << none << 1 << "";
    QTest::newRow("news, home leaves") << "Right Home" << 4 << 1 << 0 << "*" << otherHints << "-" << none << 1 << "";
    QTest::newRow("categories, back to news") << "Back" << 5 << 1 << 0 << "ALL_MESSAGES" << newsHints << "-" << none
                                              << 0 << "";
    QTest::newRow("facebook logged out") << "Down Down Down Right Ok" << 0 << 0 << 0 << "Facebook" << categoryHints << auth
                                         << none << 0 << "";
    QTest::newRow("facebook, back leaves") << "Down Down Down Back" << 4 << 0 << 0 << "Facebook" << otherHints << auth << none
                                           << 1 << "";
    QTest::newRow("vkontakte news") << "Down Down Down Down Right" << 5 << 1 << 0 << "Vkontakte" << newsHints << "-"
                                    << none << 0 << "";
    QTest::newRow("new post") << "Down Down Down Down Right Right Right Ok Ok Confirm" << 5 << 1 << 0 << "Vkontakte"
                              << newsHints << "-" << none << 0 << "/method/wall.post";
    QTest::newRow("empty text") << "Down Down Down Down Right Right Right Ok Confirm" << 3 << 3 << 0 << "*" << otherHints
                                << "-" << QList<int>{61, 65} << 0 << "";
    QTest::newRow("keyboard closed") << "Down Down Down Down Right Right Right Ok Back" << 3 << 3 << 0 << "*"
                                     << otherHints << "-" << QList<int>{61, 65} << 0 << "";
    QTest::newRow("comment") << "Down Down Down Down Right Ok Right Right Right Ok Ok Confirm" << 6 << 1 << 1
                             << "COMMENTS" << commentHints << "-" << none << 0 << "/method/wall.addComment";
}

void tst_OrvZuSocialModule::keys()
{
    QFETCH(QString, steps);
    QFETCH(int, state);
    QFETCH(int, windowState);
    QFETCH(int, view);
    QFETCH(QString, header);
    QFETCH(QString, hints);
    QFETCH(QString, notice);
    QFETCH(QList<int>, buttons);
    QFETCH(int, exits);
    QFETCH(QString, request);
    QVERIFY(start());
    press(steps);
    QCOMPARE(this->state(), state);
    QCOMPARE(window()->state(), windowState);
    QCOMPARE(window()->activeViewIndex(), view);
    if (header != QLatin1String("*"))
        QCOMPARE(window()->headerWidget()->headerText(), header);
    QCOMPARE(this->hints(), hints);
    QCOMPARE(window()->isInfoTextVisible(), notice != QLatin1String("-"));
    if (notice != QLatin1String("-"))
        QCOMPARE(infoText(), notice);
    if (windowState == 3) {
        OrvButtonBox *panel = window()->actionPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->buttonCount(), int(buttons.size()));
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(panel->indexOfButton(buttons.at(i)), i);
    }
    QCOMPARE(m_exits->size(), exits);
    if (!request.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!m_rig->provider.requestsFor(request).isEmpty(), 20000);
}

// The keyboard for a new post stands over a dimmed window, whose rows it
// cuts; the window is bright again when the keyboard closes.
void tst_OrvZuSocialModule::keyboardDimsTheScreen()
{
    QVERIFY(start());
    press(QStringLiteral("Down Down Down Down Right Right Right Ok"));
    auto *panel = window()->findChild<OrvZuAlphaNumericKeyboardPanel *>();
    auto *blackout = window()->findChild<QWidget *>(QStringLiteral("Blackout"));
    QVERIFY(panel && blackout);
    QVERIFY(panel->isVisible());
    QVERIFY(blackout->isVisible());
    QCOMPARE(blackout->geometry(), window()->rect());
    QVERIFY(blackout->parentWidget() == panel->parentWidget());
    const QList<QObject *> order = window()->children();
    QVERIFY(order.indexOf(blackout) < order.indexOf(panel));
    for (const QObject *child : order) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && widget != panel && widget != blackout && widget->isVisible())
            QVERIFY2(order.indexOf(child) < order.indexOf(blackout), qPrintable(child->objectName()));
    }
    press(QStringLiteral("Back"));
    QVERIFY(!panel->isVisible());
    QVERIFY(!blackout->isVisible());
}

// Activation picks the news when they can be shown, else the categories,
// and starts over from all messages either way.
void tst_OrvZuSocialModule::activation()
{
    m_module->activate();
    QCOMPARE(state(), 0);
    QCOMPARE(window()->currentCategoryId().toInt(), 31);
    QTRY_COMPARE_WITH_TIMEOUT(news()->rowCount(), 5, 20000);
    QVERIFY(!window()->isInfoTextVisible());
    press(QStringLiteral("Down Down Down Down Right"));
    QCOMPARE(state(), 5);
    m_module->deactivate();
    QCOMPARE(state(), 4);
    QVERIFY(!news()->isActive());
    m_module->activate();
    QCOMPARE(state(), 5);
    QCOMPARE(window()->currentCategoryId().toInt(), 31);
    QCOMPARE(news()->rowCount(), 5);
    QCOMPARE(window()->headerWidget()->headerText(), QStringLiteral("ALL_MESSAGES"));

    // Choosing the same category again reloads nothing.
    QSignalSpy resets(news(), &QAbstractItemModel::modelReset);
    press(QStringLiteral("Left Right Left Right"));
    QCOMPARE(state(), 5);
    QCOMPARE(resets.size(), 0);
}

// The contacts screen opened from here: the state and the category stay.
void tst_OrvZuSocialModule::contactsAndBack()
{
    QVERIFY(start());
    press(QStringLiteral("Up"));
    QCOMPARE(window()->currentCategoryId().toInt(), 128);
    QVERIFY(window()->isInfoTextVisible());
    QCOMPARE(infoText(), QString());
    press(QStringLiteral("Ok"));
    QCOMPARE(m_actions->size(), 1);
    QCOMPARE(m_actions->first().first().toString(), QStringLiteral("openModule?name=Contacts"));
    QCOMPARE(state(), 0);
    QSignalSpy resets(news(), &QAbstractItemModel::modelReset);
    m_module->deactivate();
    QCOMPARE(state(), 0);
    window()->show();
    m_module->activate();
    QCOMPARE(state(), 0);
    QCOMPARE(window()->currentCategoryId().toInt(), 128);
    QCOMPARE(resets.size(), 0);
    QTRY_VERIFY(window()->categoryPanel()->isAncestorOf(QApplication::focusWidget()));
    // The next visit from elsewhere starts over.
    m_module->deactivate();
    QCOMPARE(state(), 4);
    m_module->activate();
    QCOMPARE(window()->currentCategoryId().toInt(), 31);
}

// End to end: real keys in the screen, and a like of a VKontakte post
// reaches the network; the panel then offers to take it back.
void tst_OrvZuSocialModule::likeReachesTheProvider()
{
    QVERIFY(start());
    m_rig->provider.clearRequests();
    press(QStringLiteral("Down Down Down Down Right Right Ok"));
    const QList<SdpSimulator::Request> likes = m_rig->provider.requestsFor(QStringLiteral("/method/likes.add"));
    QCOMPARE(likes.size(), 1);
    QCOMPARE(likes.first().item(QStringLiteral("item_id")), QStringLiteral("501"));
    QCOMPARE(likes.first().item(QStringLiteral("owner_id")), QStringLiteral("66"));
    QCOMPARE(likes.first().item(QStringLiteral("type")), QStringLiteral("post"));
    QCOMPARE(state(), 3);
    QCOMPARE(window()->actionPanel()->indexOfButton(62), 0);
    QVERIFY(news()->index(0, 0).data(OrvSocialNetworkPostListModel::LikedRole).toBool());
}

QTEST_MAIN(tst_OrvZuSocialModule)
#include "tst_orvzusocialmodule.moc"
