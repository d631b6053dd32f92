// From the internet services menu to a like, end to end: the program's
// main window and controller build "Internet", "Social" and "Contacts" from the
// program's module table, real keys open the social networks from the
// menu, and a like of a VKontakte post reaches the loopback provider. The
// contacts screen built beside them gets its wall.

#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/moduletable.h"
#include "app/orvzuuibase.h"
#include "platform/client/orvsdpapi.h"
#include "services/orvcontactwall.h"
#include "services/orvsocialnetworkpostlistmodel.h"
#include "services/orvzucontactmodule.h"
#include "services/orvzuinternetmenumodule.h"
#include "services/orvzusocialmodule.h"
#include "socialscreenrig.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "windowkeys.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>

namespace {

// The program's social-network module as the context hands it out.
class RigServices : public Zu::ApplicationServices
{
public:
    explicit RigServices(OrvSDPSocialNetworkModule *networks) : m_networks(networks) { setInstance(this); }
    ~RigServices() override { setInstance(nullptr); }
    OrvSDPSocialNetworkModule *socialModule() const override { return m_networks; }

private:
    OrvSDPSocialNetworkModule *m_networks;
};

} // namespace

class tst_OrvZuInternetMenuModuleSocial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void likeFromTheInternetMenu();
};

void tst_OrvZuInternetMenuModuleSocial::likeFromTheInternetMenu()
{
    SocialScreenRig rig;
    QString error;
    if (!rig.start(&error))
        QSKIP(qPrintable(QStringLiteral("no social networks: ") + error));
    rig.sdp->setDeviceType(Sdp::SetTopBox);
    RigServices services(rig.networks.get());
    Zu::ApplicationContext context;
    setGlobalApplicationContext(&context);
    auto resetContext = qScopeGuard([] { setGlobalApplicationContext(nullptr); });

    auto window = std::make_unique<OrvZuUIBase>();
    window->resize(1280, 720);
    Zu::ModuleTable table = Zu::programModuleTable();
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const Zu::ModuleTableRow &row) {
                                   return row.name != QLatin1String("Internet") && row.name != QLatin1String("Social")
                                       && row.name != QLatin1String("Contacts");
                               }),
                table.end());
    Zu::ApplicationControllerPrivate::get(window->controller())->fillModules(table);
    OrvApplicationModuleController *modules = window->controller()->moduleController();
    auto *menu = qobject_cast<OrvZuInternetMenuModule *>(modules->module(QStringLiteral("Internet")));
    auto *social = qobject_cast<OrvZuSocialModule *>(modules->module(QStringLiteral("Social")));
    QVERIFY(menu);
    QVERIFY(social);
    // The contacts screen reached from here shows a contact's posts.
    auto *contacts = qobject_cast<OrvZuContactModule *>(modules->module(QStringLiteral("Contacts")));
    QVERIFY(contacts && contacts->wall());
    QCOMPARE(contacts->window()->view(1)->model(), contacts->wall()->model());

    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(modules->activateModule(QStringLiteral("Internet")));
    QTRY_VERIFY(menu->menuWindow()->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(menu->menuWindow()->currentIndex().data(OrvZuMenuModule::ModuleNameRole).toString(),
             QStringLiteral("Currency"));

    // The entries are tiles side by side: Right goes to the next one.
    WindowKeys::press(window.get(), Qt::Key_Right);
    WindowKeys::press(window.get(), Qt::Key_Return);
    QTRY_COMPARE(modules->activeModuleName(), QStringLiteral("Social"));

    // The news of every network, then the VKontakte category's newest post
    // and the first action of its panel.
    auto *screen = static_cast<OrvZuCategorizedContentWindow *>(social->view());
    QAbstractItemModel *news = screen->view(0)->model();
    QTRY_COMPARE_WITH_TIMEOUT(news->rowCount(), 5, 20000);
    QTRY_VERIFY(screen->categoryPanel()->isAncestorOf(QApplication::focusWidget()));
    rig.provider.clearRequests();
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
        WindowKeys::press(window.get(), key);
    const QList<SdpSimulator::Request> likes = rig.provider.requestsFor(QStringLiteral("/method/likes.add"));
    QCOMPARE(likes.size(), 1);
    QCOMPARE(likes.first().item(QStringLiteral("item_id")), QStringLiteral("501"));
    QCOMPARE(likes.first().item(QStringLiteral("owner_id")), QStringLiteral("66"));
    QVERIFY(news->index(0, 0).data(OrvSocialNetworkPostListModel::LikedRole).toBool());

    window.reset();
}

QTEST_MAIN(tst_OrvZuInternetMenuModuleSocial)
#include "tst_orvzuinternetmenumodule_social.moc"
