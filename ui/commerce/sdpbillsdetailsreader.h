#ifndef SDPBILLSDETAILSREADER_H
#define SDPBILLSDETAILSREADER_H

#include "infrastructure/loaders/veskabstractdataparser.h"

namespace Sdp {
namespace Bills {

struct DetailsResponse;

// Reads one bill's details answer into a response the caller keeps; the
// response is not owned and must outlive the loading task that owns the
// reader.
class DetailsReader : public vesk::AbstractDataParser
{
public:
    explicit DetailsReader(DetailsResponse *response);

    // False, with the response untouched, when the answer is not XML.
    bool read(QIODevice *device) override;

private:
    DetailsResponse *m_response;
};

} // namespace Bills
} // namespace Sdp

#endif // SDPBILLSDETAILSREADER_H
