#ifndef ORVNOTIFICATION_H
#define ORVNOTIFICATION_H

#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSharedData>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvNotificationPrivate;

// A notification for the notification queue: what to show, when, and the
// actions offered with it. The record is explicitly shared: every holder
// keeps an OrvNotificationPtr, so a change made through one pointer (a new
// text, a repeat period of 0) is seen by the queue, the presenter and the
// code that built it. Times are application time; a repeat period of 0
// shows the record once. GUI thread only.
class OrvNotification : public QSharedData
{
public:
    enum Priority { Lowest = 0, Low = 1, Normal = 2, High = 3, Highest = 4 };
    enum ActionRole { NoRole = 0, RejectRole = 1 };

    // One button. A slot action runs receiver->slot; any other action
    // reports its command back to the application controller.
    struct Action
    {
        QString text;
        QString command;
        QPointer<QObject> receiver;
        QByteArray slot;
        QVariant data;
        bool isDefault = false;
        ActionRole role = NoRole;

        bool isValid() const { return !command.isEmpty(); }
        bool hasSlot() const { return !receiver.isNull() && !slot.isEmpty(); }
    };

    OrvNotification();
    OrvNotification(const QString &header, const QString &text);
    OrvNotification(const QString &header, const QString &text, Priority priority);
    OrvNotification(const OrvNotification &other);
    ~OrvNotification();
    OrvNotification &operator=(const OrvNotification &) = delete;

    QString type() const;
    void setType(const QString &type);
    QString id() const;
    void setId(const QString &id);
    Priority priority() const;
    void setPriority(Priority priority);
    QString header() const;
    void setHeader(const QString &header);
    QString text() const;
    void setText(const QString &text);
    QString extText() const;
    void setExtText(const QString &text);
    QString icon() const;
    void setIcon(const QString &icon);

    QDateTime startTime() const;
    void setStartTime(const QDateTime &time);
    // Now plus the given seconds.
    void setStartTime(int secondsFromNow);
    QDateTime endTime() const;
    void setEndTime(const QDateTime &time);
    void setEndTime(int secondsFromNow);
    // Seconds after which a shown record is shown again.
    int repeatPeriod() const;
    void setRepeatPeriod(int seconds);
    // Repeats every period seconds and ends after period * count seconds.
    void setRepeatPeriodAndCount(int period, int count);
    int showInterval() const;
    void setShowInterval(int interval);

    Qt::Alignment textAlignment() const;
    void setTextAlignment(Qt::Alignment alignment);
    bool rejectWithoutActionEnabled() const;
    void setRejectWithoutActionEnabled(bool enabled);
    void setAllowButtonIfNoActions(bool allow);

    void setRejectCallback(QObject *receiver, const QByteArray &slot);
    OrvCallback rejectCallback() const;
    void invokeRejectCallback() const;

    void addAction(const QString &text, const QString &command, bool isDefault = false);
    void addAction(const QString &text, const QString &command, QObject *receiver, const QByteArray &slot,
                   bool isDefault = false);
    void addAction(const QString &text, QObject *receiver, const QByteArray &slot, bool isDefault = false);
    void addActionWithData(const QString &text, QObject *receiver, const QByteArray &slot, const QVariant &data,
                           bool isDefault = false);
    void addAction(const QString &text, ActionRole role, bool isDefault = false);
    QList<Action> actions() const;
    void setActions(const QList<Action> &actions);
    void clearActions();
    bool hasActions() const;
    // The first action marked default; an empty action when none is.
    Action defaultAction() const;
    // The first action with the command; an empty action when none has it.
    Action action(const QString &command) const;
    // No actions and a lone confirm button allowed.
    bool needDefaultConfirmButton() const;

    // Hands the record and the chosen action to the installed engine.
    void submit(const Action &action);

private:
    std::unique_ptr<OrvNotificationPrivate> d;
};

using OrvNotificationPtr = QExplicitlySharedDataPointer<OrvNotification>;

Q_DECLARE_METATYPE(OrvNotificationPtr)

#endif // ORVNOTIFICATION_H
