#ifndef SDPBILLSREADER_P_H
#define SDPBILLSREADER_P_H

#include "commerce/sdpbills.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <cstring>
#include <limits>

// What both bill readers share: parsing the answer and reading values.
namespace Sdp {
namespace Bills {
namespace ReaderDetail {

// The document's "root" element, or an empty node; false when the bytes are
// not XML (a UTF-8 byte order mark is skipped).
inline bool parseRoot(QIODevice *device, pugi::xml_document *document, pugi::xml_node *root)
{
    if (!device)
        return false;
    const QByteArray bytes = device->readAll();
    const pugi::xml_parse_result parsed =
        document->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return false;
    *root = document->child("root");
    return true;
}

inline bool named(const pugi::xml_node &node, const char *name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

inline QString text(const pugi::xml_node &node)
{
    return QString::fromUtf8(node.text().get());
}

// Signed 32-bit values widened with their sign; 0 for no number.
inline qint64 int32Value(const pugi::xml_node &node)
{
    return qint64(node.text().as_int(0));
}

// The bill number is unsigned and 64 bits wide; a value beyond the signed
// range stays at its largest value rather than turning negative.
inline qint64 billNumber(const pugi::xml_node &node)
{
    const unsigned long long value = node.text().as_ullong(0);
    const unsigned long long largest = static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    return qint64(value > largest ? largest : value);
}

// The fields the bill list gives; true when the element was one of them.
inline bool readShortField(const pugi::xml_node &child, BillInfo *info)
{
    if (named(child, "bill"))
        info->bill = billNumber(child);
    else if (named(child, "bill_date"))
        info->billDate = text(child);
    else if (named(child, "to_date"))
        info->toDate = text(child);
    else if (named(child, "bill_num"))
        info->billNum = text(child);
    else if (named(child, "to_pay"))
        info->toPay = int32Value(child);
    else
        return false;
    return true;
}

} // namespace ReaderDetail
} // namespace Bills
} // namespace Sdp

#endif // SDPBILLSREADER_P_H
