#ifndef ORVNORMFILEINFO_H
#define ORVNORMFILEINFO_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The NORM_INFO payload: name, size as sent, the sender's tag and whether the
// bytes are qCompress'ed, in Qt's data-stream format (version pinned, so the
// bytes do not change with the Qt release).
class ORVFRAMEWORK_EXPORT OrvNormFileInfo
{
public:
    OrvNormFileInfo(const QString &name = QString(), qint64 size = 0, quint64 tag = 0, bool compressed = false);

    // False, leaving the fields alone, for a truncated or damaged payload.
    bool fromByteArray(const QByteArray &bytes);
    static QByteArray toByteArray(const QString &name, qint64 size, quint64 tag, bool compressed);
    QByteArray toByteArray() const;

    QString name;
    qint64 size;
    quint64 tag;
    bool compressed;
};

#endif // ORVNORMFILEINFO_H
