#ifndef ORVSTANDARDITEMMODEL_H
#define ORVSTANDARDITEMMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

#include <memory>

class OrvStandardItem;
class OrvStandardItemModelPrivate;

// A plain list model over rows of values by role. The model keeps its own
// copy of every row it is given. Display texts are translated when read (in
// the context "OrvStandardItemModel"), so rows may hold translation ids.
// addItem changes the rows without announcing them: fill before a view shows
// the model, or reset it afterwards.
class OrvStandardItemModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit OrvStandardItemModel(QObject *parent = nullptr);
    ~OrvStandardItemModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The stored row, owned by the model; null for an invalid index.
    OrvStandardItem *itemFromIndex(const QModelIndex &index) const;

    void addItem(const OrvStandardItem &item);
    void addItem(const OrvStandardItem &item, Qt::ItemFlags flags);
    void insertItemWithSignal(int row, const OrvStandardItem &item);
    void addItemWithSignal(const OrvStandardItem &item);
    void updateItemWithSignal(int row, const OrvStandardItem &item);
    void setItems(const QList<OrvStandardItem> &items);
    void clear();
    // Replaces the rows inside a layout change; each persistent index moves
    // to the first row whose value of role equals its old one, or becomes
    // invalid.
    void setItemsAndCorrectPersistentIndexes(const QList<OrvStandardItem> &items, int role);

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);

private:
    std::unique_ptr<OrvStandardItemModelPrivate> d;
};

#endif // ORVSTANDARDITEMMODEL_H
