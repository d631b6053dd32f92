#include "app/core/orvapplicationmodulecontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvmodulefade.h"
#include "core/orvlogmessage.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuishell.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {
const int s_fadeDurationMs = 300;
const char s_moduleNameProperty[] = "moduleName";

bool canTakeFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// The child of the view's parent that holds the widget, if any.
QWidget *siblingHolding(QWidget *widget, const QWidget *view)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == view->parentWidget())
            return w;
    }
    return nullptr;
}

// A view on top of the screens gets the keys: unless the focus already is
// on a visible widget of it or of something stacked above it, the focus
// goes to the widget the view last focused, else to its first focusable
// visible widget. The focus left on a covered or hidden screen would take
// the keys away from it.
void focusRaisedView(QWidget *view)
{
    if (!view || !view->isVisible())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible()) {
        if (focus == view || view->isAncestorOf(focus))
            return;
        QWidget *holder = siblingHolding(focus, view);
        const QWidget *parent = view->parentWidget();
        if (holder && parent) {
            const QObjectList &children = parent->children();
            if (children.indexOf(holder) > children.indexOf(view))
                return;
        }
    }
    QWidget *target = view->focusWidget();
    if (!canTakeFocus(target) || !view->isAncestorOf(target)) {
        target = nullptr;
        for (QWidget *w = view->nextInFocusChain(); w && w != view; w = w->nextInFocusChain()) {
            if (view->isAncestorOf(w) && canTakeFocus(w)) {
                target = w;
                break;
            }
        }
    }
    (target ? target : view)->setFocus(Qt::OtherFocusReason);
}

} // namespace

class OrvApplicationModuleControllerPrivate
{
public:
    Zu::ApplicationContext *context = nullptr;
    QHash<QString, OrvApplicationModule *> modules;
    QStringList activeStack;
    QString rootModuleName;
    QPointer<OrvModuleFade> fadeEffect;
    QMap<QString, QString> linkedModules;
    QList<QPair<QString, QString>> pendingActivations;

    bool fadeRunning() const { return fadeEffect && fadeEffect->isRunning(); }
    bool animationEffectEnabled() const
    {
        return context && context->configurator() && context->configurator()->animationEffectEnabled();
    }
};

OrvApplicationModuleController::OrvApplicationModuleController(Zu::ApplicationContext *context, QObject *parent)
    : QObject(parent)
    , d(new OrvApplicationModuleControllerPrivate)
{
    d->context = context;
    d->fadeEffect = context ? context->fadeEffect() : nullptr;
    if (d->fadeEffect) {
        connect(d->fadeEffect.data(), &OrvModuleFade::finished, this,
                &OrvApplicationModuleController::onAppearanceAnimationFinished, Qt::DirectConnection);
    }
}

OrvApplicationModuleController::~OrvApplicationModuleController() = default;

void OrvApplicationModuleController::addModule(OrvApplicationModule *module, const QString &name)
{
    d->modules.insert(name, module);
    if (!module->objectName().isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "void OrvApplicationModuleController::addModule(OrvApplicationModule*, const QString&)"
            << "module already have object name. Action request signal behavior undefined.";
        return;
    }
    module->setObjectName(name);
    disconnect(module, nullptr, this, nullptr);
    connect(module, &OrvApplicationModule::requestAction, this, &OrvApplicationModuleController::onActionRequested);
    connect(module, &OrvApplicationModule::stateChanged, this, &OrvApplicationModuleController::onModuleStateChanged);
    connect(module, &OrvApplicationModule::exit, this, &OrvApplicationModuleController::onModuleExit);
}

OrvApplicationModule *OrvApplicationModuleController::takeModule(const QString &name)
{
    OrvApplicationModule *module = d->modules.take(name);
    if (module)
        disconnect(module, nullptr, this, nullptr);
    return module;
}

OrvApplicationModule *OrvApplicationModuleController::module(const QString &name) const
{
    return d->modules.value(name);
}

QList<OrvApplicationModule *> OrvApplicationModuleController::modules() const
{
    return d->modules.values();
}

QStringList OrvApplicationModuleController::moduleNames() const
{
    return d->modules.keys();
}

void OrvApplicationModuleController::setRootModuleName(const QString &name)
{
    if (!d->modules.contains(name)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void OrvApplicationModuleController::setRootModuleName(const QString&)"
                                                       << "no such module: " << name;
        return;
    }
    d->rootModuleName = name;
}

QString OrvApplicationModuleController::rootModuleName() const
{
    return d->rootModuleName;
}

QString OrvApplicationModuleController::activeModuleName() const
{
    return d->activeStack.isEmpty() ? QString() : d->activeStack.last();
}

OrvApplicationModule *OrvApplicationModuleController::activeModule() const
{
    return module(activeModuleName());
}

QStringList OrvApplicationModuleController::activeStack() const
{
    return d->activeStack;
}

bool OrvApplicationModuleController::setModuleState(OrvApplicationModule *module, int state)
{
    if (!module) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "bool OrvApplicationModuleController::setModuleState(OrvApplicationModule*, int)"
            << "No such module.";
        return false;
    }
    if (state == OrvApplicationModule::Inactive)
        finishAppearanceAnimationIfRunning(module);
    module->setState(OrvApplicationModule::State(state));
    return true;
}

void OrvApplicationModuleController::finishAppearanceAnimationIfRunning(OrvApplicationModule *module)
{
    // Finishing runs the links and queued activations at once.
    if (d->fadeRunning() && d->fadeEffect->widget() == module->view())
        d->fadeEffect->finish();
}

bool OrvApplicationModuleController::activateModule(const QString &name, const QString &instructions)
{
    return activateModule(name, instructions, nullptr);
}

bool OrvApplicationModuleController::activateModule(const QString &name)
{
    return activateModule(name, QString(), nullptr);
}

bool OrvApplicationModuleController::activateModule(const QString &name, const QString &instructions, bool *accepted)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "bool OrvApplicationModuleController::activateModule(const QString&, const QString&, bool*)"
        << "name:" << name;
    OrvApplicationModule *target = module(name);
    if (!target)
        return false;
    if (target->state() == OrvApplicationModule::Suspended) {
        // Still visible: resumed and raised, instructions dropped.
        target->resume();
        raiseModuleView(target);
        notifySubwindowOrderChanged();
        focusRaisedView(target->view());
        return true;
    }
    setModuleState(target, OrvApplicationModule::Active);
    // The new module is active before the one it covers is suspended.
    if (!d->activeStack.isEmpty() && d->activeStack.last() != name) {
        OrvApplicationModule *covered = module(d->activeStack.last());
        if (covered && covered->state() == OrvApplicationModule::Active)
            setModuleState(covered, OrvApplicationModule::Suspended);
    }
    if (d->activeStack.isEmpty() || d->activeStack.last() != name)
        d->activeStack.append(name);
    // Returns to a module carry a null instruction, which never resets it.
    const bool pass = !instructions.isEmpty() || (!instructions.isNull() && target->emptyInstructionsWanted());
    if (pass) {
        const bool result = target->passInstructions(instructions);
        if (accepted)
            *accepted = result;
    }
    showModuleView(name);
    if (d->activeStack.last() == name)
        focusRaisedView(target->view());
    return true;
}

void OrvApplicationModuleController::showModuleView(const QString &name)
{
    OrvApplicationModule *target = module(name);
    if (!target)
        return;
    QWidget *view = target->view();
    // A module whose screen is not in the program has nothing to show.
    if (!view) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "module without a view:" << name;
        return;
    }
    raiseModuleView(target);
    if (view->isVisible()) {
        notifySubwindowOrderChanged();
        return;
    }
    OrvSubwindowManager::instance()->watchForShow(view);
    if (d->fadeEffect && target->appearanceAnimationEnabled() && d->animationEffectEnabled()) {
        view->setProperty(s_moduleNameProperty, name);
        d->fadeEffect->start(view, s_fadeDurationMs);
        return;
    }
    view->show();
    activateLinkedModuleIfAny(name);
}

void OrvApplicationModuleController::raiseModuleView(OrvApplicationModule *module)
{
    QWidget *view = module->view();
    if (!view)
        return;
    QWidget *topmost = lowestWidgetOfTopmost(view->window());
    // Topmost widgets (the main window's indicators) stay above views.
    if (topmost && topmost != view)
        view->stackUnder(topmost);
    else
        view->raise();
    if (module->blackoutEnabled())
        showBlackoutUnder(view);
}

bool OrvApplicationModuleController::activateInQueue(const QString &name, const QString &instructions)
{
    if (!d->fadeRunning())
        return activateModule(name, instructions, nullptr);
    d->pendingActivations.append(qMakePair(name, instructions));
    return false;
}

void OrvApplicationModuleController::onAppearanceAnimationFinished(QWidget *view)
{
    const QString name = view ? view->property(s_moduleNameProperty).toString() : QString();
    // A fade shows its view only at its end: the keys go to it from then,
    // when it is still the screen on top.
    if (!name.isEmpty() && !d->activeStack.isEmpty() && d->activeStack.last() == name)
        focusRaisedView(view);
    if (!name.isEmpty())
        activateLinkedModuleIfAny(name);
    // An activation that starts a new fade stops here; its end goes on.
    while (!d->pendingActivations.isEmpty() && !d->fadeRunning()) {
        const QPair<QString, QString> next = d->pendingActivations.takeFirst();
        activateModule(next.first, next.second, nullptr);
    }
}

bool OrvApplicationModuleController::activateSequentially(const QString &first, const QString &following)
{
    d->linkedModules.insert(first, following);
    return activateModule(first, QString(), nullptr);
}

void OrvApplicationModuleController::activateLinkedModuleIfAny(const QString &name)
{
    if (!d->linkedModules.contains(name))
        return;
    activateModule(d->linkedModules.take(name), QString(), nullptr);
}

void OrvApplicationModuleController::addLinkedViewToAnimationIfAny(const QString &name)
{
    if (!d->fadeEffect || !d->linkedModules.contains(name))
        return;
    if (OrvApplicationModule *linked = module(d->linkedModules.value(name)))
        d->fadeEffect->setSlaveWidget(linked->view());
}

bool OrvApplicationModuleController::deActivateModule(const QString &name)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "bool OrvApplicationModuleController::deActivateModule(const QString&)"
                                                 << "name:" << name;
    OrvApplicationModule *target = module(name);
    if (!target)
        return false;
    return setModuleState(target, OrvApplicationModule::Inactive);
}

void OrvApplicationModuleController::deactivateAllActive()
{
    const QStringList stack = d->activeStack;
    for (const QString &name : stack)
        deActivateModule(name);
}

bool OrvApplicationModuleController::activateModuleModal(const QString &name, const QString &instructions, bool *accepted)
{
    deactivateAllActive();
    return activateModule(name, instructions, accepted);
}

void OrvApplicationModuleController::switchTo(const QString &name, const QString &instructions)
{
    if (name == activeModuleName())
        return;
    deactivateAllActive();
    activateModule(name, instructions, nullptr);
}

void OrvApplicationModuleController::deactivateAndClearModuleChain()
{
    deactivateAllActive();
    d->activeStack.clear();
}

void OrvApplicationModuleController::exitModule(const QString &name)
{
    deActivateModule(name);
    d->activeStack.removeAll(name);
    if (!d->activeStack.isEmpty())
        activateModule(d->activeStack.last(), QString(), nullptr);
}

void OrvApplicationModuleController::exitActive()
{
    if (!d->activeStack.isEmpty())
        exitModule(d->activeStack.last());
}

void OrvApplicationModuleController::exitAllActive()
{
    while (!d->activeStack.isEmpty())
        exitModule(d->activeStack.last());
}

void OrvApplicationModuleController::closeIfActive(const QString &name)
{
    if (name == activeModuleName())
        exitModule(name);
}

void OrvApplicationModuleController::stackUnderActive(const QString &name)
{
    if (d->activeStack.isEmpty())
        d->activeStack.append(name);
    else
        d->activeStack.insert(d->activeStack.size() - 1, name);
}

void OrvApplicationModuleController::onActionRequested(const QString &actionString)
{
    QObject *source = sender();
    if (!source) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void OrvApplicationModuleController::onActionRequested(const QString&)"
                                                       << "sender is null";
    }
    Q_EMIT actionRequestedByModule(source ? source->objectName() : QString(), actionString);
}

void OrvApplicationModuleController::onModuleStateChanged(int state)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvApplicationModuleController::onModuleStateChanged(int)"
                                                 << "State : " << state;
}

void OrvApplicationModuleController::onModuleExit()
{
    QObject *source = sender();
    if (!source) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void OrvApplicationModuleController::onModuleExit()"
                                                       << "sender is null";
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvApplicationModuleController::onModuleExit()"
                                                 << "sender : " << source->objectName();
    exitModule(source->objectName());
}

#include "moc_orvapplicationmodulecontroller.cpp"
