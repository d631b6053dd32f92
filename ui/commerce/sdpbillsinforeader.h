#ifndef SDPBILLSINFOREADER_H
#define SDPBILLSINFOREADER_H

#include "infrastructure/loaders/veskabstractdataparser.h"

namespace Sdp {
namespace Bills {

struct InfoResponse;

// Reads the bill list answer into a response the caller keeps; the response
// is not owned and must outlive the loading task that owns the reader.
class InfoReader : public vesk::AbstractDataParser
{
public:
    explicit InfoReader(InfoResponse *response);

    // False, with the response untouched, when the answer is not XML.
    bool read(QIODevice *device) override;

private:
    InfoResponse *m_response;
};

} // namespace Bills
} // namespace Sdp

#endif // SDPBILLSINFOREADER_H
