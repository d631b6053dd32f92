#ifndef VESKXMLMAPPING_H
#define VESKXMLMAPPING_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cstring>
#include <memory>
#include <type_traits>

namespace vesk {

class AbstractCreator;
class XmlMapping;

// The type of one mapped value. The numbers are part of the interface.
enum FieldType {
    TypeInt = 1,       // int: decimal or "0x" hexadecimal, clamped
    TypeUInt = 2,      // unsigned int, clamped to 0..4294967295
    TypeBool = 3,      // bool: true when the text begins 1, T, t, Y or y
    TypeFloat = 4,     // float
    TypeByteArray = 5, // QByteArray, the bytes as they stand
    TypeString = 6,    // QString from UTF-8
    TypeIntList = 7,   // QVector<int>, one entry per child element of a name
    TypeStruct = 8,    // a structure member read with its own mapping
    TypeStructList = 9 // a list member filled through a creator
};

// The field type a member type takes; 0 for types no simple field has.
template<typename T> struct FieldTypeOf
{
    static constexpr int value = 0;
};
template<> struct FieldTypeOf<int>
{
    static constexpr int value = TypeInt;
};
template<> struct FieldTypeOf<unsigned int>
{
    static constexpr int value = TypeUInt;
};
template<> struct FieldTypeOf<bool>
{
    static constexpr int value = TypeBool;
};
template<> struct FieldTypeOf<float>
{
    static constexpr int value = TypeFloat;
};
template<> struct FieldTypeOf<QByteArray>
{
    static constexpr int value = TypeByteArray;
};
template<> struct FieldTypeOf<QString>
{
    static constexpr int value = TypeString;
};
template<> struct FieldTypeOf<QVector<int>>
{
    static constexpr int value = TypeIntList;
};

// Typed access to one member of an item: the item is the structure whose
// member pointer declared the field.
class FieldAccessor
{
public:
    virtual ~FieldAccessor() = default;
    virtual void *address(void *item) const = 0;
};

template<class S, class T> class MemberAccessor final : public FieldAccessor
{
public:
    explicit MemberAccessor(T S::*member) : m_member(member) { }
    void *address(void *item) const override { return &(static_cast<S *>(item)->*m_member); }

private:
    T S::*m_member;
};

// The declaration of one mapped value.
class FieldInfo
{
public:
    FieldInfo(FieldType type, FieldAccessor *accessor);
    // A nested structure (type 8) read with mapping.
    FieldInfo(XmlMapping *mapping, FieldAccessor *accessor);
    ~FieldInfo();

    FieldType type;
    std::unique_ptr<FieldAccessor> accessor;
    QByteArray childName;
    XmlMapping *mapping = nullptr;
    AbstractCreator *creator = nullptr;

private:
    FieldInfo(const FieldInfo &) = delete;
    FieldInfo &operator=(const FieldInfo &) = delete;
};

// The attributes of each item element: attribute name to declaration.
class XmlAttributesMapping
{
public:
    XmlAttributesMapping();
    ~XmlAttributesMapping();

    // Declares an attribute value of types 1 to 6; false (with a warning)
    // when the type does not fit the member.
    template<class S, class T> bool field(const QByteArray &name, FieldType type, T S::*member)
    {
        static_assert(FieldTypeOf<T>::value != 0 && FieldTypeOf<T>::value != TypeIntList,
                      "attributes map to int, unsigned int, bool, float, QByteArray or QString members");
        if (!typeFits(type, FieldTypeOf<T>::value, name))
            return false;
        insert(name, new FieldInfo(type, new MemberAccessor<S, T>(member)));
        return true;
    }

    FieldInfo *fieldInfo(const QByteArray &name) const { return m_fields.value(name, nullptr); }
    FieldInfo *findField(const char *name, qsizetype length) const
    {
        for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it) {
            if (it.key().size() == length && std::memcmp(it.key().constData(), name, size_t(length)) == 0)
                return it.value();
        }
        return nullptr;
    }
    const QHash<QByteArray, FieldInfo *> &fields() const { return m_fields; }

private:
    XmlAttributesMapping(const XmlAttributesMapping &) = delete;
    XmlAttributesMapping &operator=(const XmlAttributesMapping &) = delete;
    static bool typeFits(FieldType declared, int memberType, const QByteArray &name);
    void insert(const QByteArray &name, FieldInfo *info);
    QHash<QByteArray, FieldInfo *> m_fields;
};

// Declares, for one kind of item, the element that stands for an item and,
// per child element path ("name" or "name/inner"), the member that receives
// its value.
class XmlMapping
{
public:
    explicit XmlMapping(XmlMapping *parent = nullptr);
    ~XmlMapping();

    XmlMapping *parent() const { return m_parent; }
    // Gives the mapping a parent once; the parent deletes it.
    void setParent(XmlMapping *parent);
    QByteArray parentElement() const { return m_parentElement; }
    void setParentElement(const QByteArray &name) { m_parentElement = name; }
    XmlAttributesMapping *attributesMapping() const { return m_attributes; }
    // Takes ownership.
    void setAttributesMapping(XmlAttributesMapping *attributes);

    // A value of types 1 to 6.
    template<class S, class T> bool field(const QByteArray &path, FieldType type, T S::*member)
    {
        static_assert(FieldTypeOf<T>::value != 0 && FieldTypeOf<T>::value != TypeIntList,
                      "fields map to int, unsigned int, bool, float, QByteArray or QString members");
        if (!typeFits(type, FieldTypeOf<T>::value, path))
            return false;
        insert(path, new FieldInfo(type, new MemberAccessor<S, T>(member)));
        return true;
    }

    // A list of simple values: type 7 into a QVector<int> member.
    template<class S> bool listField(const QByteArray &path, const QByteArray &childName, FieldType type, QVector<int> S::*member)
    {
        if (!typeFits(type, TypeIntList, path))
            return false;
        FieldInfo *info = new FieldInfo(type, new MemberAccessor<S, QVector<int>>(member));
        info->childName = childName;
        insert(path, info);
        return true;
    }

    // A structure member read with its own mapping.
    template<class S, class N> void nestedStruct(const QByteArray &path, XmlMapping *mapping, N S::*member)
    {
        static_assert(std::is_class<N>::value, "a nested structure maps to a class member");
        insert(path, new FieldInfo(mapping, new MemberAccessor<S, N>(member)));
    }

    // A list member filled through creator (owned by the declaration),
    // one entry per child element named childName.
    template<class S, class L>
    void listOfStructs(const QByteArray &path, const QByteArray &childName, XmlMapping *mapping, AbstractCreator *creator,
                       L S::*member)
    {
        FieldInfo *info = new FieldInfo(TypeStructList, new MemberAccessor<S, L>(member));
        info->childName = childName;
        info->mapping = mapping;
        info->creator = creator;
        insert(path, info);
    }

    bool removeField(const QByteArray &path);
    FieldInfo *fieldInfo(const QByteArray &path) const { return findField(path.constData(), path.size()); }
    // The declaration of a path given as bytes; mappings are small, so a
    // scan beats hashing every element name of an answer.
    FieldInfo *findField(const char *path, qsizetype length) const
    {
        for (const auto &entry : m_lookup) {
            if (entry.first.size() == length && std::memcmp(entry.first.constData(), path, size_t(length)) == 0)
                return entry.second;
        }
        return nullptr;
    }
    const QHash<QByteArray, FieldInfo *> &fields() const { return m_fields; }
    QList<XmlMapping *> children() const { return m_children; }
    // The most names any declared path joins; deeper paths need no lookup.
    int maxPathSegments() const { return m_maxPathSegments; }

private:
    XmlMapping(const XmlMapping &) = delete;
    XmlMapping &operator=(const XmlMapping &) = delete;
    static bool typeFits(FieldType declared, int memberType, const QByteArray &path);
    void insert(const QByteArray &path, FieldInfo *info);
    void updatePathSegments();

    QHash<QByteArray, FieldInfo *> m_fields;
    QList<QPair<QByteArray, FieldInfo *>> m_lookup;
    QByteArray m_parentElement;
    XmlAttributesMapping *m_attributes = nullptr;
    XmlMapping *m_parent = nullptr;
    QList<XmlMapping *> m_children;
    int m_maxPathSegments = 0;
};

} // namespace vesk

#endif // VESKXMLMAPPING_H
