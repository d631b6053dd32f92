#include "livetv/sdptvprogramoffsetcorrector.h"

#include "infrastructure/storage/orvdatastorage.h"

namespace Sdp {
namespace Tv {

ProgramOffsetCorrector::ProgramOffsetCorrector(int offset, OrvDataStorage *target) : m_offset(offset), m_target(target)
{ }

OrvDataStorageItem ProgramOffsetCorrector::createItem()
{
    return OrvDataStorageItem(m_target);
}

void ProgramOffsetCorrector::insert(OrvDataStorageItem item)
{
    updateProgramTime(&item);
    m_target->rawInsert(item);
}

void ProgramOffsetCorrector::updateProgramTime(OrvDataStorageItem *item) const
{
    // Unsigned wrap-around as the stored times are unsigned 32-bit values.
    const unsigned int start = item->valueAsUInt("sdate", 0) + unsigned(m_offset);
    const unsigned int end = item->valueAsUInt("fdate", 0) + unsigned(m_offset);
    item->insertNoSqueeze("sdate", QVariant(start));
    item->insertNoSqueeze("fdate", QVariant(end));
}

} // namespace Tv
} // namespace Sdp
