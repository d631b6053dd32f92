#ifndef ORVSDPMODULEEVENT_H
#define ORVSDPMODULEEVENT_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/veskdomainevent.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

// The change event of a platform module: class id (1 plain, 2 broadcast
// TV, 3 VOD), the module's own change type, named values and records.
class OrvSDPModuleEvent : public vesk::DomainEvent
{
public:
    enum ClassId {
        PlainModuleEvent = 1,
        BtvModuleEvent = 2,
        VodModuleEvent = 3
    };

    OrvSDPModuleEvent() : vesk::DomainEvent(PlainModuleEvent) { }
    explicit OrvSDPModuleEvent(int type) : vesk::DomainEvent(PlainModuleEvent, type) { }
    OrvSDPModuleEvent(int classId, int type) : vesk::DomainEvent(classId, type) { }

    const QHash<QString, QVariant> &data() const { return m_data; }
    const QList<OrvDataStorageItem> &items() const { return m_items; }
    void setItems(const QList<OrvDataStorageItem> &items) { m_items = items; }
    QVariant dataValue(const QString &name) const { return m_data.value(name); }
    void addData(const QString &name, const QVariant &value) { m_data.insert(name, value); }

private:
    QHash<QString, QVariant> m_data;
    QList<OrvDataStorageItem> m_items;
};

Q_DECLARE_METATYPE(OrvSDPModuleEvent)

#endif // ORVSDPMODULEEVENT_H
