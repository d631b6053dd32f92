#ifndef ORVDATASTORAGEITEMMODEL_H
#define ORVDATASTORAGEITEMMODEL_H

#include "models/orvabstractlistmodel.h"

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>

// A base for models that edit their own record list in place. Around every
// change the subclass calls beginUpdateData with the key field and its list,
// edits the list without announcing anything, then endUpdateData: the views'
// current rows follow their keys. The list is not owned and must outlive the
// update.
class OrvDataStorageItemModel : public OrvAbstractListModel
{
    Q_OBJECT
public:
    explicit OrvDataStorageItemModel(QObject *parent = nullptr);
    ~OrvDataStorageItemModel() override;

    using OrvAbstractListModel::beginUpdateData;
    void beginUpdateData(const QString &keyField, QList<OrvDataStorageItem> *list);
    void endUpdateData() override;

private:
    QList<OrvDataStorageItem> *m_updatedList = nullptr;
    QString m_keyField;
};

#endif // ORVDATASTORAGEITEMMODEL_H
