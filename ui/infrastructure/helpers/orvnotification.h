#ifndef ORVNOTIFICATION_H
#define ORVNOTIFICATION_H

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

// A notification for the notification queue: what to show, when, and the
// actions offered with it. Times are application time; a repeat period of
// 0 shows it once.
class OrvNotification
{
public:
    struct Action
    {
        QString title;
        QString command;
        bool isDefault = false;
    };

    OrvNotification() = default;

    void setId(const QString &id) { m_id = id; }
    QString id() const { return m_id; }
    void setType(const QString &type) { m_type = type; }
    QString type() const { return m_type; }
    void setHeader(const QString &header) { m_header = header; }
    QString header() const { return m_header; }
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }
    void setStartTime(const QDateTime &time) { m_startTime = time; }
    QDateTime startTime() const { return m_startTime; }
    void setEndTime(const QDateTime &time) { m_endTime = time; }
    QDateTime endTime() const { return m_endTime; }
    // Seconds after which a shown notification is shown again.
    void setRepeatPeriod(int seconds) { m_repeatPeriod = seconds; }
    int repeatPeriod() const { return m_repeatPeriod; }

    void addAction(const QString &title, const QString &command, bool isDefault);
    QList<Action> actions() const { return m_actions; }
    // The first action marked default; an empty action when none is.
    Action defaultAction() const;

private:
    QString m_id;
    QString m_type;
    QString m_header;
    QString m_text;
    QDateTime m_startTime;
    QDateTime m_endTime;
    int m_repeatPeriod = 0;
    QList<Action> m_actions;
};

#endif // ORVNOTIFICATION_H
