#ifndef VESKPODSBYVALUEADAPTER_H
#define VESKPODSBYVALUEADAPTER_H

#include "platform/typed/veskbasedataadapter.h"

namespace vesk {

// Appends a value (a copy of the prototype, else a default R) to a QVector
// of R and hands out the new last element. The address holds only until the
// vector grows again, that is after the reader has filled the element.
template<typename L, typename R = typename L::value_type> class PodsByValueAdapter : public BaseDataAdapter<L, R>
{
public:
    using BaseDataAdapter<L, R>::BaseDataAdapter;

    void *create() override
    {
        if (!this->m_list)
            return nullptr;
        this->m_list->append(this->newValue());
        // data() detaches, so the element written is the list's own.
        return this->m_list->data() + (this->m_list->size() - 1);
    }
};

} // namespace vesk

#endif // VESKPODSBYVALUEADAPTER_H
