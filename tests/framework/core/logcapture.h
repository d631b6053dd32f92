#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Collects what reaches Qt's message output while it lives.
class LogCapture
{
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handler)) { s_current = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QList<QPair<QtMsgType, QString>> messages;

    bool contains(const QString &text) const
    {
        for (const auto &m : messages) {
            if (m.second.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (s_current)
            s_current->messages.append(qMakePair(type, text));
    }
    inline static LogCapture *s_current = nullptr;
    QtMessageHandler m_previous;
};

#endif // LOGCAPTURE_H
