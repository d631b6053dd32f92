#ifndef ORVMODELITERATOR_H
#define ORVMODELITERATOR_H

#include <QtCore/QModelIndex>

class QAbstractItemModel;

// Walks the rows of a model in display order: the rows under the root only
// (FlatMode), or depth-first through the whole subtree under the root
// (TreeMode). A value created for one walk.
class OrvModelIterator
{
public:
    enum Mode {
        FlatMode = 0,
        TreeMode = 1
    };

    explicit OrvModelIterator(QAbstractItemModel *model);
    OrvModelIterator(QAbstractItemModel *model, const QModelIndex &root, int column);

    void toFront();
    bool hasNext() const;
    QModelIndex next();
    // The given index is the next one returned.
    void setCurrentIndex(const QModelIndex &index);

    int modelColumn() const { return iteratorColumn; }
    void setModelColumn(int column);
    QModelIndex rootIndex() const { return iteratorRoot; }
    void setRootIndex(const QModelIndex &root);
    Mode mode() const { return iteratorMode; }
    void setMode(Mode mode) { iteratorMode = mode; }

private:
    QModelIndex nextTreeIndex(const QModelIndex &index) const;

    QAbstractItemModel *iteratorModel = nullptr;
    QModelIndex iteratorRoot;
    QModelIndex nextIndex;
    int iteratorColumn = 0;
    Mode iteratorMode = FlatMode;
};

#endif // ORVMODELITERATOR_H
