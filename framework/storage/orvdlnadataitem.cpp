#include "storage/orvdlnadataitem.h"

#include "storage/orvdlnaclientdata.h"

#include <QtCore/QMetaObject>

OrvDlnaDataItem::OrvDlnaDataItem() : m_life(std::make_shared<char>(0))
{
    m_id = OrvId::nextCustomId();
}

OrvDlnaDataItem::~OrvDlnaDataItem()
{
    // A copy owns nothing: its children and place in the tree are the original's.
    if (m_ownsChildren)
        releaseOwned();
}

void OrvDlnaDataItem::releaseOwned()
{
    const QList<OrvDlnaDataItem *> children = m_children;
    for (OrvDlnaDataItem *child : children) {
        child->aboutToDestroy();
        delete child;
    }
    if (m_parent)
        m_parent->removeChild(this);
    if (m_clientData)
        m_clientData->forgetAnnouncement(this);
}

void OrvDlnaDataItem::aboutToDestroy()
{
    if (m_clientData)
        m_clientData->on_dlnaItemRemoved(m_id);
}

int OrvDlnaDataItem::type() const
{
    return m_type;
}

QString OrvDlnaDataItem::name() const
{
    return m_label;
}

void OrvDlnaDataItem::browse()
{ }

bool OrvDlnaDataItem::isVisible() const
{
    return true;
}

bool OrvDlnaDataItem::lessThan(const OrvData &, int) const
{
    return false;
}

bool OrvDlnaDataItem::checkFilter(const QList<QPair<int, QVariant>> &, const OrvDataProvider *) const
{
    return true;
}

int OrvDlnaDataItem::hashKey(const QString &) const
{
    return -1;
}

void OrvDlnaDataItem::assign(const OrvData &other)
{
    const auto *item = dynamic_cast<const OrvDlnaDataItem *>(&other);
    if (!item || item == this)
        return;
    // Children owned until now would be lost behind the copied pointers.
    if (m_ownsChildren)
        releaseOwned();
    m_refCount = item->m_refCount;
    m_id = item->m_id;
    m_contentType = item->m_contentType;
    m_parent = item->m_parent;
    m_children = item->m_children;
    m_type = item->m_type;
    m_clientData = item->m_clientData;
    m_label = item->m_label;
    m_ownsChildren = false;
    ++m_childGeneration;
}

OrvData *OrvDlnaDataItem::clone() const
{
    // Built without taking a fresh id, so the counter is not spent on copies.
    const qint32 counter = OrvId::lastCustomId();
    auto *copy = new OrvDlnaDataItem;
    OrvId::setLastCustomId(counter);
    copy->assign(*this);
    return copy;
}

const char *OrvDlnaDataItem::className() const
{
    return "OrvDlnaDataItem";
}

void OrvDlnaDataItem::setType(ItemType)
{ }

OrvDataItem::ItemType OrvDlnaDataItem::getType() const
{
    return isContainerType() ? ContainerType : ElementType;
}

QString OrvDlnaDataItem::getLabel() const
{
    return name();
}

void OrvDlnaDataItem::setLabel(const QString &label)
{
    m_label = label;
}

void OrvDlnaDataItem::addData(const QString &, void *)
{ }

void *OrvDlnaDataItem::getData(const QString &key) const
{
    return const_cast<QString *>(getStringData(key));
}

const QString *OrvDlnaDataItem::getStringData(const QString &key) const
{
    static QString text;
    if (key == QLatin1String("id")) {
        text = m_id.toString();
        return &text;
    }
    if (key == QLatin1String("getFrom")) {
        text = (type() == DeviceType ? QStringLiteral("nopreview:buffer:dlnadevice:")
                                     : QStringLiteral("nopreview:buffer:dlnacontainer:"))
               + m_id.toString();
        return &text;
    }
    return nullptr;
}

bool OrvDlnaDataItem::hasData(QString key) const
{
    return key == QLatin1String("id") || (key == QLatin1String("getFrom") && isContainerType());
}

void OrvDlnaDataItem::clearData()
{ }

OrvDlnaClientData *OrvDlnaDataItem::dlnaClientData() const
{
    return m_clientData.data();
}

void OrvDlnaDataItem::setClientData(OrvDlnaClientData *clientData)
{
    m_clientData = clientData;
    if (!clientData)
        return;
    clientData->expectAnnouncement(this);
    QMetaObject::invokeMethod(clientData, "on_dlnaItemAdded", Qt::QueuedConnection, Q_ARG(OrvDlnaDataItem *, this));
}

void OrvDlnaDataItem::addChild(OrvDlnaDataItem *child)
{
    child->m_parent = this;
    m_children.append(child);
    ++m_childGeneration;
}

void OrvDlnaDataItem::removeChild(OrvDlnaDataItem *child)
{
    if (m_children.removeOne(child))
        ++m_childGeneration;
}

bool OrvDlnaDataItem::hasChild(const OrvId &id) const
{
    for (const OrvDlnaDataItem *child : m_children) {
        if (child->m_id == id)
            return true;
    }
    return false;
}

void OrvDlnaDataItem::clearAllChildrens()
{
    if (m_children.isEmpty())
        return;
    OrvDlnaDataItem *first = m_children.takeFirst();
    const QList<OrvDlnaDataItem *> others = m_children;
    for (OrvDlnaDataItem *child : others) {
        child->aboutToDestroy();
        delete child;
    }
    m_children.clear();
    m_children.append(first);
    ++m_childGeneration;
}

bool OrvDlnaDataItem::isContainerType() const
{
    const int code = type();
    return code >= UnusedType && code <= FolderType;
}
