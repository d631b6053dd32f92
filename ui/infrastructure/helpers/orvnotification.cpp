#include "infrastructure/helpers/orvnotification.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"

class OrvNotificationPrivate
{
public:
    QString type;
    QString id;
    OrvNotification::Priority priority = OrvNotification::Normal;
    QString header;
    QString text;
    QString extText;
    QString icon;
    QDateTime startTime = orv_currentDateTime();
    QDateTime endTime;
    int repeatPeriod = 0;
    int showInterval = -1;
    OrvCallback rejectCallback;
    QList<OrvNotification::Action> actions;
    bool allowButtonIfNoActions = true;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignTop;
    bool rejectWithoutActionEnabled = true;
};

OrvNotification::OrvNotification() : d(std::make_unique<OrvNotificationPrivate>()) { }

OrvNotification::OrvNotification(const QString &header, const QString &text) : OrvNotification()
{
    d->header = header;
    d->text = text;
}

OrvNotification::OrvNotification(const QString &header, const QString &text, Priority priority)
    : OrvNotification(header, text)
{
    d->priority = priority;
}

// QExplicitlySharedDataPointer::detach() needs a copy; nothing here detaches,
// but a copy must still be a whole, independent record.
OrvNotification::OrvNotification(const OrvNotification &other)
    : QSharedData(), d(std::make_unique<OrvNotificationPrivate>(*other.d))
{
}

OrvNotification::~OrvNotification() = default;

QString OrvNotification::type() const { return d->type; }
void OrvNotification::setType(const QString &type) { d->type = type; }
QString OrvNotification::id() const { return d->id; }
void OrvNotification::setId(const QString &id) { d->id = id; }
OrvNotification::Priority OrvNotification::priority() const { return d->priority; }
void OrvNotification::setPriority(Priority priority) { d->priority = priority; }
QString OrvNotification::header() const { return d->header; }
void OrvNotification::setHeader(const QString &header) { d->header = header; }
QString OrvNotification::text() const { return d->text; }
void OrvNotification::setText(const QString &text) { d->text = text; }
QString OrvNotification::extText() const { return d->extText; }
void OrvNotification::setExtText(const QString &text) { d->extText = text; }
QString OrvNotification::icon() const { return d->icon; }
void OrvNotification::setIcon(const QString &icon) { d->icon = icon; }

QDateTime OrvNotification::startTime() const { return d->startTime; }
void OrvNotification::setStartTime(const QDateTime &time) { d->startTime = time; }
void OrvNotification::setStartTime(int secondsFromNow) { d->startTime = orv_currentDateTime().addSecs(secondsFromNow); }
QDateTime OrvNotification::endTime() const { return d->endTime; }
void OrvNotification::setEndTime(const QDateTime &time) { d->endTime = time; }
void OrvNotification::setEndTime(int secondsFromNow) { d->endTime = orv_currentDateTime().addSecs(secondsFromNow); }
int OrvNotification::repeatPeriod() const { return d->repeatPeriod; }
void OrvNotification::setRepeatPeriod(int seconds) { d->repeatPeriod = seconds; }

void OrvNotification::setRepeatPeriodAndCount(int period, int count)
{
    d->repeatPeriod = period;
    d->endTime = orv_currentDateTime().addSecs(qint64(period) * count);
}

int OrvNotification::showInterval() const { return d->showInterval; }
void OrvNotification::setShowInterval(int interval) { d->showInterval = interval; }
Qt::Alignment OrvNotification::textAlignment() const { return d->textAlignment; }
void OrvNotification::setTextAlignment(Qt::Alignment alignment) { d->textAlignment = alignment; }
bool OrvNotification::rejectWithoutActionEnabled() const { return d->rejectWithoutActionEnabled; }
void OrvNotification::setRejectWithoutActionEnabled(bool enabled) { d->rejectWithoutActionEnabled = enabled; }
void OrvNotification::setAllowButtonIfNoActions(bool allow) { d->allowButtonIfNoActions = allow; }

void OrvNotification::setRejectCallback(QObject *receiver, const QByteArray &slot)
{
    d->rejectCallback = OrvCallback(receiver, slot);
}

OrvCallback OrvNotification::rejectCallback() const { return d->rejectCallback; }

void OrvNotification::invokeRejectCallback() const
{
    if (d->rejectCallback.isValid())
        d->rejectCallback.invoke();
}

void OrvNotification::addAction(const QString &text, const QString &command, bool isDefault)
{
    Action action;
    action.text = text;
    action.command = command;
    action.isDefault = isDefault;
    d->actions.append(action);
}

void OrvNotification::addAction(const QString &text, const QString &command, QObject *receiver,
                                const QByteArray &slot, bool isDefault)
{
    Action action;
    action.text = text;
    action.command = command;
    action.receiver = receiver;
    action.slot = slot;
    action.isDefault = isDefault;
    d->actions.append(action);
}

void OrvNotification::addAction(const QString &text, QObject *receiver, const QByteArray &slot, bool isDefault)
{
    addAction(text, QString(), receiver, slot, isDefault);
}

void OrvNotification::addActionWithData(const QString &text, QObject *receiver, const QByteArray &slot,
                                        const QVariant &data, bool isDefault)
{
    Action action;
    action.text = text;
    action.receiver = receiver;
    action.slot = slot;
    action.data = data;
    action.isDefault = isDefault;
    d->actions.append(action);
}

void OrvNotification::addAction(const QString &text, ActionRole role, bool isDefault)
{
    Action action;
    action.text = text;
    action.role = role;
    action.isDefault = isDefault;
    d->actions.append(action);
}

QList<OrvNotification::Action> OrvNotification::actions() const { return d->actions; }
void OrvNotification::setActions(const QList<Action> &actions) { d->actions = actions; }
void OrvNotification::clearActions() { d->actions.clear(); }
bool OrvNotification::hasActions() const { return !d->actions.isEmpty(); }

OrvNotification::Action OrvNotification::defaultAction() const
{
    for (const Action &action : d->actions) {
        if (action.isDefault)
            return action;
    }
    return Action();
}

OrvNotification::Action OrvNotification::action(const QString &command) const
{
    for (const Action &action : d->actions) {
        if (action.command == command)
            return action;
    }
    return Action();
}

bool OrvNotification::needDefaultConfirmButton() const
{
    return d->actions.isEmpty() && d->allowButtonIfNoActions;
}

void OrvNotification::submit(const Action &action)
{
    // Only a held record can be submitted: wrapping an unheld one would
    // delete it under its caller.
    if (ref.loadRelaxed() == 0)
        return;
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->submit(OrvNotificationPtr(this), action);
}
