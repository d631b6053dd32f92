#ifndef VESKTESTSTRUCTS_H
#define VESKTESTSTRUCTS_H

// Item types, creators and a mapping with every field type, shared by the
// mapping-reader tests, fuzz target and benchmark.
#include "infrastructure/loaders/veskabstractcreator.h"
#include "infrastructure/loaders/veskxmlmapping.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

struct TestTag
{
    int id = 0;
    QString name;
};

struct TestExtra
{
    QString note;
    int rank = 0;
};

struct TestItem
{
    int id = 0;
    unsigned int size = 0;
    bool enabled = false;
    float rating = 0.0f;
    QByteArray code;
    QString title;
    QString deep;
    QVector<int> genres;
    TestExtra extra;
    QList<TestTag> tags;
    int attrId = 0;
    QString attrKind;
};

// Appends a default element to the bound list and hands it out.
template<typename T> class TestListCreator : public vesk::AbstractCreator
{
public:
    explicit TestListCreator(QList<T> *list = nullptr) : m_list(list) { }
    void *create() override
    {
        if (!m_list)
            return nullptr;
        m_list->append(T());
        return &m_list->last();
    }
    void setListPtr(void *list) override { m_list = static_cast<QList<T> *>(list); }

private:
    QList<T> *m_list;
};

inline vesk::XmlMapping *makeTestItemMapping()
{
    using namespace vesk;
    XmlMapping *tag = new XmlMapping;
    tag->field("id", TypeInt, &TestTag::id);
    tag->field("name", TypeString, &TestTag::name);
    XmlMapping *extra = new XmlMapping;
    extra->field("note", TypeString, &TestExtra::note);
    extra->field("rank", TypeInt, &TestExtra::rank);
    XmlMapping *item = new XmlMapping;
    tag->setParent(item);
    extra->setParent(item);
    item->setParentElement("item");
    item->field("id", TypeInt, &TestItem::id);
    item->field("size", TypeUInt, &TestItem::size);
    item->field("enabled", TypeBool, &TestItem::enabled);
    item->field("rating", TypeFloat, &TestItem::rating);
    item->field("code", TypeByteArray, &TestItem::code);
    item->field("title", TypeString, &TestItem::title);
    item->field("info/deep", TypeString, &TestItem::deep);
    item->listField("genres", "g", TypeIntList, &TestItem::genres);
    item->nestedStruct("extra", extra, &TestItem::extra);
    item->listOfStructs("tags", "tag", tag, new TestListCreator<TestTag>, &TestItem::tags);
    XmlAttributesMapping *attributes = new XmlAttributesMapping;
    attributes->field("id", TypeInt, &TestItem::attrId);
    attributes->field("kind", TypeString, &TestItem::attrKind);
    item->setAttributesMapping(attributes);
    return item;
}

#endif // VESKTESTSTRUCTS_H
