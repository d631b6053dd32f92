#include "models/orvtreemodel.h"

#include <utility>
#include <vector>

struct OrvTreeModel::Node
{
    OrvDataStorageItem item;
    Node *parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Node *addChild(const OrvDataStorageItem &record)
    {
        auto child = std::make_unique<Node>();
        child->item = record;
        child->parent = this;
        children.push_back(std::move(child));
        return children.back().get();
    }
    int rowOf(const Node *child) const
    {
        for (size_t row = 0; row < children.size(); ++row) {
            if (children[row].get() == child)
                return int(row);
        }
        return -1;
    }
    int count() const { return int(children.size()); }
};

OrvTreeModel::OrvTreeModel(QObject *parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) { }

OrvTreeModel::~OrvTreeModel() = default;

// An index's internal pointer is the node of its parent row (the root for a
// top-level row); the row number picks the child.
OrvTreeModel::Node *OrvTreeModel::nodeFor(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    auto *parentNode = static_cast<Node *>(index.internalPointer());
    if (!parentNode || index.row() < 0 || index.row() >= parentNode->count())
        return nullptr;
    return parentNode->children[size_t(index.row())].get();
}

bool OrvTreeModel::isOwnIndex(const QModelIndex &index) const
{
    return nodeFor(index) != nullptr;
}

QModelIndex OrvTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    Node *parentNode = parent.isValid() ? nodeFor(parent) : m_root.get();
    if (!parentNode || row >= parentNode->count())
        return QModelIndex();
    return createIndex(row, column, parentNode);
}

QModelIndex OrvTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.model() != this)
        return QModelIndex();
    auto *parentNode = static_cast<Node *>(child.internalPointer());
    if (!parentNode || parentNode == m_root.get() || !parentNode->parent)
        return QModelIndex();
    return createIndex(parentNode->parent->rowOf(parentNode), 0, parentNode->parent);
}

int OrvTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_root->count();
    if (parent.column() != 0)
        return 0;
    const Node *node = nodeFor(parent);
    return node ? node->count() : 0;
}

int OrvTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant OrvTreeModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

OrvDataStorageItem OrvTreeModel::itemForIndex(const QModelIndex &index) const
{
    const Node *node = nodeFor(index);
    return node ? node->item : OrvDataStorageItem();
}

void OrvTreeModel::resetTree(const QList<Branch> &branches)
{
    beginResetModel();
    m_root->children.clear();
    for (const Branch &branch : branches) {
        Node *top = m_root->addChild(branch.first);
        for (const OrvDataStorageItem &child : branch.second)
            top->addChild(child);
    }
    endResetModel();
}

QModelIndex OrvTreeModel::appendRow(const OrvDataStorageItem &item, const QModelIndex &parent)
{
    Node *parentNode = parent.isValid() ? nodeFor(parent) : m_root.get();
    if (!parentNode)
        return QModelIndex();
    const int row = parentNode->count();
    beginInsertRows(parent, row, row);
    parentNode->addChild(item);
    endInsertRows();
    return createIndex(row, 0, parentNode);
}

bool OrvTreeModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Node *parentNode = parent.isValid() ? nodeFor(parent) : m_root.get();
    if (!parentNode || row < 0 || count <= 0 || row + count > parentNode->count())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    auto first = parentNode->children.begin() + row;
    parentNode->children.erase(first, first + count);
    endRemoveRows();
    return true;
}

bool OrvTreeModel::swapRows(int first, int second, const QModelIndex &parent)
{
    Node *parentNode = parent.isValid() ? nodeFor(parent) : m_root.get();
    if (!parentNode || first == second || first < 0 || second < 0 || first >= parentNode->count()
        || second >= parentNode->count())
        return false;
    const QModelIndex parentIndex = parent.isValid() ? parent.sibling(parent.row(), 0) : QModelIndex();
    QList<QPersistentModelIndex> parents;
    if (parentIndex.isValid())
        parents << QPersistentModelIndex(parentIndex);
    Q_EMIT layoutAboutToBeChanged(parents);
    std::swap(parentNode->children[size_t(first)], parentNode->children[size_t(second)]);
    // Children keep their indexes (they point at their parent's node); only
    // the two rows themselves change places.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList from;
    QModelIndexList to;
    for (const QModelIndex &index : before) {
        if (index.internalPointer() != parentNode || (index.row() != first && index.row() != second))
            continue;
        from << index;
        to << createIndex(index.row() == first ? second : first, index.column(), parentNode);
    }
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged(parents);
    return true;
}

#include "moc_orvtreemodel.cpp"
