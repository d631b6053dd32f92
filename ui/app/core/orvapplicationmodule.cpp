#include "app/core/orvapplicationmodule.h"

#include "core/orvlog.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "toolkit/orvuishell.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

class OrvApplicationModulePrivate
{
public:
    OrvApplicationModule::State state = OrvApplicationModule::Initial;
    OrvMealyMachine *controller = nullptr;
    OrvCallback resultCallback;
    bool blackoutEnabled = false;
    bool emptyInstructionsWanted = false;
    bool appearanceAnimationEnabled = false;
    bool viewInitialized = false;
    QWidget *view = nullptr;
    QList<QPair<int, QString>> toolTipItems;
    QByteArray logTag;
};

OrvApplicationModule::OrvApplicationModule(QObject *parent) : QObject(parent), d(new OrvApplicationModulePrivate)
{ }

OrvApplicationModule::~OrvApplicationModule() = default;

void OrvApplicationModule::initView(QWidget *parent)
{
    d->viewInitialized = true;
    onInitView(parent);
    updateTranslatedText();
    // Hidden until the module controller shows it.
    if (view())
        view()->hide();
}

void OrvApplicationModule::deInitView()
{
    d->viewInitialized = false;
}

bool OrvApplicationModule::isViewInitialized() const
{
    return d->viewInitialized;
}

OrvApplicationModule::State OrvApplicationModule::state() const
{
    return d->state;
}

void OrvApplicationModule::setState(State state)
{
    switch (state) {
    case Inactive:
        if (d->state != Inactive)
            deactivate();
        break;
    case Suspended:
        if (d->state == Active)
            suspend();
        break;
    case Active:
        // A suspended module is activated here, not resumed; the module
        // controller resumes suspended modules itself.
        if (d->state != Active)
            activate();
        break;
    default: break;
    }
}

void OrvApplicationModule::setView(QWidget *view)
{
    d->view = view;
}

QWidget *OrvApplicationModule::view() const
{
    return d->view;
}

bool OrvApplicationModule::passInstructions(const QString &instructions)
{
    return onInstructionReceived(instructions);
}

void OrvApplicationModule::enableController()
{
    if (d->controller)
        return;
    d->controller = new OrvMealyMachine(this);
    connect(d->controller, &OrvMealyMachine::stateEntered, this, &OrvApplicationModule::processControllerState,
            Qt::DirectConnection);
    connect(d->controller, &OrvMealyMachine::stateExited, this, &OrvApplicationModule::onControllerStateExited,
            Qt::DirectConnection);
    connect(d->controller, &OrvMealyMachine::output, this, &OrvApplicationModule::processControllerOutput, Qt::DirectConnection);
    initControllerTransitions();
    if (view())
        view()->installEventFilter(this);
}

bool OrvApplicationModule::isControllerEnabled() const
{
    return d->controller != nullptr;
}

OrvMealyMachine *OrvApplicationModule::controller() const
{
    return d->controller;
}

bool OrvApplicationModule::processControllerKey(int key)
{
    Q_ASSERT(d->controller);
    return d->controller->processKey(inputForController(d->controller->currentState(), key));
}

void OrvApplicationModule::setCallbackForResult(const OrvCallback &callback)
{
    d->resultCallback = callback;
}

OrvCallback OrvApplicationModule::callbackForResult() const
{
    return d->resultCallback;
}

void OrvApplicationModule::notityUserActivityIdle()
{
    onUserActivityIdle();
}

void OrvApplicationModule::readConfig(OrvConfig *config)
{
    onReadConfig(config);
}

bool OrvApplicationModule::appearanceAnimationEnabled() const
{
    return d->appearanceAnimationEnabled;
}

void OrvApplicationModule::setAppearanceAnimationEnabled(bool enabled)
{
    d->appearanceAnimationEnabled = enabled;
}

bool OrvApplicationModule::blackoutEnabled() const
{
    return d->blackoutEnabled;
}

void OrvApplicationModule::setBlackoutEnabled(bool enabled)
{
    d->blackoutEnabled = enabled;
}

bool OrvApplicationModule::emptyInstructionsWanted() const
{
    return d->emptyInstructionsWanted;
}

void OrvApplicationModule::setEmptyInstructionsWanted(bool wanted)
{
    d->emptyInstructionsWanted = wanted;
}

QList<QPair<int, QString>> OrvApplicationModule::tooltip() const
{
    return d->toolTipItems;
}

void OrvApplicationModule::addToolTipItem(int key, const QString &text)
{
    d->toolTipItems.append(qMakePair(key, text));
}

void OrvApplicationModule::clearToolTip()
{
    d->toolTipItems.clear();
}

void OrvApplicationModule::setLogTag(const QByteArray &tag)
{
    d->logTag = tag + ':';
}

QByteArray OrvApplicationModule::logTag() const
{
    return d->logTag;
}

OrvLogMessage OrvApplicationModule::info() const
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Gui);
    if (!d->logTag.isEmpty())
        message << d->logTag.constData();
    return message;
}

OrvLogMessage OrvApplicationModule::warn() const
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Gui);
    if (!d->logTag.isEmpty())
        message << d->logTag.constData();
    return message;
}

void OrvApplicationModule::openModule(const QString &name)
{
    Q_EMIT requestAction(QStringLiteral("openModule?name=") + name);
}

void OrvApplicationModule::openOverlappingModule(const QString &name)
{
    Q_EMIT requestAction(QStringLiteral("openOverlappingModule?name=") + name);
}

void OrvApplicationModule::setBackgroundVisible(bool visible)
{
    Q_EMIT requestAction(visible ? QStringLiteral("showBackground") : QStringLiteral("hideBackground"));
}

void OrvApplicationModule::notifyInstructionCompleted(const QString &instruction, const QString &parameters)
{
    Q_EMIT requestAction(QStringLiteral("instructionCompleted?instruction=%1&%2").arg(instruction, parameters));
}

void OrvApplicationModule::emitExit()
{
    Q_EMIT exit();
}

bool OrvApplicationModule::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::KeyPress && d->controller)
        return processControllerKey(static_cast<QKeyEvent *>(event)->key());
    return false;
}

void OrvApplicationModule::activate()
{
    if (!d->viewInitialized) {
        qWarning() << "void OrvApplicationModule::activate()"
                   << "Unable to activate. Not initialized.";
        return;
    }
    d->state = Active;
    onActivate();
    Q_EMIT stateChanged(d->state);
}

void OrvApplicationModule::deactivate()
{
    if (!d->viewInitialized) {
        qWarning() << "void OrvApplicationModule::deactivate()"
                   << "Unable to deactivate. Not initialized.";
        return;
    }
    d->state = Inactive;
    onDeactivate();
    if (QWidget *v = view()) {
        v->hide();
        if (d->blackoutEnabled)
            hideBlackout(v);
    }
    Q_EMIT stateChanged(d->state);
    Q_EMIT deactivated();
}

void OrvApplicationModule::suspend()
{
    if (!d->viewInitialized) {
        qWarning() << "void OrvApplicationModule::suspend()"
                   << "Unable to suspend. Not initialized.";
        return;
    }
    d->state = Suspended;
    onSuspend();
    Q_EMIT stateChanged(d->state);
}

void OrvApplicationModule::resume()
{
    if (!d->viewInitialized) {
        qWarning() << "void OrvApplicationModule::resume()"
                   << "Unable to resume. Not initialized.";
        return;
    }
    d->state = Active;
    onResume();
    Q_EMIT stateChanged(d->state);
}

void OrvApplicationModule::processControllerState(int)
{ }

void OrvApplicationModule::onControllerStateExited(int)
{ }

void OrvApplicationModule::processControllerOutput(int)
{ }

void OrvApplicationModule::customEvent(QEvent *event)
{
    if (event->type() == QEvent::Type(RetranslateEvent))
        updateTranslatedText();
}

void OrvApplicationModule::onActivate()
{ }

void OrvApplicationModule::onDeactivate()
{ }

void OrvApplicationModule::onSuspend()
{ }

void OrvApplicationModule::onResume()
{ }

bool OrvApplicationModule::onInstructionReceived(const QString &)
{
    return true;
}

void OrvApplicationModule::onUserActivityIdle()
{ }

void OrvApplicationModule::onReadConfig(OrvConfig *)
{ }

void OrvApplicationModule::initControllerTransitions()
{ }

void OrvApplicationModule::updateTranslatedText()
{ }

int OrvApplicationModule::inputForController(int, int key)
{
    return key;
}

#include "moc_orvapplicationmodule.cpp"
