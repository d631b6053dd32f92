#ifndef ORVWIFILISTMODEL_H
#define ORVWIFILISTMODEL_H

#include "models/orvdatastorageitemmodel.h"

// The Wi-Fi networks of the network settings: one row per access point (an
// SSID shows once) and a last row opening the entry of a hidden network.
// Rows follow their SSID across rescans. Edits change the records in place,
// which the network controller shares.
class OrvWifiListModel : public OrvDataStorageItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)
    Q_PROPERTY(QString signalImagePath READ signalImagePath WRITE setSignalImagePath)
public:
    explicit OrvWifiListModel(QObject *parent = nullptr);
    ~OrvWifiListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setItems(const QList<OrvDataStorageItem> &items);
    void insertRow(int row, const OrvDataStorageItem &item);
    using OrvDataStorageItemModel::insertRows;
    bool insertRows(int row, const QList<OrvDataStorageItem> &items);
    void setActiveItem(int row);
    QModelIndex checkedIndex() const;
    OrvDataStorageItem itemFromIndex(const QModelIndex &index) const;

    QString iconPath() const;
    void setIconPath(const QString &path);
    QString signalImagePath() const;
    void setSignalImagePath(const QString &path);

    // The strength step (0 to 4 for levels up to 100) in the signal image path.
    QString imageForSignal(int level) const;
    // The radio icon: "on"/"off" for the active row, "empty_on"/"empty_off" otherwise.
    QString iconForItem(const OrvDataStorageItem &item, bool offSet) const;

protected:
    void customEvent(QEvent *event) override;

private:
    void emitAllDataChanged();

    QList<OrvDataStorageItem> m_items;
    QString m_iconPath;
    QString m_signalImagePath;
};

#endif // ORVWIFILISTMODEL_H
