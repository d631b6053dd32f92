#include "models/orvdatastorageitemmodel.h"

OrvDataStorageItemModel::OrvDataStorageItemModel(QObject *parent) : OrvAbstractListModel(parent)
{ }

OrvDataStorageItemModel::~OrvDataStorageItemModel() = default;

void OrvDataStorageItemModel::beginUpdateData(const QString &keyField, QList<OrvDataStorageItem> *list)
{
    m_keyField = keyField;
    m_updatedList = list;
    if (!list)
        return;
    const QByteArray field = keyField.toUtf8();
    for (const OrvDataStorageItem &item : std::as_const(*list))
        oldKeys().append(item.value(field));
}

void OrvDataStorageItemModel::endUpdateData()
{
    if (m_updatedList) {
        const QByteArray field = m_keyField.toUtf8();
        newKeys().clear();
        for (const OrvDataStorageItem &item : std::as_const(*m_updatedList))
            newKeys().append(item.value(field));
    }
    OrvAbstractListModel::endUpdateData();
}

#include "moc_orvdatastorageitemmodel.cpp"
