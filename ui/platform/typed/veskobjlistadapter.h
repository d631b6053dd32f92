#ifndef VESKOBJLISTADAPTER_H
#define VESKOBJLISTADAPTER_H

#include "platform/typed/veskbasedataadapter.h"

namespace vesk {

// Appends a new R (a copy of the prototype when there is one) to a vector
// of R pointers and hands out the record itself. An OwnerVector deletes the
// records; a plain QVector leaves them to its owner.
template<typename L, typename R> class ObjListAdapter : public BaseDataAdapter<L, R>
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

#endif // VESKOBJLISTADAPTER_H
