#include "operations/notificationcontroller.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/orvuishell.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzutooltip.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

constexpr int NotificationBackKey = 0x0101000C;
constexpr Qt::Alignment NotificationToolTipAlignment = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment NotificationDialogAlignment = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

namespace Zu {

class NotificationControllerPrivate
{
public:
    explicit NotificationControllerPrivate(NotificationController *controller) : q(controller) { }

    OrvNotificationPtr current() const { return dialogQueue.isEmpty() ? OrvNotificationPtr() : dialogQueue.first(); }

    void queueForDialog(const OrvNotificationPtr &notification)
    {
        const QString id = notification->id();
        if (!id.isEmpty()) {
            for (const OrvNotificationPtr &waiting : dialogQueue) {
                if (waiting->id() == id)
                    return;
            }
        }
        dialogQueue.append(notification);
        if (dialogQueue.size() == 1)
            showDialog(notification);
    }

    void showInToolTip(const OrvNotificationPtr &notification)
    {
        if (!toolTip)
            return;
        // Up opens nothing while a dialog is shown, and the tip would cover
        // the dialog's foot: it waits for the dialogs to close.
        if (dialog && !dialog->isHidden()) {
            waitingToolTip = notification;
            return;
        }
        waitingToolTip.reset();
        toolTipNotification = notification;
        toolTip->clear();
        toolTip->addToolTipItem(OrvZuToolTipItem::Text, notification->header());
        toolTip->addToolTipItem(OrvZuToolTipItem::Empty, QString());
        if (notification->priority() != OrvNotification::Lowest) {
            toolTip->addToolTipItem(OrvZuToolTipItem::Text,
                                    QCoreApplication::translate("QObject", "Press UP key to show message dialog."));
            toolTip->addToolTipItem(OrvZuToolTipItem::Empty, QString());
        }
        alignWidget(toolTip, NotificationToolTipAlignment);
        toolTip->raise();
        toolTip->orvShow();
        Q_EMIT q->toolTipShown();
    }

    // The hinted size, then as many lines as the text needs at the width it
    // got: a style's maximum width makes the dialog narrower than its hint.
    void fitDialog()
    {
        resizeToSizeHint(dialog);
        if (dialog->hasHeightForWidth())
            dialog->resize(dialog->width(), qMax(dialog->height(), dialog->heightForWidth(dialog->width())));
        alignWidget(dialog, NotificationDialogAlignment);
    }

    void showDialog(const OrvNotificationPtr &notification)
    {
        if (!dialog)
            return;
        notification->setRepeatPeriod(0);
        if (toolTip)
            toolTip->orvHide();
        dialog->setHeaderText(notification->header());
        dialog->setMessageText(notification->text());
        dialog->setMessageTextAlignment(notification->textAlignment());
        dialog->clearButtons();
        if (notification->needDefaultConfirmButton()) {
            dialog->addButton(0, QCoreApplication::translate("QObject", "OK"));
        } else {
            const QList<OrvNotification::Action> actions = notification->actions();
            int defaultId = -1;
            for (int i = 0; i < actions.size(); ++i) {
                dialog->addButton(i, actions.at(i).text);
                if (actions.at(i).isDefault)
                    defaultId = i;
            }
            if (defaultId >= 0)
                dialog->setCurrentButton(defaultId);
        }
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == dialog || dialog->isAncestorOf(focus)))
            OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                << "void Zu::NotificationControllerPrivate::showDialog(OrvNotificationPtr)"
                << "Double dialog call";
        fitDialog();
        showWidgetWithBlackout(dialog);
        // The remote's OK reaches the buttons at once.
        dialog->buttonBox()->setFocus();
    }

    void showNextOrHide()
    {
        if (!dialogQueue.isEmpty())
            dialogQueue.removeFirst();
        if (!dialogQueue.isEmpty()) {
            showDialog(dialogQueue.first());
            return;
        }
        if (dialog) {
            dialog->hide();
            hideBlackout(dialog);
        }
        if (OrvSubwindowManager *windows = OrvSubwindowManager::instance())
            windows->notifySubwindowOrderChanged();
        if (const OrvNotificationPtr waiting = waitingToolTip)
            showInToolTip(waiting);
    }

    NotificationController *q;
    QPointer<OrvZuToolTip> toolTip;
    QPointer<OrvZuMessageDialog> dialog;
    OrvNotificationPtr toolTipNotification;
    OrvNotificationPtr waitingToolTip;
    QList<OrvNotificationPtr> dialogQueue;
};

NotificationController::NotificationController(QObject *parent)
    : QObject(parent), d(std::make_unique<NotificationControllerPrivate>(this))
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance()) {
        connect(engine, &OrvNotificationEngine::activated, this, &NotificationController::onNotificationActivated);
        connect(engine, &OrvNotificationEngine::activeNotificationExpired, this,
                qOverload<>(&NotificationController::hideNotification));
        connect(engine, &OrvNotificationEngine::showNotificationKeyPressed, this,
                &NotificationController::onNotificationShowDialogKeyPressed);
        connect(engine, &OrvNotificationEngine::removed, this,
                qOverload<const QString &>(&NotificationController::hideNotification));
    }
}

NotificationController::~NotificationController() = default;

void NotificationController::init(QWidget *parent)
{
    if (d->dialog || d->toolTip)
        return; // made once, over the first main window
    auto *dialog = new OrvZuMessageDialog(parent);
    dialog->setObjectName(QStringLiteral("NotificationMessageBox"));
    dialog->installEventFilter(this);
    dialog->setBackgroundRole(QPalette::Shadow);
    dialog->setAutoFillBackground(true);
    markWidgetAsTopmost(dialog);
    dialog->hide();
    connect(dialog, &OrvZuMessageDialog::accepted, this, &NotificationController::onNotificationButtonPressed);
    d->dialog = dialog;

    auto *toolTip = new OrvZuToolTip(parent, 0);
    toolTip->setObjectName(QStringLiteral("NotificationToolTip"));
    toolTip->setBackgroundRole(QPalette::Mid);
    markWidgetAsTopmost(toolTip);
    // A notice is read in passing: left up, it would cover the screens under it.
    toolTip->setAutoHideEnabled(true);
    toolTip->hide();
    connect(toolTip, &OrvZuToolTip::hidden, this, &NotificationController::toolTipHidden);
    d->toolTip = toolTip;
}

bool NotificationController::isDialogVisible() const { return d->dialog && d->dialog->isVisible(); }

QString NotificationController::visibleNotificationId() const
{
    if (d->dialogQueue.isEmpty() || !isDialogVisible())
        return QString();
    return d->dialogQueue.first()->id();
}

bool NotificationController::fallbackToNotification()
{
    if (!isDialogVisible())
        return false;
    showWidgetWithBlackout(d->dialog);
    return d->dialog->isVisible();
}

void NotificationController::removeNotification(const QString &id)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->remove(id);
}

void NotificationController::updateNotificationText(const QString &id, const QString &text)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance()) {
        if (const OrvNotificationPtr queued = engine->notificationById(id))
            queued->setText(text);
    }
    for (const OrvNotificationPtr &waiting : std::as_const(d->dialogQueue)) {
        if (waiting->id() == id) {
            waiting->setText(text);
            break;
        }
    }
    const OrvNotificationPtr current = d->current();
    if (!current || current->id() != id || !d->dialog || d->dialog->messageText() == text)
        return;
    d->dialog->setMessageText(text);
    if (d->dialog->isVisible())
        d->fitDialog();
}

void NotificationController::switchDialogToExtMode()
{
    const OrvNotificationPtr current = d->current();
    if (!current || current->extText().isEmpty() || !d->dialog)
        return;
    d->dialog->setMessageText(d->dialog->messageText() == current->extText() ? current->text() : current->extText());
    // The other text takes other lines at the same width: none cut, no
    // empty band left.
    if (!d->dialog->isHidden() && d->dialog->hasHeightForWidth()) {
        d->dialog->resize(d->dialog->width(), d->dialog->heightForWidth(d->dialog->width()));
        alignWidget(d->dialog, NotificationDialogAlignment);
    }
}

void NotificationController::raiseInDialog(const QString &id, const OrvNotificationPtr &notification)
{
    if (!notification)
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "NOTIFICATION_CONTROLLER:" << "raise notification in dialog (ID ="
                                             << QStringLiteral("\"%1\"").arg(id) << ")";
    for (int i = 0; i < d->dialogQueue.size(); ++i) {
        if (d->dialogQueue.at(i)->id() == id) {
            d->dialogQueue.removeAt(i);
            break;
        }
    }
    notification->setId(id);
    d->dialogQueue.prepend(notification);
    d->showDialog(notification);
}

OrvZuMessageDialog *NotificationController::dialog() const { return d->dialog; }
OrvZuToolTip *NotificationController::toolTip() const { return d->toolTip; }

bool NotificationController::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the dialog is being destroyed it is only a QWidget
    // any more, and reading the QPointer would downcast it.
    if (event->type() == QEvent::KeyPress && watched == d->dialog) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const OrvNotificationPtr current = d->current();
        if ((key == NotificationBackKey || key == Qt::Key_Home) && current && current->rejectWithoutActionEnabled()) {
            onNotificationButtonPressed(-1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void NotificationController::hideNotification()
{
    d->waitingToolTip.reset();
    if (d->toolTip)
        d->toolTip->orvHide();
    if (const OrvNotificationPtr current = d->current()) {
        current->invokeRejectCallback();
        d->showNextOrHide();
    }
}

void NotificationController::onNotificationShowDialogKeyPressed(bool *accepted)
{
    if (!accepted || !d->toolTip || !d->toolTip->isActive() || isDialogVisible())
        return;
    if (d->toolTipNotification && d->toolTipNotification->priority() != OrvNotification::Lowest) {
        d->queueForDialog(d->toolTipNotification);
        *accepted = true;
    } else {
        *accepted = false;
    }
}

void NotificationController::onNotificationActivated()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    const OrvNotificationPtr active = engine ? engine->activeNotification() : OrvNotificationPtr();
    if (!active)
        return;
    if (active->priority() == OrvNotification::Highest)
        d->queueForDialog(active);
    else
        d->showInToolTip(active);
}

void NotificationController::hideNotification(const QString &id)
{
    if (d->waitingToolTip && d->waitingToolTip->id() == id)
        d->waitingToolTip.reset();
    if (d->toolTip && d->toolTipNotification && d->toolTipNotification->id() == id)
        d->toolTip->orvHide();
    const OrvNotificationPtr current = d->current();
    if (current && current->id() == id) {
        current->invokeRejectCallback();
        d->showNextOrHide();
    }
}

void NotificationController::onNotificationButtonPressed(int id)
{
    const OrvNotificationPtr current = d->current();
    d->showNextOrHide();
    if (!current)
        return;
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!current->hasActions()) {
        if (engine)
            engine->submit(current, OrvNotification::Action());
        return;
    }
    if (id == -1) {
        current->invokeRejectCallback();
        return;
    }
    const QList<OrvNotification::Action> actions = current->actions();
    const OrvNotification::Action action = id >= 0 && id < actions.size() ? actions.at(id) : OrvNotification::Action();
    if (engine)
        engine->submit(current, action);
}

} // namespace Zu

#include "moc_notificationcontroller.cpp"
