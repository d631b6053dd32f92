#ifndef ORVSTYLEWRITER_H
#define ORVSTYLEWRITER_H

#include "core/orvstyle.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

class QIODevice;
class QXmlStreamWriter;

// Writes framework style files, each style once, ancestors first.
class OrvStyleWriter
{
public:
    bool writeStyleMap(QIODevice *device, QMap<QString, OrvStyle> &map);
    bool writeStyleMap(const QString &fileName, QMap<QString, OrvStyle> &map);
    bool writeProperties(QXmlStreamWriter &writer, OrvStyle &style, QSet<QString> &written);
};

#endif // ORVSTYLEWRITER_H
