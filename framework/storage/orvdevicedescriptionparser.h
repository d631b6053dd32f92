#ifndef ORVDEVICEDESCRIPTIONPARSER_H
#define ORVDEVICEDESCRIPTIONPARSER_H

#include "storage/orvdevicedescription.h"

#include <QtXml/QDomDocument>

class QIODevice;

namespace OrvDlna {

// Text of the first child element of that name; empty when there is none.
ORVFRAMEWORK_EXPORT QString textOf(const QDomElement &element, const char *name);

// Reads device descriptions. The control address is resolved against the
// address the description came from and must stay on that scheme, host and
// port; URLBase is not used.
class ORVFRAMEWORK_EXPORT DeviceDescriptionParser
{
public:
    static constexpr qint64 MaxDescriptionSize = 1024 * 1024;

    DeviceDescription parse(const QUrl &url, QIODevice *device);

private:
    QDomDocument m_document;
};

} // namespace OrvDlna

#endif // ORVDEVICEDESCRIPTIONPARSER_H
