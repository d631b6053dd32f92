// Pages of the contact screens, in the "internet" group: all contacts with
// the alphabet, the own network's list, the local search, an empty list of
// requests and the contact selector, over the social-network module at the
// gallery's simulator with Russian and Latin names.

#include "gallery.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "services/orvzucontactmodule.h"
#include "services/orvzucontactselectormodule.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "social/networks/orvsocialengine.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtWidgets/QWidget>

#include <functional>

namespace {

using Gallery::Screen;

bool contactPagesWait(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// The platform client and the social-network module of a page, with the
// own network's friends loaded; made on the page so it goes with it.
class ContactPagesRig : public QObject
{
public:
    explicit ContactPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        SdpSimulator *sim = Gallery::simulator();
        sim->setAnswer(QStringLiteral("SocialNetworks/list_internal_friends"),
                       SdpSimulator::okAnswer({
                           {{"id", "1"}, {"profileId", "11"}, {"nickName", "Мария"}, {"name", "Мария Ивановна"}},
                           {{"id", "2"}, {"profileId", "12"}, {"name", "Константин Константинопольский-Преображенский"},
                            {"mac-address", "00:1A:79:5C:22:0F"}},
                           {{"id", "3"}, {"profileId", "13"}, {"nickName", "Sergey_1987"}, {"name", "Сергей"}},
                           {{"id", "4"}, {"profileId", "14"}, {"name", "Елена"}},
                           {{"id", "5"}, {"profileId", "15"}, {"nickName", "Дедушка"}, {"name", "Алексей"}},
                       }));
        sim->setAnswer(QStringLiteral("SocialNetworks/list_pending_friendship_requests"), SdpSimulator::okAnswer({}));
        sdp = std::make_unique<OrvSDP>(&factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        sdp->setupConnection(settings);
        profile.profileId = OrvId(7);
        factory.profiles->profile = &profile;
        social = std::make_unique<OrvSDPSocialNetworkModule>(sdp.get(), nullptr);
        social->onCurrentProfileChanged();
        OrvSDPSocialNetworkModule *module = social.get();
        contactPagesWait([module] { return module->userHasFriends(16); });
    }
    ~ContactPagesRig() override
    {
        social.reset();
        sdp.reset();
    }

    PlatformTestStb stb;
    TestSubsystemFactory factory;
    TestUserProfile profile;
    std::unique_ptr<OrvSDP> sdp;
    std::unique_ptr<OrvSDPSocialNetworkModule> social;
};

// Friends of VKontakte as its engine delivers them, one without a name.
void contactPagesOutsideFriends(OrvSDPSocialNetworkModule *social)
{
    QList<OrvDataStorageItem> friends;
    const QList<QPair<QString, QString>> names{{"101", "Ольга Смирнова"}, {"102", "John Smith"},
                                               {"103", "Анастасия Александровна Великолепная-Длинноименная"},
                                               {"104", "123 Studio"}, {"105", ""}};
    for (const auto &name : names) {
        OrvDataStorageItem record;
        record.insert("id", name.first);
        record.insert("name", name.second);
        friends << record;
    }
    Q_EMIT social->engine(4)->dataChanged(OrvSocialEngine::FriendsData, friends);
}

OrvZuContactModule *contactPagesModule(QWidget *page, ContactPagesRig **rig = nullptr)
{
    auto *made = new ContactPagesRig(page);
    if (rig)
        *rig = made;
    auto *module = new OrvZuContactModule(made->social.get(), page);
    module->initView(page);
    module->view()->setGeometry(page->rect());
    module->view()->show();
    module->activate();
    return module;
}

void allContactsPage(QWidget *page, const Screen &)
{
    ContactPagesRig *rig = nullptr;
    contactPagesModule(page, &rig);
    contactPagesOutsideFriends(rig->social.get());
}

void categoryPage(QWidget *page, int category, const QString &text)
{
    OrvZuContactModule *module = contactPagesModule(page);
    OrvZuCategorizedContentWindow *window = module->window();
    module->processControllerKey(Qt::Key_Left);
    for (int row = 0; row < window->categoryModel()->rowCount(); ++row) {
        if (window->categoryModel()->index(row, 0).data(32).toInt() == category)
            window->setCurrentCategoryIndex(window->categoryModel()->index(row, 0));
    }
    module->processControllerKey(Qt::Key_Return);
    if (!text.isNull())
        module->searchFrame()->setText(text);
}

// The own network's category opened as a viewer opens it: from the
// category column.
void ownNetworkPage(QWidget *page, const Screen &)
{
    categoryPage(page, Orv::TelvoraNetwork, QString());
}

void searchPage(QWidget *page, const Screen &)
{
    categoryPage(page, OrvZuContactModule::SearchCategory, QStringLiteral("кон"));
}

void searchHelpPage(QWidget *page, const Screen &)
{
    categoryPage(page, OrvZuContactModule::SearchCategory, QStringLiteral("к"));
}

void noRequestsPage(QWidget *page, const Screen &)
{
    categoryPage(page, OrvZuContactModule::FriendshipRequestsCategory, QString());
}

void notLoggedInPage(QWidget *page, const Screen &)
{
    categoryPage(page, Orv::FacebookNetwork, QString());
}

void selectorPage(QWidget *page, const Screen &screen)
{
    auto *rig = new ContactPagesRig(page);
    auto *module = new OrvZuContactSelectorModule(rig->social.get(), page);
    module->initView(page);
    const QSize size(screen.px(720), screen.px(520));
    module->view()->setGeometry(QRect(QPoint((page->width() - size.width()) / 2, (page->height() - size.height()) / 2),
                                      size));
    module->view()->show();
    module->activate();
    module->view()->setFocus();
}

Gallery::GroupPages contactPages()
{
    return {
        {QStringLiteral("internet-contacts-all"), allContactsPage},
        {QStringLiteral("internet-contacts-own-network"), ownNetworkPage},
        {QStringLiteral("internet-contacts-search"), searchPage},
        {QStringLiteral("internet-contacts-search-help"), searchHelpPage},
        {QStringLiteral("internet-contacts-no-requests"), noRequestsPage},
        {QStringLiteral("internet-contacts-not-logged-in"), notLoggedInPage},
        {QStringLiteral("internet-contact-selector"), selectorPage},
    };
}

const bool contactPagesRegistered = Gallery::registerPageGroup("internet", contactPages);

} // namespace
