#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// Collects what reaches Qt's message output while it lives; any thread may
// log. Captures nest: the innermost one collects, the one it replaced gets
// the handler back when it ends.
class LogCapture
{
public:
    using Message = QPair<QtMsgType, QString>;

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Message> messages() const;
    // The texts alone.
    QStringList lines() const;
    // "debug: text", "warning: text", "critical: text", "info: text".
    QStringList levelLines() const;
    // Matches the text with its level word, so "warning: x" finds a warning.
    int count(const QString &text) const;
    bool contains(const QString &text) const;
    void clear();

private:
    static const char *levelName(QtMsgType type);
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text);

    QList<Message> m_messages;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline LogCapture *s_current = nullptr;
};

#endif // LOGCAPTURE_H
