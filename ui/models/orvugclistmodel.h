#ifndef ORVUGCLISTMODEL_H
#define ORVUGCLISTMODEL_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

// The user's uploaded and imported files with their state, progress,
// playable address and the storage quotas. A data update of the uploads
// source replaces the rows; a change event repaints the file's row.
class OrvUGCListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit OrvUGCListModel(QObject *parent = nullptr);
    ~OrvUGCListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString sizeString(const OrvDataStorageItem &item) const;
    static OrvDataStorageItem asset(const OrvDataStorageItem &item);
    QString fileName(const OrvDataStorageItem &item) const;
    QVariant assetType(const OrvDataStorageItem &item) const;
    // Empty when the platform names a scheme that is not played here.
    QString accessUrl(const OrvDataStorageItem &item) const;

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);

private Q_SLOTS:
    void updateData();
    void onChangeEvent(OrvSDPModuleEvent event);

private:
    QList<OrvDataStorageItem> m_items;
};

#endif // ORVUGCLISTMODEL_H
