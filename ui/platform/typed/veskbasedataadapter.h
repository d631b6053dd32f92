#ifndef VESKBASEDATAADAPTER_H
#define VESKBASEDATAADAPTER_H

#include "infrastructure/loaders/veskabstractcreator.h"

#include <memory>

namespace vesk {

// A creator that appends records of type R to a list of type L. The list
// is the caller's (or, inside a record list, the record's); the optional
// prototype is the adapter's own and every new record starts as its copy.
template<typename L, typename R> class BaseDataAdapter : public AbstractCreator
{
public:
    BaseDataAdapter() = default;
    explicit BaseDataAdapter(L *list) : m_list(list) { }

    void setListPtr(void *list) override { m_list = static_cast<L *>(list); }
    L *list() const { return m_list; }
    void setList(L *list) { m_list = list; }

    // Takes ownership.
    void setPrototype(R *prototype) { m_prototype.reset(prototype); }
    const R *prototype() const { return m_prototype.get(); }

protected:
    R *newRecord() const { return m_prototype ? new R(*m_prototype) : new R(); }
    R newValue() const { return m_prototype ? R(*m_prototype) : R(); }

    L *m_list = nullptr;
    std::unique_ptr<R> m_prototype;

private:
    BaseDataAdapter(const BaseDataAdapter &) = delete;
    BaseDataAdapter &operator=(const BaseDataAdapter &) = delete;
};

} // namespace vesk

#endif // VESKBASEDATAADAPTER_H
