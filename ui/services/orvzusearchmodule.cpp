#include "services/orvzusearchmodule.h"

#include "catalogue/episodelayouts.h"
#include "catalogue/views/moviecardfactory.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "catalogue/views/searchframefactory.h"
#include "catalogue/views/tvviewfactory.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditem.h"
#include "models/orvzusearchcategorymodel.h"
#include "models/orvzusearchmodel.h"
#include "platform/client/orvvodlink.h"
#include "toolkit/orvuihelpers.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>

namespace {

// Inputs of the key controller besides the keys themselves.
enum SearchInput {
    SearchSelectInput = 0,
    SearchEnterInput = 1,
    SearchResultsResetInput = 2,
    SearchBackInput = 3
};

enum SearchOutput {
    SearchReselectOutput = 0,
    SearchExitOutput = 1
};

struct SearchCategory
{
    const char *text;
    int kinds;
};

// The categories in their order: the text is a translation id, the id a
// mask of result kinds.
const SearchCategory s_searchCategories[] = {
    {"CATEGORY_ALL", OrvZuSearchModel::AllKinds},
    {"CATEGORY_PROGRAMS", OrvZuSearchModel::ProgramKind},
    {"CATEGORY_MOVIES", OrvZuSearchModel::MovieKind},
};

} // namespace

class OrvZuSearchModulePrivate
{
public:
    explicit OrvZuSearchModulePrivate(OrvZuSearchModule *module)
        : q(module)
        , model(new OrvZuSearchModel(module))
        , categories(new OrvZuSearchCategoryModel(module))
    { }

    void updateInfoText(bool textGiven)
    {
        frame->setInfoText(textGiven ? QCoreApplication::translate("QObject", "NOT_FOUND")
                                     : OrvZuSearchModule::tr("HOW_TO_USE_A_SEARCH"));
        frame->setInfoVisible(model->rowCount() == 0);
    }

    OrvZuSearchModule *q;
    OrvZuCategorizedContentWindow *window = nullptr;
    OrvZuContentSearchFrame *frame = nullptr;
    OrvZuEPGDetailsWindow *programDetails = nullptr;
    OrvZuMovieDetailsWindow *movieDetails = nullptr;
    OrvZuMovieActionController movieActions;
    OrvZuProgramActionController programActions;
    OrvZuSearchModel *model;
    OrvZuSearchCategoryModel *categories;
    // Whether the last text made a usable pattern.
    bool patternUsable = false;
};

OrvZuSearchModule::OrvZuSearchModule(QObject *parent) : OrvApplicationModule(parent), d(new OrvZuSearchModulePrivate(this))
{
    d->categories->setSearchModel(d->model);
    setAppearanceAnimationEnabled(true);
}

OrvZuSearchModule::~OrvZuSearchModule() = default;

OrvZuCategorizedContentWindow *OrvZuSearchModule::window() const
{
    return d->window;
}

OrvZuContentSearchFrame *OrvZuSearchModule::searchFrame() const
{
    return d->frame;
}

QWidget *OrvZuSearchModule::programDetailsWindow() const
{
    return d->programDetails;
}

QWidget *OrvZuSearchModule::movieDetailsWindow() const
{
    return d->movieDetails;
}

OrvZuSearchModel *OrvZuSearchModule::searchModel() const
{
    return d->model;
}

OrvZuSearchCategoryModel *OrvZuSearchModule::categoryModel() const
{
    return d->categories;
}

QList<QPair<int, QString>> OrvZuSearchModule::tooltip() const
{
    const int state = controller() ? controller()->currentState() : IdleState;
    if (state == DetailsState)
        return {{Orv::Key_Back, tr("TOOLTIP_BACK_TO_SEARCH_LIST")},
                {Qt::Key_Return, QCoreApplication::translate("QObject", "TOOLTIP_OK")}};
    QList<QPair<int, QString>> hints = OrvApplicationModule::tooltip();
    if (state == ResultListState)
        hints.append(qMakePair(int(Qt::Key_Left), tr("TOOLTIP_GO_TO_CATEGORY")));
    return hints;
}

void OrvZuSearchModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuCategorizedContentWindow(parent);
    d->window->setObjectName(QStringLiteral("SearchWindow"));
    d->frame = createContentSearchFrame(d->window, initSearchResultRender, QStringLiteral("SearchResultRender"));
    d->window->setView(0, d->frame);
    d->window->setContentModel(0, d->model);
    d->window->setActiveViewIndex(0);
    d->window->setCategoryModel(d->categories);
    d->programDetails = createEpgDetailsWindow(d->window);
    d->movieDetails = createMovieDetailsWindow(d->window);

    connect(d->window, &OrvZuCategorizedContentWindow::categorySelected, this, &OrvZuSearchModule::filterSearchResult);
    connect(d->window, &OrvZuCategorizedContentWindow::activeModelReset, this, &OrvZuSearchModule::onCurrentModelReset);
    connect(d->frame, &OrvZuContentSearchFrame::textChanged, this, &OrvZuSearchModule::search);
    connect(d->frame, &OrvZuContentFrame::dataFieldChanged, d->programDetails, &OrvZuEPGDetailsWindow::setProgramFieldData);
    connect(d->frame, &OrvZuContentFrame::dataFieldChanged, d->movieDetails, &OrvZuMovieDetailsWindow::setMovieFieldData);
    connect(d->movieDetails, qOverload<int, const QVariant &>(&OrvZuDetailsWindow::buttonPressed), &d->movieActions,
            &OrvZuMovieActionController::processAction);
    connect(d->programDetails, qOverload<int>(&OrvZuDetailsWindow::buttonPressed), &d->programActions,
            &OrvZuProgramActionController::processAction);
    connect(&d->programActions, &OrvZuProgramActionController::requestAction, this, &OrvApplicationModule::requestAction);

    setView(d->window);
    enableController();

    for (const SearchCategory &category : s_searchCategories)
        d->categories->addItem(OrvStandardItem(QString::fromLatin1(category.text), category.kinds));
    d->movieActions.setView(d->movieDetails);
    d->movieActions.setModel(d->model);
    d->programActions.setModel(d->model);
    d->programActions.setRootModule(QStringLiteral("Search"));
}

void OrvZuSearchModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(IdleState);
    machine->addTransition(IdleState, SearchEnterInput, ResultListState, OrvMealyMachine::NoOutput);
    machine->addTransition(ResultListState, Qt::Key_Left, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(ResultListState, Qt::Key_Return, DetailsState, OrvMealyMachine::NoOutput);
    machine->addTransition(ResultListState, SearchBackInput, IdleState, SearchExitOutput);
    machine->addTransition(CategoryState, SearchSelectInput, ResultListState, SearchReselectOutput);
    machine->addTransition(DetailsState, SearchResultsResetInput, ResultListState, OrvMealyMachine::NoOutput);
    machine->addTransition(DetailsState, SearchBackInput, ResultListState, OrvMealyMachine::NoOutput);
}

int OrvZuSearchModule::inputForController(int state, int key)
{
    if (key == Orv::Key_Back || key == Qt::Key_Home)
        return state == CategoryState ? SearchSelectInput : SearchBackInput;
    if (state == CategoryState && (key == Qt::Key_Return || key == Qt::Key_Right))
        return SearchSelectInput;
    return key;
}

void OrvZuSearchModule::processControllerState(int state)
{
    if (!d->window)
        return;
    switch (state) {
    case CategoryState: d->window->setState(0); break;
    case ResultListState: d->window->setState(1); break;
    case DetailsState: {
        const QModelIndex current = d->window->currentContentIndex();
        const int kind = current.data(OrvZuSearchModel::KindRole).toInt();
        OrvZuDetailsWindow *details = nullptr;
        if (kind == OrvZuSearchModel::MovieKind)
            details = d->movieDetails;
        else if (kind == OrvZuSearchModel::ProgramKind)
            details = d->programDetails;
        if (details) {
            d->window->setDetailWidget(details);
            details->setContentIndex(current);
        }
        if (kind == OrvZuSearchModel::MovieKind) {
            if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
                vod->setLinkForNextPurchase(Orv::VodLink(current.data(OrvStandardItem::IdRole).toInt(), Orv::VodLink::Search));
            d->movieActions.setCurrentIndex(current);
        } else {
            d->programActions.setCurrentIndex(current);
        }
        d->window->setState(2);
        if (details)
            details->open();
        break;
    }
    default: break;
    }
}

void OrvZuSearchModule::processControllerOutput(int output)
{
    if (output == SearchReselectOutput && d->window)
        d->window->selectCurrentCategory();
    else if (output == SearchExitOutput)
        emitExit();
}

void OrvZuSearchModule::search(const QString &text)
{
    bool usable = false;
    const QString pattern = prepareSearchPattern(text, &usable);
    d->patternUsable = usable;
    if (usable)
        d->model->search(pattern);
    else
        d->model->clear();
    if (!d->frame)
        return;
    d->updateInfoText(usable);
    if (d->model->rowCount() == 0)
        d->window->setContentSubHeader(QString());
}

void OrvZuSearchModule::filterSearchResult(const QModelIndex &category)
{
    d->model->filter(category.data(OrvStandardItem::IdRole).toInt());
    if (d->frame)
        d->updateInfoText(!d->frame->text().isEmpty());
}

void OrvZuSearchModule::onCurrentModelReset()
{
    if (controller())
        controller()->processKey(SearchResultsResetInput);
}

void OrvZuSearchModule::onActivate()
{
    d->window->enableArrowHints();
    const int state = controller()->currentState();
    if (state != IdleState) {
        processControllerState(state);
        return;
    }
    d->frame->reset();
    d->window->setCurrentCategoryIndex(d->categories->index(0, 0));
    controller()->processKey(SearchEnterInput);
}

void OrvZuSearchModule::onDeactivate()
{
    if (d->window)
        d->window->disableArrowHints();
}

void OrvZuSearchModule::updateTranslatedText()
{
    if (!d->window)
        return;
    d->window->setCategoryHeader(tr("SEARCH"), tr("Categories"));
    d->updateInfoText(d->patternUsable);
}

#include "moc_orvzusearchmodule.cpp"
