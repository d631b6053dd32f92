#ifndef ORVZUFILEQUOTAMODEL_H
#define ORVZUFILEQUOTAMODEL_H

#include <QtCore/QAbstractListModel>

// One row: the account's network-recording quota and the internal disk.
// Roles: 32 the recording quota as size text, 33 its used part, 36 the
// disk text ("\nHDD_QUOTA:\n%1 OF %2", used and total size). refresh()
// reads the program's account and disk; setQuota() takes values as given.
class OrvZuFileQuotaModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Sizes in bytes.
    struct Quota
    {
        qint64 recordingTotal = 0;
        qint64 recordingUsed = 0;
        qint64 diskUsed = 0;
        qint64 diskTotal = 0;
    };

    explicit OrvZuFileQuotaModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    Quota quota() const { return m_quota; }
    // Neither quota reported: the row's texts are all empty.
    bool isEmpty() const { return m_quota.recordingTotal <= 0 && m_quota.diskTotal <= 0; }
    void setQuota(const Quota &quota);
    // From the platform client's account and the internal disk; a missing
    // client or disk counts as 0.
    void refresh();

    // "1.5 GB" in the interface's locale.
    static QString sizeText(qint64 bytes);

private:
    Quota m_quota;
};

#endif // ORVZUFILEQUOTAMODEL_H
