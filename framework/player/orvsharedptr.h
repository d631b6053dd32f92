#ifndef ORVSHAREDPTR_H
#define ORVSHAREDPTR_H

#include <QtCore/QtGlobal>

#include <utility>

// A reference-counted owner for one thread: copies share one plain counter,
// and the last owner deletes the object (which may be null). Two owners made
// from one raw pointer are a programming error, caught when one is assigned
// to the other.
template<typename T> class OrvSharedPtr
{
public:
    explicit OrvSharedPtr(T *object = nullptr) : refCount(new int(1)), object(object) { }

    OrvSharedPtr(const OrvSharedPtr &other) : refCount(other.refCount), object(other.object) { ++*refCount; }

    OrvSharedPtr &operator=(const OrvSharedPtr &other)
    {
        if (other.object && other.object == object && other.refCount != refCount)
            qFatal("different OrvSharedPtr refer same pointer");
        if (other.object != object || other.refCount != refCount) {
            ++*other.refCount;
            release();
            refCount = other.refCount;
            object = other.object;
        }
        return *this;
    }

    // A moved-from owner holds nothing and may only be destroyed or
    // assigned to.
    OrvSharedPtr(OrvSharedPtr &&other) noexcept : refCount(other.refCount), object(other.object)
    {
        other.refCount = nullptr;
        other.object = nullptr;
    }

    OrvSharedPtr &operator=(OrvSharedPtr &&other) noexcept
    {
        if (other.object && other.object == object && other.refCount != refCount)
            qFatal("different OrvSharedPtr refer same pointer");
        std::swap(refCount, other.refCount);
        std::swap(object, other.object);
        return *this;
    }

    ~OrvSharedPtr() { release(); }

    T *data() const { return object; }
    T *operator->() const { return object; }
    T &operator*() const { return *object; }
    bool isNull() const { return object == nullptr; }
    int useCount() const { return *refCount; }

private:
    void release()
    {
        int *count = refCount;
        T *owned = object;
        refCount = nullptr;
        object = nullptr;
        if (count && --*count == 0) {
            delete count;
            delete owned;
        }
    }

    int *refCount;
    T *object;
};

#endif // ORVSHAREDPTR_H
