#ifndef ORVSTRINGLISTMODEL_H
#define ORVSTRINGLISTMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QStringList>

// A list of strings, one row each: role 0 the string.
class OrvStringListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit OrvStringListModel(QObject *parent = nullptr);
    ~OrvStringListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QStringList stringList() const;
    void setStringList(const QStringList &strings);

private:
    QStringList m_strings;
};

#endif // ORVSTRINGLISTMODEL_H
