#ifndef DEBUGOUT_H
#define DEBUGOUT_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Dumps of NORM bytes for debugging.
ORVFRAMEWORK_EXPORT QString byteToBinString(quint8 byte);
ORVFRAMEWORK_EXPORT QString bytesToBinString(const QByteArray &bytes, const QString &separator);
ORVFRAMEWORK_EXPORT QString bytesToHexString(const QByteArray &bytes);

// Collects text and hands it to Qt's message handler as one debug message.
class ORVFRAMEWORK_EXPORT DebugOut
{
public:
    DebugOut &operator<<(const QString &text);
    void printBuffer();
    QString buffer() const;

private:
    QString m_text;
};

#endif // DEBUGOUT_H
