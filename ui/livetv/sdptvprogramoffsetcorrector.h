#ifndef SDPTVPROGRAMOFFSETCORRECTOR_H
#define SDPTVPROGRAMOFFSETCORRECTOR_H

#include "infrastructure/loaders/idatastorageitemsink.h"

class OrvDataStorage;

namespace Sdp {
namespace Tv {

// Shifts the times of programmes by a channel's guide offset while they are
// read, then stores them in the target (not owned).
class ProgramOffsetCorrector : public IDataStorageItemSink
{
public:
    ProgramOffsetCorrector(int offset, OrvDataStorage *target);

    OrvDataStorageItem createItem() override;
    void insert(OrvDataStorageItem item) override;
    void updateProgramTime(OrvDataStorageItem *item) const;

private:
    int m_offset;
    OrvDataStorage *m_target;
};

} // namespace Tv
} // namespace Sdp

#endif // SDPTVPROGRAMOFFSETCORRECTOR_H
