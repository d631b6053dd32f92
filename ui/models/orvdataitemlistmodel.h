#ifndef ORVDATAITEMLISTMODEL_H
#define ORVDATAITEMLISTMODEL_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <memory>

class OrvModelDataItem;
class OrvDataItemListModelPrivate;

// The rows of a record list. Each role reads one field of the row's record
// (fieldName). The model adds group separator rows (copies of a group's first
// record named "separator" whose id field holds -1) and fixed rows kept at
// their rows across reloads, and requeries its source only while active:
// a change seen while inactive is picked up at the next activate().
class OrvDataItemListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit OrvDataItemListModel(QObject *parent = nullptr);
    ~OrvDataItemListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    QVariant value(const OrvDataStorageItem &item, int role) const;
    int valueAsInt(const OrvDataStorageItem &item, int role) const;
    QString valueAsString(const OrvDataStorageItem &item, int role) const;

    // The row's record, separators included; an empty record outside the list.
    OrvDataStorageItem itemFromIndex(const QModelIndex &index) const;
    bool isSeparator(const QModelIndex &index) const;

    void insertRow(int row, const OrvDataStorageItem &item);
    bool insertRows(int row, const QList<OrvDataStorageItem> &items);
    // Repaints every row; nothing on an empty list.
    void emitAllDataChanged();

    void setFixedItems(const QList<OrvDataStorageItem> &items);
    QList<OrvDataStorageItem> fixedRecords() const;
    // Takes ownership; replaces (and deletes) a fixed item at the same row.
    void insertFixedItem(int row, OrvModelDataItem *item);
    void deleteFixedItem(int row);
    bool isFixedItem(const QModelIndex &index) const;
    QVariant dataForFixedItem(const QModelIndex &index, int role) const;
    int fixedItemCount() const;
    bool fixedItemsChanged() const;

    void setItemsAndReset(const QList<OrvDataStorageItem> &items);
    // Replaces the rows inside a layout change, moving each persistent index
    // to the first row whose keyField equals the index's old value of role.
    void setItemsAndCorrectPersistentIndexes(const QList<OrvDataStorageItem> &items, int role, const QByteArray &keyField);
    void requeryItemsAndReset();

    void activate();
    void deactivate();
    void setActive(bool active);
    bool isActive() const;

    void setConnectedToDataSource(bool connected);
    bool isConnectedToDataSource() const;

    int idRole() const;
    void setIdRole(int role);
    int separatorRole() const;
    void setSeparatorRole(int role);
    QString iconPath() const;
    void setIconPath(const QString &path);

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);

public Q_SLOTS:
    // Requeries at once while active, else at the next activation.
    void invalidate();

protected:
    virtual QByteArray fieldName(int role) const;
    virtual void connectToDataSource();
    virtual void disconnectFromDataSource();
    virtual QList<OrvDataStorageItem> requeryItems();
    virtual void onActivate() { }
    virtual void onDeactivate() { }

    // The rows, for subclasses that edit them in place.
    QList<OrvDataStorageItem> &items();
    const QList<OrvDataStorageItem> &items() const;
    bool needsRequery() const;
    // Marks the rows for a requery at the next reload of the subclass.
    void setNeedsRequery(bool needs);

    void insertFixedItemsIntoList();
    QList<int> separatorPositions(int first, int last) const;
    void updateSeparators(int first, int last);
    void insertSeparators(const QList<int> &positions);

private:
    std::unique_ptr<OrvDataItemListModelPrivate> d;
};

// The row of each index, in order (-1 for an invalid one).
QList<int> rowsFromIndexes(const QModelIndexList &indexes);

#endif // ORVDATAITEMLISTMODEL_H
