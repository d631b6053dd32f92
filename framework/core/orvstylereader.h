#ifndef ORVSTYLEREADER_H
#define ORVSTYLEREADER_H

#include "core/orvstyle.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

class QIODevice;

// Reads framework style files; inheritance is resolved by copying.
class OrvStyleReader
{
public:
    bool readStyleMap(QIODevice *device, QMap<QString, OrvStyle> &map);
    bool readStyleMap(const QString &fileName, QMap<QString, OrvStyle> &map);

    // Hoists properties shared by all children of a parent into the parent.
    void optimizeMap(QMap<QString, OrvStyle> &map);
    QSet<OrvStyle *> findAllChild(QSet<OrvStyle *> &set, OrvStyle *style, QMap<QString, OrvStyle> &map);
    bool sameNameExists(QSet<OrvStyle *> &set, const QString &name, const QVariant &value);
    bool everywhereExists(const QSet<OrvStyle *> &set, const QString &name, const QVariant &value);
    void everywhereRemoveProperty(const QSet<OrvStyle *> &set, const QString &name);
};

#endif // ORVSTYLEREADER_H
