#include "logcapture.h"

LogCapture::LogCapture()
{
    QMutexLocker locker(&s_mutex);
    m_outer = s_current;
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker locker(&s_mutex);
    qInstallMessageHandler(m_previous);
    s_current = m_outer;
}

auto LogCapture::messages() const -> QList<Message>
{
    QMutexLocker locker(&s_mutex);
    return m_messages;
}

QStringList LogCapture::lines() const
{
    QStringList out;
    for (const Message &m : messages())
        out.append(m.second);
    return out;
}

QStringList LogCapture::levelLines() const
{
    QStringList out;
    for (const Message &m : messages())
        out.append(QLatin1String(levelName(m.first)) + QLatin1String(": ") + m.second);
    return out;
}

int LogCapture::count(const QString &text) const
{
    return int(levelLines().filter(text).size());
}

bool LogCapture::contains(const QString &text) const
{
    return count(text) > 0;
}

void LogCapture::clear()
{
    QMutexLocker locker(&s_mutex);
    m_messages.clear();
}

const char *LogCapture::levelName(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    case QtInfoMsg: return "info";
    default: return "debug";
    }
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&s_mutex);
    if (s_current)
        s_current->m_messages.append(qMakePair(type, text));
}
