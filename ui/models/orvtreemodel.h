#ifndef ORVTREEMODEL_H
#define ORVTREEMODEL_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QPair>

#include <memory>

// A tree of records, one column: top-level rows with child rows below them,
// each row one OrvDataStorageItem. An index carries its parent row, so the
// indexes of a row's children stay valid when the row moves. Subclasses
// answer data() from itemForIndex(). GUI thread only.
class OrvTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // A top-level row and its children.
    using Branch = QPair<OrvDataStorageItem, QList<OrvDataStorageItem>>;

    explicit OrvTreeModel(QObject *parent = nullptr);
    ~OrvTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // No value: subclasses answer the roles.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The record of a row; the empty record for an invalid or foreign index.
    OrvDataStorageItem itemForIndex(const QModelIndex &index) const;

    // Swaps two rows under a parent and moves their persistent indexes with
    // them; false (and nothing changes) when either row is out of range or
    // both are the same.
    Q_INVOKABLE bool swapRows(int first, int second, const QModelIndex &parent = QModelIndex());

protected:
    // Replaces the whole tree, as one reset.
    void resetTree(const QList<Branch> &branches);
    // Appends a row under the parent (a top-level row for an invalid
    // parent); returns its index, invalid for a foreign parent.
    QModelIndex appendRow(const OrvDataStorageItem &item, const QModelIndex &parent = QModelIndex());
    // True for an index of this model whose row exists.
    bool isOwnIndex(const QModelIndex &index) const;

private:
    struct Node;
    Node *nodeFor(const QModelIndex &index) const;
    std::unique_ptr<Node> m_root;
};

#endif // ORVTREEMODEL_H
