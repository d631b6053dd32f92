#include "vodscreens/base/orvzucategorizedcontentmodule.h"
#include "vodscreens/base/orvzucategorizedcontentmodule_p.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

OrvZuCategorizedContentModulePrivate::OrvZuCategorizedContentModulePrivate() = default;

OrvZuCategorizedContentModulePrivate::~OrvZuCategorizedContentModulePrivate() = default;

void OrvZuCategorizedContentModulePrivate::init()
{
    Q_Q(OrvZuCategorizedContentModule);
    q->setAppearanceAnimationEnabled(true);
}

void OrvZuCategorizedContentModulePrivate::createView(QWidget *parent)
{
    Q_Q(OrvZuCategorizedContentModule);
    window = new OrvZuCategorizedContentWindow(parent);
    window->setRightKeyAvailable(false);
    QObject::connect(window, &OrvZuCategorizedContentWindow::activeModelReset, q,
                     &OrvZuCategorizedContentModule::onCurrentModelReset);
    QObject::connect(window, &OrvZuCategorizedContentWindow::categorySelected, q,
                     &OrvZuCategorizedContentModule::onCategorySelected);
    q->setView(window);
}

void OrvZuCategorizedContentModulePrivate::setupController()
{
    Q_Q(OrvZuCategorizedContentModule);
    q->enableController();
    q->controller()->setCurrentState(OrvZuCategorizedContentModule::NotEnteredState);
}

void OrvZuCategorizedContentModulePrivate::setActiveViewForCategory(const QModelIndex &index)
{
    Q_Q(const OrvZuCategorizedContentModule);
    const int view = q->viewIndexForCategory(index);
    if (view != -1 && window)
        window->setActiveViewIndex(view);
}

bool OrvZuCategorizedContentModulePrivate::detailsAvailableForCurrentContent() const
{
    return window && window->currentContentIndex().isValid() && window->detailWidgetAvailableForActiveView();
}

OrvZuCategorizedContentModule::OrvZuCategorizedContentModule(QObject *parent)
    : OrvZuCategorizedContentModule(*new OrvZuCategorizedContentModulePrivate, parent)
{
}

OrvZuCategorizedContentModule::OrvZuCategorizedContentModule(OrvZuCategorizedContentModulePrivate &dd, QObject *parent)
    : OrvApplicationModule(parent), d_ptr(&dd)
{
    Q_D(OrvZuCategorizedContentModule);
    d->q_ptr = this;
    d->init();
}

OrvZuCategorizedContentModule::~OrvZuCategorizedContentModule() = default;

OrvZuCategorizedContentWindow *OrvZuCategorizedContentModule::window() const
{
    Q_D(const OrvZuCategorizedContentModule);
    return d->window;
}

QVariant OrvZuCategorizedContentModule::currentCategoryId() const
{
    Q_D(const OrvZuCategorizedContentModule);
    return d->currentCategoryId;
}

void OrvZuCategorizedContentModule::processControllerState(int state)
{
    Q_D(OrvZuCategorizedContentModule);
    if (d->window && state >= CategoryState && state <= DetailsState)
        d->window->setState(state);
}

void OrvZuCategorizedContentModule::processControllerOutput(int output)
{
    Q_D(OrvZuCategorizedContentModule);
    if (output == LeaveOutput)
        emitExit();
    else if (output == SelectCategoryOutput && d->window)
        d->window->selectCurrentCategory();
}

void OrvZuCategorizedContentModule::onCurrentModelReset()
{
    if (isControllerEnabled())
        processControllerKey(ResetNoticeInput);
}

void OrvZuCategorizedContentModule::onCategorySelected(const QModelIndex &index)
{
    Q_D(OrvZuCategorizedContentModule);
    const QVariant id = index.model() ? index.data(CategoryIdRole) : QVariant();
    // Ids compare as text: the category lists hold them as numbers or text.
    if (id.isValid() == d->currentCategoryId.isValid() && id.toString() == d->currentCategoryId.toString())
        return;
    updateModuleAndWindowToCategory(index);
}

void OrvZuCategorizedContentModule::onInitView(QWidget *parent)
{
    Q_D(OrvZuCategorizedContentModule);
    d->createView(parent);
    d->setupController();
}

void OrvZuCategorizedContentModule::onActivate()
{
    Q_D(OrvZuCategorizedContentModule);
    if (!d->window)
        return;
    d->window->enableArrowHints();
    const int left = controller()->currentState();
    controller()->processKey(ActivationInput);
    // Back in the state it was left in (by a module key, over the menu):
    // the focus went elsewhere meanwhile and comes back to that state's part.
    if (left >= CategoryState && left <= DetailsState && controller()->currentState() == left)
        d->window->setState(left);
    const QModelIndex current = d->window->currentCategoryIndex();
    if (current.isValid())
        onCategorySelected(current);
}

void OrvZuCategorizedContentModule::onDeactivate()
{
    Q_D(OrvZuCategorizedContentModule);
    if (d->window)
        d->window->disableArrowHints();
}

void OrvZuCategorizedContentModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    const int none = OrvMealyMachine::NoOutput;
    machine->addTransition(NotEnteredState, ActivationInput, CategoryState, none);
    machine->addTransition(CategoryState, OpenContentInput, ContentState, SelectCategoryOutput);
    machine->addTransition(CategoryState, BackInput, NotEnteredState, LeaveOutput);
    machine->addTransition(ContentState, Qt::Key_Left, CategoryState, none);
    machine->addTransition(ContentState, BackInput, CategoryState, none);
    machine->addTransition(ContentState, ContentEmptiedInput, CategoryState, none);
    machine->addTransition(ContentState, OpenDetailsInput, DetailsState, none);
    machine->addTransition(DetailsState, ResetNoticeInput, ContentState, none);
    machine->addTransition(DetailsState, ContentEmptiedInput, CategoryState, none);
    machine->addTransitionToPreviousState(DetailsState, BackInput, DetailsClosedOutput);
}

int OrvZuCategorizedContentModule::inputForController(int state, int key)
{
    Q_D(OrvZuCategorizedContentModule);
    if (!d->window)
        return OrvApplicationModule::inputForController(state, key);
    const bool ok = key == Qt::Key_Return;
    if (state == ContentState && ok && d->detailsAvailableForCurrentContent())
        return OpenDetailsInput;
    if (state == CategoryState && (ok || key == Qt::Key_Right)) {
        d->window->selectCurrentCategory();
        if (!d->window->isActiveViewEmpty())
            return OpenContentInput;
        // An empty category keeps the focus in the column; the key goes on.
        return OrvApplicationModule::inputForController(state, key);
    }
    // Empty content sends the focus back to the column. Only the reset
    // notice counts in the column itself, so that back and Home still leave
    // the screen from an empty category.
    const bool emptiedCounts = key == ResetNoticeInput || state != CategoryState;
    if (emptiedCounts && !(state == ContentState && ok) && d->window->isActiveViewEmpty())
        return ContentEmptiedInput;
    if (key == Orv::Key_Back || key == Qt::Key_Home)
        return BackInput;
    return OrvApplicationModule::inputForController(state, key);
}

int OrvZuCategorizedContentModule::viewIndexForCategory(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return -1;
}

void OrvZuCategorizedContentModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(OrvZuCategorizedContentModule);
    d->currentCategoryId = index.model() ? index.data(CategoryIdRole) : QVariant();
    d->setActiveViewForCategory(index);
}

#include "moc_orvzucategorizedcontentmodule.cpp"
