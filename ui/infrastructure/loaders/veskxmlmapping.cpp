#include "infrastructure/loaders/veskxmlmapping.h"

#include "infrastructure/loaders/veskabstractcreator.h"

#include <QtCore/QDebug>

namespace vesk {

FieldInfo::FieldInfo(FieldType fieldType, FieldAccessor *fieldAccessor) : type(fieldType), accessor(fieldAccessor)
{ }

FieldInfo::FieldInfo(XmlMapping *innerMapping, FieldAccessor *fieldAccessor)
    : type(TypeStruct)
    , accessor(fieldAccessor)
    , mapping(innerMapping)
{ }

FieldInfo::~FieldInfo()
{
    delete creator;
}

static bool fits(FieldType declared, int memberType, const QByteArray &name)
{
    if (int(declared) == memberType)
        return true;
    qWarning() << "XML_MAPPING:"
               << "Type (" << int(declared) << ") does not fit the member of field" << name;
    return false;
}

XmlAttributesMapping::XmlAttributesMapping() = default;

XmlAttributesMapping::~XmlAttributesMapping()
{
    qDeleteAll(m_fields);
}

bool XmlAttributesMapping::typeFits(FieldType declared, int memberType, const QByteArray &name)
{
    return fits(declared, memberType, name);
}

void XmlAttributesMapping::insert(const QByteArray &name, FieldInfo *info)
{
    delete m_fields.value(name, nullptr);
    m_fields.insert(name, info);
}

XmlMapping::XmlMapping(XmlMapping *parent)
{
    if (parent)
        setParent(parent);
}

XmlMapping::~XmlMapping()
{
    if (m_parent)
        m_parent->m_children.removeAll(this);
    delete m_attributes;
    const QList<XmlMapping *> children = m_children;
    m_children.clear();
    for (XmlMapping *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
    qDeleteAll(m_fields);
}

void XmlMapping::setParent(XmlMapping *parent)
{
    m_parent = parent;
    if (parent && !parent->m_children.contains(this))
        parent->m_children.append(this);
}

void XmlMapping::setAttributesMapping(XmlAttributesMapping *attributes)
{
    if (attributes == m_attributes)
        return;
    delete m_attributes;
    m_attributes = attributes;
}

bool XmlMapping::typeFits(FieldType declared, int memberType, const QByteArray &path)
{
    return fits(declared, memberType, path);
}

void XmlMapping::insert(const QByteArray &path, FieldInfo *info)
{
    delete m_fields.value(path, nullptr);
    m_fields.insert(path, info);
    updatePathSegments();
}

bool XmlMapping::removeField(const QByteArray &path)
{
    FieldInfo *info = m_fields.take(path);
    if (!info)
        return false;
    delete info;
    updatePathSegments();
    return true;
}

void XmlMapping::updatePathSegments()
{
    int most = 0;
    m_lookup.clear();
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it) {
        most = qMax(most, int(it.key().count('/')) + 1);
        m_lookup.append(qMakePair(it.key(), it.value()));
    }
    m_maxPathSegments = most;
}

} // namespace vesk
