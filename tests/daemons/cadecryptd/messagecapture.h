#ifndef MESSAGECAPTURE_H
#define MESSAGECAPTURE_H

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// Collects Qt messages as "level: text" while it lives; any thread may log.
class MessageCapture
{
public:
    MessageCapture() { clear(); m_previous = qInstallMessageHandler(handler); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    QStringList lines() const
    {
        QMutexLocker locker(&s_mutex);
        return s_lines;
    }
    void clear()
    {
        QMutexLocker locker(&s_mutex);
        s_lines.clear();
    }
    bool contains(const QString &text) const { return !lines().filter(text).isEmpty(); }
    int count(const QString &text) const { return int(lines().filter(text).size()); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        const char *level = type == QtWarningMsg ? "warning" : type == QtCriticalMsg ? "critical" : "debug";
        QMutexLocker locker(&s_mutex);
        s_lines.append(QLatin1String(level) + QLatin1String(": ") + text);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

#endif // MESSAGECAPTURE_H
