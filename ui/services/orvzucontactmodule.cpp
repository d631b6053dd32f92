#include "services/orvzucontactmodule.h"

#include "services/orvcontactmodel.h"
#include "services/orvcontactwall.h"

#include "catalogue/sociallayouts.h"
#include "catalogue/views/searchframefactory.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>

namespace {

using Module = OrvZuContactModule;
using SB = OrvZuStandardButtons;

const char ContactModuleContext[] = "OrvZuContactModule";
const char ContactGeneralContext[] = "QObject";
const char ContactIconPath[] = ":/style/pix/internet/";
const int ContactSearchMinimum = 3;

// Inputs the module feeds its controller besides keys.
enum ContactInput {
    ToContentInput = 3,
    ToCategoriesInput = 4,
    ToActionsInput = 5,
    ToWallInput = 6,
    ActionDoneInput = 7,
    BackInput = 8,
    LeaveInput = 9,
    OpenMessagesInput = 1,
    ToSearchInput = 2
};

enum ContactOutput {
    OpenSocialOutput = 0,
    OfferFriendshipOutput = 1,
    ExitOutput = 2
};

struct ContactTransition
{
    int state;
    int input;
    int next;
    int output;
};

const ContactTransition s_contactTransitions[] = {
    {Module::IdleState, ToContentInput, Module::ContactListState, OrvMealyMachine::NoOutput},
    {Module::IdleState, ToCategoriesInput, Module::CategoryState, OrvMealyMachine::NoOutput},
    {Module::ContactListState, Qt::Key_Left, Module::CategoryState, OrvMealyMachine::NoOutput},
    {Module::ContactListState, Qt::Key_Right, Module::ActionState, OrvMealyMachine::NoOutput},
    {Module::ContactListState, Qt::Key_Return, Module::WallState, OrvMealyMachine::NoOutput},
    {Module::ContactListState, BackInput, Module::IdleState, ExitOutput},
    {Module::WallState, ToContentInput, Module::ContactListState, OrvMealyMachine::NoOutput},
    {Module::WallState, ToSearchInput, Module::SearchState, OrvMealyMachine::NoOutput},
    {Module::WallState, ToActionsInput, Module::ActionState, OrvMealyMachine::NoOutput},
    {Module::CategoryState, ToContentInput, Module::ContactListState, OrvMealyMachine::NoOutput},
    {Module::CategoryState, LeaveInput, Module::IdleState, ExitOutput},
    {Module::CategoryState, OpenMessagesInput, Module::IdleState, OpenSocialOutput},
    {Module::CategoryState, ToSearchInput, Module::SearchState, OrvMealyMachine::NoOutput},
    {Module::SearchState, Qt::Key_Return, Module::SearchState, OfferFriendshipOutput},
    {Module::SearchState, Qt::Key_Left, Module::CategoryState, OrvMealyMachine::NoOutput},
    {Module::SearchState, ToWallInput, Module::WallState, OrvMealyMachine::NoOutput},
    {Module::SearchState, BackInput, Module::IdleState, ExitOutput},
    {Module::ActionState, Qt::Key_Left, OrvMealyMachine::PreviousState, OrvMealyMachine::NoOutput},
    {Module::ActionState, BackInput, OrvMealyMachine::PreviousState, OrvMealyMachine::NoOutput},
    {Module::ActionState, SB::GO_TO_WALL, Module::WallState, OrvMealyMachine::NoOutput},
    {Module::ActionState, ToCategoriesInput, Module::CategoryState, OrvMealyMachine::NoOutput},
};

struct ContactCategory
{
    const char *text; // null: a separator
    int id;
};

const ContactCategory s_contactCategories[] = {
    {"MESSAGES...", Module::MessagesCategory},
    {nullptr, 0},
    {"SEARCH", Module::SearchCategory},
    {"ALL_CONTACTS", Module::AllContactsCategory},
    {"TELVORA", Orv::TelvoraNetwork},
    {"Twitter", Orv::TwitterNetwork},
    {"Facebook", Orv::FacebookNetwork},
    {"Vkontakte", Orv::VkontakteNetwork},
    {"MAILRU", Orv::MailRuNetwork},
    {nullptr, 0},
    {"FRIENDSHIP_REQUESTS", Module::FriendshipRequestsCategory},
    {"SUGGESTED_FRIENDS", Module::SuggestedFriendsCategory},
    {"INTERNAL_USERS", Module::InternalUsersCategory},
};

bool isBackKey(int key)
{
    return key == Orv::Key_Back || key == Qt::Key_Home;
}

bool isOutsideNetwork(int category)
{
    return category == Orv::TwitterNetwork || category == Orv::FacebookNetwork || category == Orv::VkontakteNetwork
        || category == Orv::MailRuNetwork;
}

bool isSearchCategory(int category)
{
    return category == Module::SearchCategory || category == Module::InternalUsersCategory;
}

QString contactModuleText(const char *id)
{
    return QCoreApplication::translate(ContactModuleContext, id);
}

QString contactGeneralText(const char *id)
{
    return QCoreApplication::translate(ContactGeneralContext, id);
}

} // namespace

class OrvZuContactModulePrivate
{
public:
    explicit OrvZuContactModulePrivate(OrvZuContactModule *module, OrvSDPSocialNetworkModule *source)
        : q(module), social(source), contacts(source, nullptr)
    {
    }

    OrvZuContactModule *q;
    QPointer<OrvSDPSocialNetworkModule> social;
    QPointer<OrvZuCategorizedContentWindow> window;
    QPointer<OrvZuContentSearchFrame> search;
    OrvStandardItemModel categories;
    OrvContactModel contacts;
    std::unique_ptr<OrvContactWall> wall;
    int lastCategory = OrvZuContactModule::NoCategory;

    void fillCategories();
    int category() const { return window ? window->currentCategoryId().toInt() : int(Module::NoCategory); }
    int activeRows() const;
    bool isNetworkActive(int network) const { return social && social->isNetworkActive(network); }
    bool isContentViewEnabled() const;
    void updateInfoText();
    // The row the actions apply to, in the list or the search results.
    QModelIndex currentContact() const;
    void setUpActionButtons();
};

void OrvZuContactModulePrivate::fillCategories()
{
    for (const ContactCategory &row : s_contactCategories) {
        if (row.text)
            addStandardItem(&categories, QString::fromLatin1(row.text), row.id);
        else
            addSeparatorItem(&categories);
    }
}

int OrvZuContactModulePrivate::activeRows() const
{
    const QAbstractItemModel *model = window ? window->modelOfActiveView() : nullptr;
    return model ? model->rowCount() : 0;
}

bool OrvZuContactModulePrivate::isContentViewEnabled() const
{
    const int cat = category();
    switch (cat) {
    case Module::AllContactsCategory:
    case Module::SuggestedFriendsCategory:
    case Module::FriendshipRequestsCategory:
        return activeRows() > 0;
    case Module::SearchCategory:
    case Module::InternalUsersCategory:
        return true;
    case Orv::TwitterNetwork:
    case Orv::FacebookNetwork:
    case Orv::VkontakteNetwork:
    case Orv::MailRuNetwork:
    case Orv::TelvoraNetwork:
        return activeRows() > 0 && isNetworkActive(cat);
    default:
        return false;
    }
}

void OrvZuContactModulePrivate::updateInfoText()
{
    if (!window)
        return;
    const int cat = category();
    QString text;
    if (isOutsideNetwork(cat) && !isNetworkActive(cat))
        text = contactGeneralText("SOCIAL_NETWORK_INVALID_AUTH");
    else if (cat != Module::MessagesCategory && activeRows() == 0)
        text = contactModuleText(cat == Module::FriendshipRequestsCategory ? "NOT_REQUESTS" : "NOT_CONTACTS");
    window->setInfoText(text);
    window->setInfoTextVisible(!isContentViewEnabled());
}

QModelIndex OrvZuContactModulePrivate::currentContact() const
{
    if (!window)
        return QModelIndex();
    return window->currentContentIndex(isSearchCategory(category()) ? 2 : 0);
}

void OrvZuContactModulePrivate::setUpActionButtons()
{
    const int cat = category();
    QList<SB::StandardButton> buttons;
    if (cat == Module::SuggestedFriendsCategory || cat == Module::InternalUsersCategory) {
        buttons << SB::OFFER_FRIENDSHIP;
    } else if (cat == Module::FriendshipRequestsCategory) {
        buttons << SB::APPROVE_FRIENDSHIP << SB::DECLINE_FRIENDSHIP;
    } else {
        buttons << SB::GO_TO_WALL;
        if (currentContact().data(OrvContactModel::NetworkRole).toInt() == Orv::TelvoraNetwork)
            buttons << SB::REMOVE_FRIENDSHIP;
    }
    window->setActionButtons(buttons);
}

OrvZuContactModule::OrvZuContactModule(QObject *parent)
    : OrvZuContactModule(OrvSDPSocialNetworkModule::instance(), parent)
{
}

OrvZuContactModule::OrvZuContactModule(OrvSDPSocialNetworkModule *source, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<OrvZuContactModulePrivate>(this, source))
{
    setLogTag("ContactModule:");
    setAppearanceAnimationEnabled(true);
    d->contacts.setIconPath(QString::fromLatin1(ContactIconPath));
    d->fillCategories();
}

OrvZuContactModule::~OrvZuContactModule() = default;

void OrvZuContactModule::setWall(std::unique_ptr<OrvContactWall> wall)
{
    d->wall = std::move(wall);
    if (d->window)
        d->window->setContentModel(1, d->wall ? d->wall->model() : nullptr);
}

OrvZuCategorizedContentWindow *OrvZuContactModule::window() const
{
    return d->window;
}

OrvZuContentSearchFrame *OrvZuContactModule::searchFrame() const
{
    return d->search;
}

OrvStandardItemModel *OrvZuContactModule::categoryModel() const
{
    return &d->categories;
}

OrvContactModel *OrvZuContactModule::contactModel() const
{
    return &d->contacts;
}

OrvContactWall *OrvZuContactModule::wall() const
{
    return d->wall.get();
}

int OrvZuContactModule::currentCategoryId() const
{
    return d->category();
}

void OrvZuContactModule::onInitView(QWidget *parent)
{
    auto *window = new OrvZuCategorizedContentWindow(parent);
    window->setObjectName(QStringLiteral("ContactsWindow"));
    d->window = window;
    window->setCategoryModel(&d->categories);
    window->setSkipCategorySeparators(true);
    window->enableAlphabeticSelector();
    window->stickAlphabeticSelectorToCategory(AllContactsCategory);
    window->categoryPanel()->setCounterEnabled(false);

    window->setView(0, createContentListFrame(window, initContactListRender, QStringLiteral("ContactListRender")));
    window->setContentModel(0, &d->contacts);
    window->setView(1, createContentListFrame(window, initShortPostRender, QStringLiteral("ShortPostRender")));
    if (d->wall)
        window->setContentModel(1, d->wall->model());
    d->search = createContentSearchFrame(window, initContactListRender, QStringLiteral("ContactListRender"));
    window->setView(2, d->search);
    window->setContentModel(2, &d->contacts);

    connect(window, &OrvZuCategorizedContentWindow::categorySelected, this, &OrvZuContactModule::switchToCurrentCategory);
    connect(window, &OrvZuCategorizedContentWindow::alphabeticCategorySelected, this,
            &OrvZuContactModule::onAlphabeticCategorySelected);
    connect(window, &OrvZuCategorizedContentWindow::buttonClicked, this, &OrvZuContactModule::processButton);
    connect(d->search, &OrvZuContentSearchFrame::textChanged, this, &OrvZuContactModule::onSearchTextChanged);
    connect(d->search, &OrvZuContentSearchFrame::controlButtonPressed, this, &OrvZuContactModule::processButton);
    connect(&d->contacts, &QAbstractItemModel::modelReset, this, &OrvZuContactModule::onContactModelReset);
    connect(&d->contacts, &QAbstractItemModel::rowsRemoved, this, &OrvZuContactModule::onContactModelReset);

    setView(window);
    enableController();
    updateTranslatedText();
}

void OrvZuContactModule::initControllerTransitions()
{
    for (const ContactTransition &t : s_contactTransitions)
        controller()->addTransition(t.state, t.input, t.next, t.output);
    controller()->setCurrentState(IdleState);
}

void OrvZuContactModule::onActivate()
{
    d->contacts.setActive(true);
    if (d->wall)
        d->wall->setActive(true);
    d->window->enableArrowHints();
    d->lastCategory = NoCategory;
    const QModelIndexList all =
        d->categories.match(d->categories.index(0), OrvStandardItem::IdRole, int(AllContactsCategory), 1, Qt::MatchExactly);
    if (!all.isEmpty())
        d->window->setCurrentCategoryIndex(all.first());
    switchToCurrentCategory();
    processControllerKey(0);
    // Their answers come later through the module's data signal.
    if (d->social) {
        d->social->searchFriendsIn3rdPartyNetwork(Orv::FacebookNetwork);
        d->social->searchFriendsIn3rdPartyNetwork(Orv::VkontakteNetwork);
    }
}

void OrvZuContactModule::onDeactivate()
{
    d->contacts.setActive(false);
    if (d->wall)
        d->wall->setActive(false);
    if (d->window)
        d->window->disableArrowHints();
    if (controller())
        controller()->setCurrentState(IdleState);
}

void OrvZuContactModule::updateTranslatedText()
{
    if (d->window)
        d->window->setCategoryHeader(contactModuleText("CONTACTS"), QString());
    if (d->search)
        d->search->setInfoText(contactModuleText("HOW_TO_USE_A_SEARCH"));
}

void OrvZuContactModule::switchToCurrentCategory()
{
    const int cat = d->category();
    if (cat == d->lastCategory)
        return;
    d->lastCategory = cat;
    // The header over the content names the category whose list or notice is shown.
    d->window->setContentHeader(d->window->currentCategoryName());

    d->search->clearControlButtons();
    if (cat == InternalUsersCategory)
        d->search->addControlButton(SB::instance()->button(SB::SEARCH));
    {
        // The category sets the filter itself: the emptied text starts no search.
        const QSignalBlocker blocker(d->search);
        d->search->reset();
    }
    d->search->setInfoVisible(true);
    d->contacts.setFilter(QString(), Qt::MatchStartsWith);

    switch (cat) {
    case MessagesCategory:
        d->updateInfoText();
        return;
    case SearchCategory:
        d->contacts.setContactType(OrvContactModel::Friends);
        d->contacts.setSocialNetwork(AllContactsCategory);
        break;
    case SuggestedFriendsCategory:
        d->contacts.setSocialNetwork(Orv::TelvoraNetwork);
        d->contacts.setContactType(OrvContactModel::SuggestedFriends);
        break;
    case FriendshipRequestsCategory:
        d->contacts.setSocialNetwork(Orv::TelvoraNetwork);
        d->contacts.setContactType(OrvContactModel::FriendshipRequests);
        break;
    case InternalUsersCategory:
        d->contacts.setSocialNetwork(Orv::TelvoraNetwork);
        d->contacts.setContactType(OrvContactModel::FoundUsers);
        break;
    default:
        d->contacts.setContactType(OrvContactModel::Friends);
        d->contacts.setSocialNetwork(cat);
        break;
    }
    d->contacts.applyFilter();
    d->window->setAlphabeticSelectorVisible(cat == AllContactsCategory);
    d->window->setActiveViewIndex(isSearchCategory(cat) ? 2 : 0);
    d->updateInfoText();
}

void OrvZuContactModule::onAlphabeticCategorySelected(const QModelIndex &letter)
{
    filterModelByAlphabet(&d->contacts, letter);
}

void OrvZuContactModule::search(const QString &text)
{
    if (text.size() < ContactSearchMinimum)
        d->contacts.clearFilter();
    else
        d->contacts.setFilter(text, Qt::MatchContains);
    d->contacts.applyFilter();
    d->search->setInfoVisible(text.size() < ContactSearchMinimum);
}

void OrvZuContactModule::onSearchTextChanged(const QString &text)
{
    if (d->category() == SearchCategory)
        search(text);
}

void OrvZuContactModule::onContactModelReset()
{
    d->updateInfoText();
}

void OrvZuContactModule::processButton(int id)
{
    processControllerKey(id);
    switch (id) {
    case SB::REMOVE_FRIENDSHIP:
        d->contacts.removeFriendship(d->currentContact());
        processControllerKey(ActionDoneInput);
        break;
    case SB::APPROVE_FRIENDSHIP:
        d->contacts.approveFriendship(d->currentContact());
        processControllerKey(ActionDoneInput);
        break;
    case SB::DECLINE_FRIENDSHIP:
        d->contacts.declineFriendship(d->currentContact());
        processControllerKey(ActionDoneInput);
        break;
    case SB::OFFER_FRIENDSHIP:
        d->contacts.offerFriendship(d->currentContact());
        processControllerKey(BackInput);
        break;
    case SB::SEARCH:
        search(d->search->text());
        break;
    default:
        break;
    }
}

void OrvZuContactModule::processControllerState(int state)
{
    OrvZuCategorizedContentWindow *window = d->window;
    if (!window)
        return;
    const int cat = d->category();
    switch (state) {
    case CategoryState:
        window->setState(0);
        break;
    case ActionState:
        d->setUpActionButtons();
        window->setState(3);
        break;
    case ContactListState:
        window->setContentHeader(window->currentCategoryName());
        window->setRightKeyAvailable(true);
        window->setActiveViewIndex(0);
        window->setState(1);
        break;
    case WallState: {
        window->setRightKeyAvailable(cat == InternalUsersCategory);
        const QModelIndex contact = d->currentContact();
        if (d->wall)
            d->wall->showUser(contact.data(OrvContactModel::ContactIdRole).toString(),
                              contact.data(OrvContactModel::NetworkRole).toInt());
        window->setActiveViewIndex(1);
        window->setState(1);
        window->setContentHeader(contactModuleText("WALL"));
        break;
    }
    case SearchState:
        window->setContentHeader(window->currentCategoryName());
        window->setRightKeyAvailable(false);
        window->setActiveViewIndex(2);
        window->setState(1);
        break;
    default:
        break;
    }
}

void OrvZuContactModule::processControllerOutput(int output)
{
    switch (output) {
    case OpenSocialOutput:
        openModule(QStringLiteral("Social"));
        break;
    case OfferFriendshipOutput:
        d->contacts.offerFriendship(d->currentContact());
        break;
    case ExitOutput:
        emitExit();
        break;
    default:
        break;
    }
}

int OrvZuContactModule::inputForController(int state, int key)
{
    const int cat = d->category();
    const bool searching = isSearchCategory(cat);
    switch (state) {
    case CategoryState:
        if (key == Qt::Key_Return || key == Qt::Key_Right) {
            if (searching)
                return ToSearchInput;
            if (key == Qt::Key_Return && cat == MessagesCategory)
                return OpenMessagesInput;
            d->window->selectCurrentCategory();
            return d->isContentViewEnabled() ? int(ToContentInput) : key;
        }
        if (isBackKey(key)) {
            if (searching)
                return ToSearchInput;
            return d->isContentViewEnabled() ? ToContentInput : LeaveInput;
        }
        return key;
    case ActionState:
        if (key == ActionDoneInput)
            return d->activeRows() == 0 ? ToCategoriesInput : BackInput;
        return isBackKey(key) ? int(BackInput) : key;
    case IdleState:
        if (key == 0)
            return d->isContentViewEnabled() ? ToContentInput : ToCategoriesInput;
        return isBackKey(key) ? int(BackInput) : key;
    case ContactListState:
        return isBackKey(key) ? int(BackInput) : key;
    case WallState:
        if (isBackKey(key) || key == Qt::Key_Left)
            return searching ? ToSearchInput : ToContentInput;
        if (key == Qt::Key_Right && cat == InternalUsersCategory)
            return ToActionsInput;
        return key;
    case SearchState:
        if (key == Qt::Key_Return && cat == SearchCategory)
            return ToWallInput;
        return isBackKey(key) ? int(BackInput) : key;
    default:
        return key;
    }
}

QList<QPair<int, QString>> OrvZuContactModule::tooltip() const
{
    const int state = controller() ? controller()->currentState() : int(IdleState);
    const int cat = d->category();
    const QPair<int, QString> back{Orv::Key_Back, contactGeneralText("TOOLTIP_BACK")};
    switch (state) {
    case CategoryState:
        return {back, {Qt::Key_Return, contactGeneralText("TOOLTIP_OK")},
                {Qt::Key_Right, contactModuleText("TOOLTIP_CONTACTS")}};
    case ContactListState: {
        QList<QPair<int, QString>> hints{back};
        if (isOutsideNetwork(cat) || cat == Orv::TelvoraNetwork || cat == AllContactsCategory)
            hints.append({Qt::Key_Return, contactModuleText("TOOLTIP_WALL")});
        hints.append({Qt::Key_Left, contactGeneralText("TOOLTIP_CATEGORIES")});
        hints.append({Qt::Key_Right, contactGeneralText("TOOLTIP_CONTEXT_MENU")});
        return hints;
    }
    case WallState:
        return {back, {Qt::Key_Left, contactModuleText("TOOLTIP_CONTACTS")}};
    case SearchState:
        return {back,
                {Qt::Key_Return, cat == SearchCategory ? contactModuleText("TOOLTIP_WALL")
                                                       : contactModuleText("TOOLTIP_OFFER_FRIENDSHIP")},
                {Qt::Key_Left, contactGeneralText("TOOLTIP_CATEGORIES")}};
    default:
        return {back, {Qt::Key_Return, contactGeneralText("TOOLTIP_OK")}};
    }
}

#include "moc_orvzucontactmodule.cpp"
