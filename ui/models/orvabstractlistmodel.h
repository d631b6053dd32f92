#ifndef ORVABSTRACTLISTMODEL_H
#define ORVABSTRACTLISTMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QVariant>

#include <memory>

class OrvAbstractListModelPrivate;

// A list model that keeps its views' persistent indexes on row keys across a
// change. A subclass records the key of every row before it edits its data
// and after (beginUpdateData), then calls endUpdateData, which resets the
// model on a first fill and otherwise moves each persistent index to the row
// now holding its key, or invalidates it when the key is gone.
class OrvAbstractListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit OrvAbstractListModel(QObject *parent = nullptr);
    ~OrvAbstractListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override = 0;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override = 0;

    // Replaces both key lists: the rows' keys before the change and after it.
    void beginUpdateData(const QList<QVariant> &oldKeys, const QList<QVariant> &newKeys);
    // Announces the change that already happened and clears both key lists.
    virtual void endUpdateData();

protected:
    QList<QVariant> &oldKeys();
    QList<QVariant> &newKeys();
    void updatePersistentIndexes();

private:
    std::unique_ptr<OrvAbstractListModelPrivate> d;
};

#endif // ORVABSTRACTLISTMODEL_H
