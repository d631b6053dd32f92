#include "infrastructure/helpers/vesklazycursormodel.h"

#include "core/orvlogmessage.h"

namespace vesk {

void ModelCursorListener::onInvalidate()
{
    m_model->onCursorInvalidated();
}

LazyCursorModel::LazyCursorModel(QObject *parent) : QAbstractListModel(parent), m_listener(this)
{ }

LazyCursorModel::~LazyCursorModel()
{
    // The owner's list outlives the model: leave no listener behind.
    m_cursor.release();
}

int LazyCursorModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_cursor.size();
}

int LazyCursorModel::storageIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_cursor.size())
        return -1;
    return m_cursor.rows().at(index.row());
}

bool LazyCursorModel::contains(int storageRow) const
{
    return m_cursor.rows().contains(storageRow);
}

void LazyCursorModel::activate()
{
    m_active = true;
    reloadIfDirty();
}

void LazyCursorModel::deactivate()
{
    m_active = false;
}

bool LazyCursorModel::isActive() const
{
    return m_active;
}

void LazyCursorModel::reload()
{
    beginResetModel();
    m_cursor.release();
    m_cursor = requeryCursor();
    m_cursor.setListener(&m_listener);
    endResetModel();
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "LAZY_CURSOR_MODEL:"
                                              << "Requeried cursor (tag:" << m_cursor.tag() << ", size =" << m_cursor.size()
                                              << ") and model" << static_cast<const QObject *>(this) << "reloaded";
}

void LazyCursorModel::reloadIfDirty()
{
    if (m_cursor.isDirty())
        reload();
}

void LazyCursorModel::reloadIfActive()
{
    if (m_active)
        reload();
}

void LazyCursorModel::invalidate()
{
    if (m_active) {
        reload();
        return;
    }
    beginResetModel();
    m_cursor.invalidate();
    endResetModel();
}

void LazyCursorModel::onCursorInvalidated()
{
    if (m_active) {
        reload();
        return;
    }
    // The owner has already emptied the rows; views must not keep reading
    // the old ones.
    beginResetModel();
    endResetModel();
}

} // namespace vesk

#include "moc_vesklazycursormodel.cpp"
