#ifndef VESKABSTRACTCREATOR_H
#define VESKABSTRACTCREATOR_H

namespace vesk {

// Supplies the storage of each new item a mapping reader fills, usually by
// appending an element to a list the caller owns.
class AbstractCreator
{
public:
    virtual ~AbstractCreator() = default;
    // The new item; the mapping that reads into it must describe its type.
    virtual void *create() = 0;
    // Binds a list creator to the list member at that address before a list
    // of structures is read; single-object creators ignore it.
    virtual void setListPtr(void *list) { (void)list; }
};

} // namespace vesk

#endif // VESKABSTRACTCREATOR_H
