#include "tourprobe.h"

#include "toolkit/orvabstractitemview.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// A single-shot timer this short is part of what a key set off; longer ones
// (a notice's hide, a poll) are not waited for.
const int s_shortTimerMs = 1000;

QString variantText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

QModelIndex currentOf(QObject *object, QAbstractItemModel **model, QModelIndex *root)
{
    if (auto *view = qobject_cast<OrvAbstractItemView *>(object)) {
        *model = view->model();
        *root = view->rootIndex();
        return view->currentIndex();
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
        *model = view->model();
        *root = view->rootIndex();
        return view->currentIndex();
    }
    *model = nullptr;
    return {};
}

bool isView(QObject *object)
{
    return qobject_cast<OrvAbstractItemView *>(object) || qobject_cast<QAbstractItemView *>(object);
}

} // namespace

QString tourElementText(QObject *object)
{
    if (!object)
        return {};
    QAbstractItemModel *model = nullptr;
    QModelIndex root;
    const QModelIndex current = currentOf(object, &model, &root);
    if (isView(object))
        return current.isValid() ? current.data(Qt::DisplayRole).toString().simplified() : QString();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text().simplified();
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text().simplified();
    // A PIN or a password reads as the user sees it, masked: the step log
    // keeps no secret.
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->displayText();
    for (const char *name : {"currentButtonText", "text"}) {
        const QVariant value = object->property(name);
        if (!value.isValid())
            continue;
        if (object->property("passwordMode").toBool())
            return QString(value.toString().size(), QLatin1Char('*'));
        return variantText(value).simplified();
    }
    return {};
}

QObject *TourProbe::moduleController()
{
    if (m_controller)
        return m_controller;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const QList<QObject *> children = window->findChildren<QObject *>();
        for (QObject *child : children) {
            if (child->inherits("OrvApplicationModuleController")) {
                m_controller = child;
                m_window = window;
                return child;
            }
        }
    }
    return nullptr;
}

QWidget *TourProbe::mainWindow()
{
    if (moduleController() && m_window)
        return m_window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->objectName() == QLatin1String("MainWindow"))
            return window;
    }
    return nullptr;
}

// The visible object of that name in the program's windows, else any,
// else one of the application's own (the player manager).
QObject *TourProbe::findNamed(const QString &name)
{
    QObject *hidden = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QList<QObject *> found = window->findChildren<QObject *>(name);
        if (window->objectName() == name)
            found.prepend(window);
        for (QObject *object : std::as_const(found)) {
            auto *widget = qobject_cast<QWidget *>(object);
            if (!widget || widget->isVisible())
                return object;
            if (!hidden)
                hidden = object;
        }
    }
    if (!hidden && qApp)
        hidden = qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    return hidden;
}

// The first visible object under the parent whose object or class name is
// the one given, else the first such.
QObject *TourProbe::findUnder(QObject *parent, const QString &name)
{
    QObject *hidden = nullptr;
    const QList<QObject *> children = parent->findChildren<QObject *>();
    for (QObject *object : children) {
        if (object->objectName() != name && QLatin1String(object->metaObject()->className()) != name)
            continue;
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || widget->isVisible())
            return object;
        if (!hidden)
            hidden = object;
    }
    return hidden;
}

QString TourProbe::read(const QString &subject)
{
    if (subject == QLatin1String("module")) {
        QObject *controller = moduleController();
        return controller ? controller->property("activeModuleName").toString() : QString();
    }
    if (subject == QLatin1String("stack")) {
        QObject *controller = moduleController();
        return controller ? controller->property("activeStack").toStringList().join(QLatin1Char('>')) : QString();
    }
    QWidget *focus = QApplication::focusWidget();
    if (subject == QLatin1String("focus"))
        return !focus                          ? QStringLiteral("(none)")
               : focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                               : focus->objectName();
    if (subject == QLatin1String("focus.text"))
        return tourElementText(focus);
    if (subject == QLatin1String("focus.row")) {
        QAbstractItemModel *model = nullptr;
        QModelIndex root;
        const QModelIndex current = currentOf(focus, &model, &root);
        return QString::number(current.isValid() ? current.row() : -1);
    }

    const qsizetype dot = subject.indexOf(QLatin1Char('.'));
    const QString path = subject.left(dot);
    const QString property = dot < 0 ? QStringLiteral("text") : subject.mid(dot + 1);
    const QString name = path.section(QLatin1Char('/'), 0, 0);
    const QString child = path.section(QLatin1Char('/'), 1);
    QObject *object = findNamed(name);
    if (object && !child.isEmpty())
        object = findUnder(object, child);
    if (!object)
        return QStringLiteral("(no %1)").arg(path);
    auto *widget = qobject_cast<QWidget *>(object);
    if (property == QLatin1String("visible"))
        return widget && widget->isVisible() ? QStringLiteral("true") : QStringLiteral("false");
    if (property == QLatin1String("text"))
        return tourElementText(object);
    QAbstractItemModel *model = nullptr;
    QModelIndex root;
    const QModelIndex current = currentOf(object, &model, &root);
    if (property == QLatin1String("row") && isView(object))
        return QString::number(current.isValid() ? current.row() : -1);
    if (property == QLatin1String("count") && isView(object))
        return QString::number(model ? model->rowCount(root) : 0);
    const QVariant value = object->property(property.toLatin1().constData());
    return value.isValid() ? variantText(value) : QStringLiteral("(no property %1)").arg(property);
}

TourActivity::TourActivity(QObject *parent) : QObject(parent)
{
    m_sincePaint.start();
    qApp->installEventFilter(this);
}

// The application drops a filter that is gone; this one may outlive its
// application's inner parts (the window system deletes it late).
TourActivity::~TourActivity() = default;

bool TourActivity::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest: m_sincePaint.start(); break;
    case QEvent::MetaCall:
        // A reply hears from its network thread through queued calls, from
        // its start to its end.
        if (auto *reply = qobject_cast<QNetworkReply *>(watched)) {
            const bool known =
                std::any_of(m_replies.cbegin(), m_replies.cend(), [reply](const Reply &r) { return r.reply == reply; });
            if (!known) {
                Reply tracked;
                tracked.reply = reply;
                tracked.age.start();
                m_replies.append(tracked);
            }
        }
        break;
    default: break;
    }
    return false;
}

int TourActivity::repliesInFlight()
{
    m_replies.removeIf([](const Reply &r) { return !r.reply || r.reply->isFinished(); });
    return int(std::count_if(m_replies.cbegin(), m_replies.cend(), [](const Reply &r) { return r.age.elapsed() < longPollMs; }));
}

QObject *TourActivity::shortTimerPending() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        const QList<QTimer *> timers = window->findChildren<QTimer *>();
        for (QTimer *timer : timers) {
            if (timer->isActive() && timer->isSingleShot() && timer->interval() <= s_shortTimerMs)
                return timer;
        }
    }
    return nullptr;
}

QString TourActivity::busyWith(int quietMs, bool timers)
{
    QStringList busy;
    if (m_sincePaint.elapsed() < quietMs)
        busy.append(QStringLiteral("painting"));
    if (const int replies = repliesInFlight())
        busy.append(QStringLiteral("%1 replies").arg(replies));
    if (QObject *timer = timers ? shortTimerPending() : nullptr)
        busy.append(QStringLiteral("timer %1 of %2")
                        .arg(timer->objectName(),
                             timer->parent() ? QLatin1String(timer->parent()->metaObject()->className()) : QLatin1String("-")));
    return busy.join(QStringLiteral(", "));
}

bool TourActivity::quiet(int quietMs, bool timers)
{
    return m_sincePaint.elapsed() >= quietMs && repliesInFlight() == 0 && !(timers && shortTimerPending());
}
