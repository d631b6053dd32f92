#ifndef VESKOWNERVECTOR_H
#define VESKOWNERVECTOR_H

#include <QtCore/QVector>

#include <algorithm>

namespace vesk {

// A vector of pointers that owns what it points to: clear() and the
// destructor delete every element.
template<typename P> class OwnerVector : public QVector<P>
{
public:
    OwnerVector() = default;
    ~OwnerVector() { deleteAll(); }

    void clear()
    {
        deleteAll();
        QVector<P>::clear();
    }

    // Deletes the element at i and removes it.
    void deleteAt(int i)
    {
        delete this->at(i);
        QVector<P>::remove(i);
    }

private:
    // Copies would delete the same records twice.
    OwnerVector(const OwnerVector &) = delete;
    OwnerVector &operator=(const OwnerVector &) = delete;

    void deleteAll()
    {
        for (P p : std::as_const(*this))
            delete p;
    }
};

} // namespace vesk

#endif // VESKOWNERVECTOR_H
