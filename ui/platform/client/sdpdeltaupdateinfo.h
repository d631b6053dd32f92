#ifndef SDPDELTAUPDATEINFO_H
#define SDPDELTAUPDATEINFO_H

#include <QtCore/QByteArray>

namespace Sdp {

// One row of the platform's delta-update answer.
struct DeltaUpdateInfo
{
    int packageId = -1;
    int version = -1;
    QByteArray type;
    QByteArray add;
    QByteArray modify;
    QByteArray del;
};

} // namespace Sdp

#endif // SDPDELTAUPDATEINFO_H
