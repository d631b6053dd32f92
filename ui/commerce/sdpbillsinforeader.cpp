#include "commerce/sdpbillsinforeader.h"

#include "commerce/sdpbills.h"
#include "commerce/sdpbillsreader_p.h"

namespace Sdp {
namespace Bills {

namespace {

BillInfo readInfoReaderBillInfo(const pugi::xml_node &node)
{
    BillInfo info;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        ReaderDetail::readShortField(child, &info);
    return info;
}

Bill readInfoReaderBill(const pugi::xml_node &node)
{
    Bill bill;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (ReaderDetail::named(child, "period"))
            bill.period = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "list_bill_info"))
            bill.billInfos.append(readInfoReaderBillInfo(child));
    }
    return bill;
}

} // namespace

InfoReader::InfoReader(InfoResponse *response) : m_response(response)
{ }

bool InfoReader::read(QIODevice *device)
{
    pugi::xml_document document;
    pugi::xml_node root;
    if (!ReaderDetail::parseRoot(device, &document, &root))
        return false;
    if (!root || !m_response)
        return true;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (ReaderDetail::named(child, "unls"))
            m_response->unls = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "message"))
            m_response->message = ReaderDetail::text(child);
        else if (ReaderDetail::named(child, "list_bills"))
            m_response->bills.append(readInfoReaderBill(child));
    }
    return true;
}

} // namespace Bills
} // namespace Sdp
