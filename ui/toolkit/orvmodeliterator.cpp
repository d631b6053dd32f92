#include "toolkit/orvmodeliterator.h"

#include <QtCore/QAbstractItemModel>

OrvModelIterator::OrvModelIterator(QAbstractItemModel *model) : iteratorModel(model)
{
    toFront();
}

OrvModelIterator::OrvModelIterator(QAbstractItemModel *model, const QModelIndex &root, int column)
    : iteratorModel(model)
    , iteratorRoot(root)
    , iteratorColumn(column)
{
    toFront();
}

void OrvModelIterator::toFront()
{
    nextIndex = iteratorModel ? iteratorModel->index(0, iteratorColumn, iteratorRoot) : QModelIndex();
}

bool OrvModelIterator::hasNext() const
{
    return iteratorModel && nextIndex.row() >= 0 && nextIndex.column() >= 0;
}

QModelIndex OrvModelIterator::next()
{
    const QModelIndex current = nextIndex;
    if (iteratorMode == TreeMode)
        nextIndex = nextTreeIndex(current);
    else
        nextIndex = current.isValid() ? current.sibling(current.row() + 1, iteratorColumn) : QModelIndex();
    return current;
}

void OrvModelIterator::setCurrentIndex(const QModelIndex &index)
{
    nextIndex = index;
}

void OrvModelIterator::setModelColumn(int column)
{
    iteratorColumn = column;
    toFront();
}

void OrvModelIterator::setRootIndex(const QModelIndex &root)
{
    iteratorRoot = root;
    toFront();
}

// Depth-first: the first child, else the next sibling of the nearest
// ancestor below the root that has one. Never leaves the root's subtree.
QModelIndex OrvModelIterator::nextTreeIndex(const QModelIndex &index) const
{
    if (!iteratorModel || index.row() < 0 || index.column() < 0)
        return QModelIndex();
    if (iteratorModel->rowCount(index) > 0)
        return iteratorModel->index(0, iteratorColumn, index);
    QModelIndex current = index;
    while (current.isValid() && current != iteratorRoot) {
        const QModelIndex parent = current.parent();
        if (current.row() + 1 < iteratorModel->rowCount(parent))
            return iteratorModel->index(current.row() + 1, iteratorColumn, parent);
        current = parent;
    }
    return QModelIndex();
}
