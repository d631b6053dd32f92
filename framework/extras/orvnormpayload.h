#ifndef ORVNORMPAYLOAD_H
#define ORVNORMPAYLOAD_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>

// The bytes after a NORM header.
class ORVFRAMEWORK_EXPORT OrvNormPayload
{
public:
    explicit OrvNormPayload(const QByteArray &bytes = QByteArray()) : m_data(bytes) { }
    virtual ~OrvNormPayload();

    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &bytes) { m_data = bytes; }

protected:
    QByteArray m_data;
};

#endif // ORVNORMPAYLOAD_H
