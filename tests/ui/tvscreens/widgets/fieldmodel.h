#ifndef FIELDMODEL_H
#define FIELDMODEL_H

// A plain item model that announces single field changes as the program's
// list models do, and tells how many receivers listen to them.

#include <QtGui/QStandardItemModel>

class FieldModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit FieldModel(int rows = 0, QObject *parent = nullptr) : QStandardItemModel(parent)
    {
        for (int row = 0; row < rows; ++row)
            appendRow(new QStandardItem(QStringLiteral("Программа %1").arg(row)));
    }

    int fieldReceivers() const { return receivers(SIGNAL(dataFieldChanged(QModelIndex,int))); }

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);
};

#endif // FIELDMODEL_H
