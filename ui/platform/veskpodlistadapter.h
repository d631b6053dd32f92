#ifndef VESKPODLISTADAPTER_H
#define VESKPODLISTADAPTER_H

#include "veskbasedataadapter.h"

namespace vesk {

// ObjListAdapter for vectors of pointers to plain data records.
template <typename L, typename R>
class PodListAdapter : public BaseDataAdapter<L, R>
{
public:
    using BaseDataAdapter<L, R>::BaseDataAdapter;

    void *create() override
    {
        if (!this->m_list)
            return nullptr;
        R *record = this->newRecord();
        this->m_list->append(record);
        return record;
    }
};

} // namespace vesk

#endif // VESKPODLISTADAPTER_H
