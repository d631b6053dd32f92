#include "services/orvzusocialmodule.h"

#include "services/orvsocialnetworkpostlistmodel.h"

#include "catalogue/sociallayouts.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QWidget>

#include <iterator>

namespace {

// Controller states.
enum SocialState {
    SocialCategoriesState = 0,
    SocialActionPanelState = 3,
    SocialIdleState = 4,
    SocialNewsState = 5,
    SocialCommentsState = 6,
    SocialWritingState = 7,
    SocialTextConfirmedState = 8,
    SocialWallState = 9
};

// Controller inputs besides keys and button ids.
enum SocialInput {
    SocialActivatedInput = 125,
    SocialOpenContactsInput = 126,
    SocialBackInput = 127,
    SocialTextConfirmedInput = 128,
    SocialShowNewsInput = 129,
    SocialShowCommentsInput = 130,
    SocialShowActionsInput = 131,
    SocialShowCategoriesInput = 132,
    SocialTextEmptyInput = 133,
    SocialBackToActionsInput = 134,
    SocialOpenCommentsInput = 135,
    SocialLeaveInput = 136
};

enum SocialOutput {
    SocialOpenContactsOutput = 0,
    SocialResetCategoryOutput = 1,
    SocialShowPostCommentsOutput = 2,
    SocialLeaveOutput = 3
};

enum SocialView {
    SocialNewsView = 0,
    SocialCommentsView = 1,
    SocialWallView = 2
};

// Category ids: the networks' bits, 31 all of them, 128 the contacts link;
// 129 matches no category.
const int SocialContactsCategory = 128;
const int SocialAllMessagesCategory = 31;
const int SocialNoCategory = 129;
const int SocialCategoryIdRole = OrvStandardItem::IdRole;

const int SocialKeyBack = Orv::Key_Back;
const int SocialKeyHome = Qt::Key_Home;
const int SocialKeyOk = Qt::Key_Return;
const int SocialKeyLeft = Qt::Key_Left;
const int SocialKeyRight = Qt::Key_Right;

struct SocialTransition
{
    int state;
    int input;
    int next; // -2: the state before the current one
    int output; // -1: none
};

// The key controller's transitions.
const SocialTransition SocialTransitions[] = {
    {SocialIdleState, SocialShowNewsInput, SocialNewsState, SocialResetCategoryOutput},
    {SocialIdleState, SocialShowCategoriesInput, SocialCategoriesState, SocialResetCategoryOutput},
    {SocialCategoriesState, SocialShowNewsInput, SocialNewsState, -1},
    {SocialCategoriesState, SocialShowActionsInput, SocialActionPanelState, -1},
    {SocialCategoriesState, SocialLeaveInput, SocialIdleState, SocialLeaveOutput},
    {SocialCategoriesState, SocialOpenContactsInput, SocialCategoriesState, SocialOpenContactsOutput},
    {SocialNewsState, SocialKeyLeft, SocialCategoriesState, -1},
    {SocialNewsState, SocialShowActionsInput, SocialActionPanelState, -1},
    {SocialNewsState, SocialOpenCommentsInput, SocialCommentsState, SocialShowPostCommentsOutput},
    {SocialNewsState, SocialBackInput, SocialIdleState, SocialLeaveOutput},
    {SocialCommentsState, SocialKeyRight, SocialActionPanelState, -1},
    {SocialCommentsState, SocialKeyLeft, SocialNewsState, -1},
    {SocialCommentsState, SocialBackInput, SocialNewsState, -1},
    {SocialActionPanelState, OrvZuStandardButtons::COMMENT_MESSAGE, SocialWritingState, -1},
    {SocialActionPanelState, OrvZuStandardButtons::CREATE_NEW_MESSAGE, SocialWritingState, -1},
    {SocialActionPanelState, OrvZuStandardButtons::ANSWER, SocialWritingState, -1},
    {SocialActionPanelState, OrvZuStandardButtons::AUTHOR_WALL, SocialWallState, -1},
    {SocialActionPanelState, OrvZuStandardButtons::AUTHOR_TWITS, SocialWallState, -1},
    {SocialActionPanelState, SocialShowNewsInput, SocialNewsState, -1},
    {SocialActionPanelState, SocialShowCommentsInput, SocialCommentsState, -1},
    {SocialActionPanelState, SocialShowCategoriesInput, SocialCategoriesState, -1},
    {SocialActionPanelState, OrvZuStandardButtons::RETWIT, OrvMealyMachine::PreviousState, -1},
    {SocialWritingState, SocialTextConfirmedInput, SocialTextConfirmedState, -1},
    {SocialWritingState, SocialTextEmptyInput, SocialActionPanelState, -1},
    {SocialTextConfirmedState, SocialShowNewsInput, SocialNewsState, -1},
    {SocialTextConfirmedState, SocialShowCommentsInput, SocialCommentsState, -1},
    {SocialTextConfirmedState, SocialBackToActionsInput, SocialActionPanelState, -1},
    {SocialWallState, SocialBackInput, SocialCommentsState, -1},
    {SocialWallState, SocialKeyLeft, SocialCommentsState, -1},
};

struct SocialHint
{
    int key;
    const char *text;
    bool ownContext; // the module's context, else "QObject"
};

struct SocialHintRow
{
    int state;
    SocialHint hints[4];
};

// The key hints per controller state; any other state gets the last row.
const SocialHintRow SocialHintRows[] = {
    {SocialCategoriesState,
     {{SocialKeyBack, "TOOLTIP_BACK", false}, {SocialKeyOk, "TOOLTIP_OK", false}, {SocialKeyRight, "TOOLTIP_NEWS", true}}},
    {SocialNewsState,
     {{SocialKeyBack, "TOOLTIP_BACK", false},
      {SocialKeyOk, "TOOLTIP_COMMENTS", true},
      {SocialKeyLeft, "TOOLTIP_CATEGORIES", false},
      {SocialKeyRight, "TOOLTIP_CONTEXT_MENU", false}}},
    {SocialCommentsState,
     {{SocialKeyBack, "TOOLTIP_BACK", false},
      {SocialKeyLeft, "TOOLTIP_NEWS", true},
      {SocialKeyRight, "TOOLTIP_CONTEXT_MENU", false}}},
    {SocialWallState, {{SocialKeyBack, "TOOLTIP_BACK", false}, {SocialKeyLeft, "TOOLTIP_COMMENTS", true}}},
    {-1, {{SocialKeyBack, "TOOLTIP_BACK", false}, {SocialKeyOk, "TOOLTIP_OK", false}}},
};

struct SocialCategory
{
    const char *text; // null: a separator
    int id;
};

const SocialCategory SocialCategories[] = {
    {"CONTACTS...", SocialContactsCategory},
    {nullptr, 0},
    {"ALL_MESSAGES", SocialAllMessagesCategory},
    {"TELVORA", Orv::TelvoraNetwork},
    {"Twitter", Orv::TwitterNetwork},
    {"Facebook", Orv::FacebookNetwork},
    {"Vkontakte", Orv::VkontakteNetwork},
    {"MAILRU", Orv::MailRuNetwork},
};

bool socialIsBack(int key)
{
    return key == SocialKeyBack || key == SocialKeyHome;
}

} // namespace

// The like button of an item: unmark when it is liked already.
static OrvZuStandardButtons::StandardButton likeButton(const QModelIndex &index)
{
    return index.data(OrvSocialNetworkPostListModel::LikedRole).toBool() ? OrvZuStandardButtons::UNMARK_LIKE_MESSAGE
                                                                          : OrvZuStandardButtons::I_LIKE_MESSAGE;
}

class OrvZuSocialModulePrivate
{
public:
    OrvZuSocialModulePrivate(OrvZuSocialModule *module, OrvSDPSocialNetworkModule *socialNetworks)
        : q(module)
        , networks(socialNetworks)
        , categories(new OrvStandardItemModel(module))
        , news(new OrvSocialNetworkPostListModel(socialNetworks, module))
        , comments(new OrvSocialNetworkPostListModel(socialNetworks, module))
        , wall(new OrvSocialNetworkPostListModel(socialNetworks, module))
    {
        news->setPostListType(OrvSocialNetworkPostListModel::NewsFeed);
        comments->setPostListType(OrvSocialNetworkPostListModel::PostComments);
        wall->setPostListType(OrvSocialNetworkPostListModel::UserPosts);
        const QString icons = QStringLiteral(":/style/pix/internet/");
        for (OrvSocialNetworkPostListModel *model : {news, comments, wall})
            model->setIconPath(icons);
    }

    OrvZuSocialModule *q;
    OrvSDPSocialNetworkModule *networks;
    OrvZuCategorizedContentWindow *window = nullptr;
    OrvZuAlphaNumericKeyboardPanel *keyboard = nullptr;
    // Dims the screen under the keyboard, as under the program's dialogs.
    QWidget *blackout = nullptr;
    OrvStandardItemModel *categories;
    bool contactsOpened = false;
    int currentCategory = SocialNoCategory;
    OrvSocialNetworkPostListModel *news;
    OrvSocialNetworkPostListModel *comments;
    OrvSocialNetworkPostListModel *wall;

    void createView(QWidget *parent);
    void setupCategoryModel();
    void setupModels();
    void setupController();

    int state() const { return q->controller() ? q->controller()->currentState() : SocialIdleState; }
    int currentCategoryId() const
    {
        const QVariant id = window->currentCategoryId();
        return id.isValid() ? id.toInt() : SocialNoCategory;
    }
    bool isActiveViewEmpty() const { return window->isActiveViewEmpty(); }
    bool isNetworkActive() const
    {
        const int category = currentCategoryId();
        return category != SocialContactsCategory && category != SocialNoCategory && networks->isNetworkActive(category);
    }
    bool isContentViewEnabled() const { return !isActiveViewEmpty() && isNetworkActive(); }
    // Items of the operator's own network have no actions.
    bool actionsAvailableForCurrentItem() const
    {
        const QModelIndex current = window->currentContentIndex();
        return current.isValid()
            && current.data(OrvSocialNetworkPostListModel::NetworkRole).toInt() != Orv::TelvoraNetwork;
    }
    bool isActionPanelAvailable() const { return actionsAvailableForCurrentItem(); }
    int activeViewRequest() const;
    void updateInfoText();
    void resetToInitialState();
    void setPostToCommentModel(const QModelIndex &index);
    void setupWallModel();
    bool addPostToModel(const QString &text);
    void activateModels(bool active);
    QList<OrvZuStandardButtons::StandardButton> newsButtons(const QModelIndex &current) const;
    QList<OrvZuStandardButtons::StandardButton> commentButtons(const QModelIndex &current) const;
    void setupActionButton();
    // A list entered without a chosen row starts at its first one.
    void ensureCurrentRow()
    {
        OrvZuContentFrame *frame = window->view(window->activeViewIndex());
        if (frame && !frame->currentIndex().isValid() && !isActiveViewEmpty())
            frame->setCurrentIndexToFirst();
    }
    int feed(int input) { return q->processControllerKey(input); }
};

void OrvZuSocialModulePrivate::createView(QWidget *parent)
{
    window = new OrvZuCategorizedContentWindow(parent);
    window->setObjectName(QStringLiteral("OrvZuSocialModule"));
    window->setSkipCategorySeparators(true);
    window->setView(SocialNewsView, createContentListFrame(window, initShortPostRender, QStringLiteral("ShortPostRender")));
    OrvZuContentFrame *commentsFrame = createNotUniformContentFrame(window);
    commentsFrame->setViewRender(createRenderForPostWithComments(commentsFrame));
    window->setView(SocialCommentsView, commentsFrame);
    window->setView(SocialWallView, createContentListFrame(window, initShortPostRender, QStringLiteral("ShortPostRender")));
    // Over the whole window, whichever view is writing: the rows it cuts
    // recede under the dimmed background.
    blackout = new QWidget(window);
    blackout->setObjectName(QStringLiteral("Blackout"));
    blackout->setAutoFillBackground(true);
    blackout->setBackgroundRole(QPalette::Base);
    blackout->hide();
    keyboard = createAlphaNumericKeyboardPanel(window);
    keyboard->setMaximumInputTextLength(4096);
    QObject::connect(keyboard, &OrvZuAlphaNumericKeyboardPanel::inputFinished, q,
                     &OrvZuSocialModule::onCommentInputFinished);
    // Closed with Back: nothing to post, back to the actions.
    QObject::connect(keyboard, &OrvZuAlphaNumericKeyboardPanel::closed, q,
                     [this] { q->onCommentInputFinished(QString()); });
    QObject::connect(window, &OrvZuCategorizedContentWindow::buttonClicked, q, &OrvZuSocialModule::processButton);
    QObject::connect(window, &OrvZuCategorizedContentWindow::categorySelected, q,
                     &OrvZuSocialModule::switchToCurrentCategory);
    // The content follows the category chosen in the list, so that a
    // network that is not logged in says so at once.
    QObject::connect(window->categoryPanel(), &OrvZuCategoryPanel::currentChanged, q, [this] {
        if (state() == SocialCategoriesState)
            window->selectCurrentCategory();
    });
    QObject::connect(comments, &QAbstractItemModel::rowsInserted, q, &OrvZuSocialModule::onCommentInserted);
    QObject::connect(news, &QAbstractItemModel::modelReset, q, &OrvZuSocialModule::onNewsModelReset);
    // Comments arrive after the post: the chosen row stays on the list.
    QObject::connect(comments, &QAbstractItemModel::modelReset, q, [this] {
        if (window->activeViewIndex() == SocialCommentsView)
            ensureCurrentRow();
    });
}

void OrvZuSocialModulePrivate::setupCategoryModel()
{
    for (const SocialCategory &category : SocialCategories) {
        if (category.text)
            categories->addItem(OrvStandardItem(QString::fromLatin1(category.text), category.id));
        else
            categories->addItem(OrvStandardItem(), Qt::NoItemFlags);
    }
}

void OrvZuSocialModulePrivate::setupModels()
{
    window->setCategoryModel(categories);
    window->setContentModel(SocialNewsView, news);
    window->setContentModel(SocialCommentsView, comments);
    window->setContentModel(SocialWallView, wall);
    window->setActiveViewIndex(SocialNewsView);
}

void OrvZuSocialModulePrivate::setupController()
{
    q->enableController();
    // The module's keys go before the lists' and the action panel's own.
    window->categoryPanel()->listView()->installEventFilter(q);
    for (int view : {SocialNewsView, SocialCommentsView, SocialWallView})
        window->view(view)->listView()->installEventFilter(q);
    window->actionPanel()->installEventFilter(q);
    q->controller()->setCurrentState(SocialIdleState);
}

int OrvZuSocialModulePrivate::activeViewRequest() const
{
    switch (window->activeViewIndex()) {
    case SocialNewsView:
        return SocialShowNewsInput;
    case SocialCommentsView:
        return SocialShowCommentsInput;
    default:
        qWarning() << "int OrvZuSocialModulePrivate::activeViewRequest() const"
                   << "No active view!";
        return -1;
    }
}

void OrvZuSocialModulePrivate::updateInfoText()
{
    const int category = currentCategoryId();
    const bool enabled = isContentViewEnabled();
    QString text;
    if (category != SocialContactsCategory && !enabled) {
        if (!isNetworkActive())
            text = QCoreApplication::translate("QObject", "SOCIAL_NETWORK_INVALID_AUTH");
        else if (isActiveViewEmpty())
            text = OrvZuSocialModule::tr("NOT_NEWS");
    }
    window->setInfoText(text);
    window->setInfoTextVisible(!enabled);
}

void OrvZuSocialModulePrivate::resetToInitialState()
{
    currentCategory = SocialNoCategory;
    window->setActiveViewIndex(SocialNewsView);
    for (int row = 0; row < categories->rowCount(); ++row) {
        const QModelIndex index = categories->index(row, 0);
        const QVariant id = index.data(SocialCategoryIdRole);
        if (id.isValid() && id.toInt() == SocialAllMessagesCategory) {
            window->categoryPanel()->setCurrentIndex(index);
            break;
        }
    }
    q->switchToCurrentCategory();
}

void OrvZuSocialModulePrivate::setPostToCommentModel(const QModelIndex &index)
{
    const int network = index.data(OrvSocialNetworkPostListModel::NetworkRole).toInt();
    const QString postId = index.data(OrvSocialNetworkPostListModel::PostIdRole).toString();
    const QString authorId = index.data(OrvSocialNetworkPostListModel::AuthorIdRole).toString();
    qDebug() << "void OrvZuSocialModulePrivate::setPostToCommentModel(const QModelIndex&)"
             << "network" << network << "postId" << postId << "authorId" << authorId;
    comments->setSocialNetworkType(network);
    comments->setPostId(postId);
    comments->setUser(authorId);
    comments->setFixedItems({news->itemFromIndex(index)});
    comments->applyFilters();
}

void OrvZuSocialModulePrivate::setupWallModel()
{
    QAbstractItemModel *model = window->modelOfActiveView();
    const QModelIndex first = model ? model->index(0, 0) : QModelIndex();
    wall->setSocialNetworkType(first.data(OrvSocialNetworkPostListModel::NetworkRole).toInt());
    wall->setUser(first.data(OrvSocialNetworkPostListModel::AuthorIdRole).toString());
    wall->applyFilters();
}

bool OrvZuSocialModulePrivate::addPostToModel(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (window->activeViewIndex()) {
    case SocialNewsView:
        return news->addPost(text);
    case SocialCommentsView:
        return comments->addComment(text);
    default:
        return false;
    }
}

void OrvZuSocialModulePrivate::activateModels(bool active)
{
    for (OrvSocialNetworkPostListModel *model : {news, comments, wall})
        model->setActive(active);
}

QList<OrvZuStandardButtons::StandardButton> OrvZuSocialModulePrivate::newsButtons(const QModelIndex &current) const
{
    QList<OrvZuStandardButtons::StandardButton> buttons;
    // Nothing to like in an empty list: only a new post is offered.
    if (current.isValid() && current.data(OrvSocialNetworkPostListModel::NetworkRole).toInt() != Orv::TwitterNetwork)
        buttons << likeButton(current);
    buttons << OrvZuStandardButtons::CREATE_NEW_MESSAGE;
    return buttons;
}

QList<OrvZuStandardButtons::StandardButton> OrvZuSocialModulePrivate::commentButtons(const QModelIndex &current) const
{
    const int network = current.data(OrvSocialNetworkPostListModel::NetworkRole).toInt();
    if (network == Orv::TwitterNetwork)
        return {OrvZuStandardButtons::AUTHOR_TWITS, OrvZuStandardButtons::RETWIT};
    QList<OrvZuStandardButtons::StandardButton> buttons;
    if (network != Orv::MailRuNetwork && current.isValid())
        buttons << likeButton(current);
    buttons << OrvZuStandardButtons::AUTHOR_WALL << OrvZuStandardButtons::COMMENT_MESSAGE;
    return buttons;
}

void OrvZuSocialModulePrivate::setupActionButton()
{
    const QModelIndex current = window->currentContentIndex();
    switch (window->activeViewIndex()) {
    case SocialNewsView:
        window->setActionButtons(newsButtons(current));
        break;
    case SocialCommentsView:
        window->setActionButtons(commentButtons(current));
        break;
    default:
        window->setActionButtons({});
        break;
    }
}

OrvZuSocialModule::OrvZuSocialModule(QObject *parent)
    : OrvZuSocialModule(OrvSDPSocialNetworkModule::instance(), parent)
{
}

OrvZuSocialModule::OrvZuSocialModule(OrvSDPSocialNetworkModule *networks, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<OrvZuSocialModulePrivate>(this, networks))
{
    setLogTag("SOCIAL_MODULE");
    setAppearanceAnimationEnabled(true);
}

OrvZuSocialModule::~OrvZuSocialModule() = default;

QList<QPair<int, QString>> OrvZuSocialModule::tooltip() const
{
    const int state = d->state();
    const SocialHintRow *row = &SocialHintRows[std::size(SocialHintRows) - 1];
    for (const SocialHintRow &candidate : SocialHintRows) {
        if (candidate.state == state) {
            row = &candidate;
            break;
        }
    }
    QList<QPair<int, QString>> hints;
    for (const SocialHint &hint : row->hints) {
        if (!hint.text)
            break;
        hints.append(qMakePair(hint.key, hint.ownContext ? tr(hint.text)
                                                         : QCoreApplication::translate("QObject", hint.text)));
    }
    return hints;
}

void OrvZuSocialModule::onInitView(QWidget *parent)
{
    d->createView(parent);
    setView(d->window);
    d->setupCategoryModel();
    d->setupModels();
    d->setupController();
}

void OrvZuSocialModule::onActivate()
{
    d->activateModels(true);
    d->contactsOpened = false;
    d->window->enableArrowHints();
    setFocusInSubWindow(d->window);
    // Back from the contacts screen: the focus returns where it was.
    if (d->state() != SocialIdleState)
        d->window->setState(d->window->state());
    d->feed(SocialActivatedInput);
}

void OrvZuSocialModule::onDeactivate()
{
    if (!d->contactsOpened)
        controller()->setCurrentState(SocialIdleState);
    d->activateModels(false);
    d->window->disableArrowHints();
}

void OrvZuSocialModule::updateTranslatedText()
{
    if (d->window)
        d->window->setCategoryHeader(tr("MESSAGES"), QString());
}

void OrvZuSocialModule::initControllerTransitions()
{
    for (const SocialTransition &transition : SocialTransitions)
        controller()->addTransition(transition.state, transition.input, transition.next, transition.output);
}

int OrvZuSocialModule::inputForController(int state, int key)
{
    const bool back = socialIsBack(key);
    switch (state) {
    case SocialCategoriesState: {
        const int category = d->currentCategoryId();
        if (category == SocialContactsCategory && key == SocialKeyOk)
            return SocialOpenContactsInput;
        if (d->isNetworkActive() && (key == SocialKeyRight || key == SocialKeyOk)) {
            d->window->selectCurrentCategory();
            if (!d->isActiveViewEmpty())
                return SocialShowNewsInput;
            if (category != Orv::TelvoraNetwork)
                return SocialShowActionsInput;
            return key;
        }
        if (back)
            return d->isContentViewEnabled() ? SocialShowNewsInput : SocialLeaveInput;
        return key;
    }
    case SocialNewsState:
        if (d->isActionPanelAvailable()) {
            if (key == SocialKeyRight)
                return SocialShowActionsInput;
            if (key == SocialKeyOk)
                return SocialOpenCommentsInput;
        }
        break;
    case SocialActionPanelState:
        if (back || key == SocialKeyLeft)
            return d->isActiveViewEmpty() ? SocialShowCategoriesInput : d->activeViewRequest();
        return key;
    case SocialIdleState:
        if (key == SocialActivatedInput)
            return d->isContentViewEnabled() ? SocialShowNewsInput : SocialShowCategoriesInput;
        break;
    default:
        break;
    }
    return back ? SocialBackInput : key;
}

void OrvZuSocialModule::processControllerState(int state)
{
    OrvZuCategorizedContentWindow *window = d->window;
    switch (state) {
    case SocialCategoriesState:
        window->setState(0);
        break;
    case SocialActionPanelState:
        d->setupActionButton();
        window->setState(3);
        break;
    case SocialNewsState:
        window->setRightKeyAvailable(true);
        window->setActiveViewIndex(SocialNewsView);
        window->setState(1);
        window->setContentHeader(window->currentCategoryName());
        d->ensureCurrentRow();
        break;
    case SocialCommentsState:
        window->setRightKeyAvailable(true);
        window->setActiveViewIndex(SocialCommentsView);
        window->setState(1);
        window->setContentHeader(tr("COMMENTS"));
        d->ensureCurrentRow();
        break;
    case SocialWritingState:
        window->setState(1);
        d->keyboard->setText(QString());
        d->blackout->setGeometry(window->rect());
        d->blackout->show();
        d->blackout->raise();
        d->keyboard->open();
        break;
    case SocialTextConfirmedState: {
        const bool added = d->addPostToModel(d->keyboard->text());
        d->feed(added ? d->activeViewRequest() : SocialBackToActionsInput);
        d->updateInfoText();
        break;
    }
    case SocialWallState:
        window->setRightKeyAvailable(false);
        d->setupWallModel();
        window->setActiveViewIndex(SocialWallView);
        window->setState(1);
        window->setContentHeader(tr("AUTHOR_WALL"));
        d->ensureCurrentRow();
        break;
    default:
        break;
    }
}

void OrvZuSocialModule::onControllerStateExited(int state)
{
    if (state == SocialWritingState && d->keyboard) {
        d->keyboard->hide();
        d->blackout->hide();
    }
}

void OrvZuSocialModule::processControllerOutput(int output)
{
    switch (output) {
    case SocialOpenContactsOutput:
        d->contactsOpened = true;
        openModule(QStringLiteral("Contacts"));
        break;
    case SocialResetCategoryOutput:
        d->resetToInitialState();
        break;
    case SocialShowPostCommentsOutput:
        d->setPostToCommentModel(d->window->currentContentIndex(SocialNewsView));
        d->window->setActiveViewIndex(SocialCommentsView);
        break;
    case SocialLeaveOutput:
        emitExit();
        break;
    default:
        break;
    }
}

void OrvZuSocialModule::processButton(int id)
{
    qDebug() << "void OrvZuSocialModule::processButton(int)" << id;
    d->feed(id);
    const QModelIndex current = d->window->currentContentIndex();
    QAbstractItemModel *model = d->window->modelOfActiveView();
    if (!current.isValid() || !model || current.model() != model)
        return;
    if (id == OrvZuStandardButtons::I_LIKE_MESSAGE || id == OrvZuStandardButtons::UNMARK_LIKE_MESSAGE) {
        if (model->setData(current, id == OrvZuStandardButtons::I_LIKE_MESSAGE, OrvSocialNetworkPostListModel::LikedRole))
            d->setupActionButton();
    } else if (id == OrvZuStandardButtons::RETWIT) {
        model->setData(current, true, OrvSocialNetworkPostListModel::RepostRole);
    }
}

void OrvZuSocialModule::switchToCurrentCategory()
{
    const int category = d->currentCategoryId();
    if (category == d->currentCategory)
        return;
    d->currentCategory = category;
    if (category != SocialContactsCategory) {
        d->news->setSocialNetworkType(category);
        d->news->applyFilters();
        // The header over the content names the network whose news or
        // notice is shown.
        d->window->setContentHeader(d->window->currentCategoryName());
    }
    d->updateInfoText();
}

void OrvZuSocialModule::onCommentInputFinished(const QString &text)
{
    d->feed(text.isEmpty() ? SocialTextEmptyInput : SocialTextConfirmedInput);
}

void OrvZuSocialModule::onCommentInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    qDebug() << "void OrvZuSocialModule::onCommentInserted(const QModelIndex&, int, int)"
             << d->comments->index(first, 0, parent);
}

void OrvZuSocialModule::onNewsModelReset()
{
    if (!d->window)
        return;
    if (d->window->activeViewIndex() == SocialNewsView)
        d->ensureCurrentRow();
    d->updateInfoText();
}

#include "moc_orvzusocialmodule.cpp"
