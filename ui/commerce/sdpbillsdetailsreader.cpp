#include "commerce/sdpbillsdetailsreader.h"

#include "commerce/sdpbills.h"
#include "commerce/sdpbillsreader_p.h"

namespace Sdp {
namespace Bills {

namespace {

STypeDetails readDetailsReaderLine(const pugi::xml_node &node)
{
    STypeDetails line;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (ReaderDetail::named(child, "sname"))
            line.sname = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "edi"))
            line.edi = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "scnt"))
            line.scnt = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "ssumm"))
            line.ssumm = ReaderDetail::int32Value(child);
    }
    return line;
}

Details readDetailsReaderGroup(const pugi::xml_node &node)
{
    Details group;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (ReaderDetail::named(child, "stype"))
            group.stype = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "summ_itog"))
            group.summItog = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "list_stype_details"))
            group.stypeDetails.append(readDetailsReaderLine(child));
    }
    return group;
}

BillInfo readDetailsReaderBillInfo(const pugi::xml_node &node)
{
    BillInfo info;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (ReaderDetail::readShortField(child, &info))
            continue;
        if (ReaderDetail::named(child, "period"))
            info.period = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "start_period"))
            info.startPeriod = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "next_period"))
            info.nextPeriod = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "saldo"))
            info.saldo = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "avans"))
            info.avans = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "el_comm_itog"))
            info.elCommItog = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "nach"))
            info.nach = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "pay"))
            info.pay = ReaderDetail::int32Value(child);
        else if (ReaderDetail::named(child, "ptype"))
            info.ptype = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "list_details"))
            info.details.append(readDetailsReaderGroup(child));
    }
    return info;
}

} // namespace

DetailsReader::DetailsReader(DetailsResponse *response) : m_response(response)
{ }

bool DetailsReader::read(QIODevice *device)
{
    pugi::xml_document document;
    pugi::xml_node root;
    if (!ReaderDetail::parseRoot(device, &document, &root))
        return false;
    if (!root || !m_response)
        return true;
    // The first "message" counts, wherever it stands.
    if (pugi::xml_node message = root.child("message"))
        m_response->message = ReaderDetail::text(message);
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (ReaderDetail::named(child, "list_bill_info"))
            m_response->billInfos.append(readDetailsReaderBillInfo(child));
    }
    return true;
}

} // namespace Bills
} // namespace Sdp
