#ifndef VESKLAZYCURSORMODEL_H
#define VESKLAZYCURSORMODEL_H

#include "infrastructure/helpers/veskdatacursor.h"

#include <QtCore/QAbstractListModel>

namespace vesk {

class LazyCursorModel;

// The listener a model installs on its cursor.
class ModelCursorListener : public DataCursorListener
{
public:
    explicit ModelCursorListener(LazyCursorModel *model) : m_model(model) { }
    void onInvalidate() override;

private:
    LazyCursorModel *m_model;
};

// A list model showing one cursor of an owner's array. It asks its subclass
// for a fresh cursor only when it needs one: when it is active and its
// cursor is invalidated, or when it is activated with a stale cursor. Every
// change of its rows is announced to its views as a model reset.
class LazyCursorModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit LazyCursorModel(QObject *parent = nullptr);
    ~LazyCursorModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    // The owner's array position that the model row shows; -1 for an
    // invalid index or one outside the rows.
    int storageIndex(const QModelIndex &index) const;
    bool contains(int storageRow) const;

    void activate();
    void deactivate();
    bool isActive() const;

    void reload();
    void reloadIfDirty();
    void reloadIfActive();

    // The cursor that the model shows.
    const DataCursor &cursor() const { return m_cursor; }

    // A fresh cursor, normally one the owner has just opened and filled.
    virtual DataCursor requeryCursor() const = 0;

public Q_SLOTS:
    void invalidate();

Q_SIGNALS:
    // Declared for the program's item views, which connect to it on every
    // model they show; these models never emit it.
    void dataFieldChanged(const QModelIndex &index, int role);

private:
    friend class ModelCursorListener;
    void onCursorInvalidated();

    bool m_active = false;
    DataCursor m_cursor;
    ModelCursorListener m_listener;
};

} // namespace vesk

#endif // VESKLAZYCURSORMODEL_H
