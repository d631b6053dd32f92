#ifndef ORVLOGMESSAGE_H
#define ORVLOGMESSAGE_H

#include "orvframework_export.h"

#include "core/orvlog.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QByteArray;
class QDateTime;
class QObject;
class QSize;
class QTime;
class QUrl;
class OrvId;

// A log line built in one expression:
//     OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "TAG:" << value;
// The line goes to OrvLog when the last copy of the message ends. A message
// that the current level and modules would drop builds no text at all.
class ORVFRAMEWORK_EXPORT OrvLogMessage
{
public:
    struct Stream;

    OrvLogMessage(int level, int module);
    explicit OrvLogMessage(int level);
    OrvLogMessage(const OrvLogMessage &other);
    virtual ~OrvLogMessage();

    // False for a message that will not be printed.
    bool isActive() const { return m_stream != nullptr; }

    OrvLogMessage &maybeSpace();
    OrvLogMessage &space();
    OrvLogMessage &nospace();

    OrvLogMessage &operator<<(const char *text);
    OrvLogMessage &operator<<(const QString &text);
    OrvLogMessage &operator<<(const QByteArray &bytes);
    OrvLogMessage &operator<<(const QUrl &url);
    OrvLogMessage &operator<<(bool value);
    OrvLogMessage &operator<<(char value);
    OrvLogMessage &operator<<(int value);
    OrvLogMessage &operator<<(unsigned int value);
    OrvLogMessage &operator<<(long value);
    OrvLogMessage &operator<<(unsigned long value);
    OrvLogMessage &operator<<(long long value);
    OrvLogMessage &operator<<(unsigned long long value);
    OrvLogMessage &operator<<(double value);
    OrvLogMessage &operator<<(const QDateTime &value);
    OrvLogMessage &operator<<(const QTime &value);
    OrvLogMessage &operator<<(const QSize &value);
    OrvLogMessage &operator<<(const OrvId &id);

    // Raw text with no quoting and no trailing blank; used by the container
    // and object operators.
    void appendRaw(const QString &text);
    void setSpace(bool on);

private:
    OrvLogMessage &operator=(const OrvLogMessage &) = delete;
    Stream *m_stream;
};

template<typename T> OrvLogMessage operator<<(OrvLogMessage message, const QList<T> &list)
{
    if (!message.isActive())
        return message;
    message.setSpace(false);
    message.appendRaw(QStringLiteral("("));
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            message.appendRaw(QStringLiteral(", "));
        message << list.at(i);
    }
    message.appendRaw(QStringLiteral(")"));
    message.space();
    return message;
}

ORVFRAMEWORK_EXPORT OrvLogMessage operator<<(OrvLogMessage message, const QObject *object);

#endif // ORVLOGMESSAGE_H
