#ifndef VESKSHAREDOBJLISTADAPTER_H
#define VESKSHAREDOBJLISTADAPTER_H

#include "platform/typed/veskbasedataadapter.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace vesk {

// Appends a new default R, held by a new shared pointer, to a QVector of
// shared pointers and hands out the record's data (R::pdata()). The
// prototype is not used.
template<typename R> class SharedObjListAdapter : public BaseDataAdapter<QVector<QSharedPointer<R>>, R>
{
public:
    using BaseDataAdapter<QVector<QSharedPointer<R>>, R>::BaseDataAdapter;

    void *create() override
    {
        if (!this->m_list)
            return nullptr;
        QSharedPointer<R> record(new R());
        this->m_list->append(record);
        return record->pdata();
    }
};

} // namespace vesk

#endif // VESKSHAREDOBJLISTADAPTER_H
