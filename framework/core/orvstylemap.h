#ifndef ORVSTYLEMAP_H
#define ORVSTYLEMAP_H

#include "core/orvstyle.h"

#include <QtCore/QMap>

class QIODevice;

// Styles by name; instance() is the process-wide map.
class OrvStyleMap
{
public:
    OrvStyleMap();
    virtual ~OrvStyleMap();

    static OrvStyleMap *instance();
    static QMap<QString, OrvStyle> *styles();

    QMap<QString, OrvStyle> *map() const { return m_styles; }

    bool read(const QString &fileName);
    bool read(QIODevice *device);
    bool write(const QString &fileName);
    bool write(QIODevice *device);
    void merge(const QString &fileName);

private:
    Q_DISABLE_COPY(OrvStyleMap)
    QMap<QString, OrvStyle> *m_styles;
};

#endif // ORVSTYLEMAP_H
