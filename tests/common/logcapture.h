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

    LogCapture()
    {
        QMutexLocker locker(&s_mutex);
        m_outer = s_current;
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        QMutexLocker locker(&s_mutex);
        qInstallMessageHandler(m_previous);
        s_current = m_outer;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Message> messages() const
    {
        QMutexLocker locker(&s_mutex);
        return m_messages;
    }
    // The texts alone.
    QStringList lines() const
    {
        QStringList out;
        for (const Message &m : messages())
            out.append(m.second);
        return out;
    }
    // "debug: text", "warning: text", "critical: text", "info: text".
    QStringList levelLines() const
    {
        QStringList out;
        for (const Message &m : messages())
            out.append(QLatin1String(levelName(m.first)) + QLatin1String(": ") + m.second);
        return out;
    }
    // Matches the text with its level word, so "warning: x" finds a warning.
    int count(const QString &text) const { return int(levelLines().filter(text).size()); }
    bool contains(const QString &text) const { return count(text) > 0; }
    void clear()
    {
        QMutexLocker locker(&s_mutex);
        m_messages.clear();
    }

private:
    static const char *levelName(QtMsgType type)
    {
        switch (type) {
        case QtWarningMsg: return "warning";
        case QtCriticalMsg: return "critical";
        case QtFatalMsg: return "fatal";
        case QtInfoMsg: return "info";
        default: return "debug";
        }
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        QMutexLocker locker(&s_mutex);
        if (s_current)
            s_current->m_messages.append(qMakePair(type, text));
    }

    QList<Message> m_messages;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline LogCapture *s_current = nullptr;
};

#endif // LOGCAPTURE_H
