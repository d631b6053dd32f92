#include "models/orvstringlistmodel.h"

OrvStringListModel::OrvStringListModel(QObject *parent) : QAbstractListModel(parent)
{ }

OrvStringListModel::~OrvStringListModel() = default;

int OrvStringListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_strings.size());
}

QVariant OrvStringListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return m_strings.at(index.row());
}

QStringList OrvStringListModel::stringList() const
{
    return m_strings;
}

void OrvStringListModel::setStringList(const QStringList &strings)
{
    beginResetModel();
    m_strings = strings;
    endResetModel();
}

#include "moc_orvstringlistmodel.cpp"
