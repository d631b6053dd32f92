#ifndef ORVHTTPRESPONSEPARSER_H
#define ORVHTTPRESPONSEPARSER_H

#include "orvframework_export.h"

#include "core/orvhttpresponseheader.h"

#include <QtCore/QByteArray>

// Reads the status line and header fields of an HTTP/1.x response, as
// received and without the empty line that ends them.
class ORVFRAMEWORK_EXPORT OrvHttpResponseParser
{
public:
    // False, with the header left invalid, for a status line that is not
    // "HTTP/1.x NNN ..." or a field line without a colon.
    static bool parse(const QByteArray &text, OrvHttpResponseHeader *header);

    // An unsigned decimal number; -1 when the text is not one.
    static qint64 parseLength(const QByteArray &text);
    // The first byte of "Content-Range: bytes first-last/total"; -1 when
    // the value does not read so.
    static qint64 contentRangeStart(const QByteArray &value);
};

#endif // ORVHTTPRESPONSEPARSER_H
