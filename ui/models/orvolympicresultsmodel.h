#ifndef ORV_OLYMPICRESULTSMODEL_H
#define ORV_OLYMPICRESULTSMODEL_H

#include <QtCore/QAbstractListModel>

#include <memory>

namespace vesk {
class DataLoader;
}

namespace Orv {

class OlympicResultsModelPrivate;

// The medal standings, loaded from an address through a data loader. The
// answer is XML, one "country" element per row in the order shown:
//
//   <results>
//     <country><name>Norway</name><flag>http://host/no.png</flag>
//       <place>1</place><gold>16</gold><silver>8</silver><bronze>13</bronze>
//       <total>37</total></country>
//   </results>
//
// Roles: 0 the country name, 1 the flag address, 2 the place, 3 gold,
// 4 silver, 5 bronze, 6 the total (integers; 0 when missing or not a
// number). A failed or unreadable answer keeps the rows shown before.
//
// reloadIfNeeded() reloads when the interval has passed since the last
// load (application time); a reload is made only with an address and
// while no load runs. Periodic reloading runs only with an interval of a
// minute or more.
class OlympicResultsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        FlagRole = 1,
        PlaceRole = 2,
        GoldRole = 3,
        SilverRole = 4,
        BronzeRole = 5,
        TotalRole = 6
    };

    // The loader is not owned and must outlive the model.
    explicit OlympicResultsModel(vesk::DataLoader *loader, QObject *parent = nullptr);
    ~OlympicResultsModel() override;

    QString url() const;
    void setUrl(const QString &url);
    int reloadInterval() const;
    // Milliseconds.
    void setReloadInterval(int milliseconds);
    void setAutoReloadEnabled(bool enabled);
    bool isAutoReloadActive() const;
    bool isLoading() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void reloadIfNeeded();
    void reload();

Q_SIGNALS:
    void loadingFinished(bool ok);

private:
    std::unique_ptr<OlympicResultsModelPrivate> d;
};

} // namespace Orv

#endif // ORV_OLYMPICRESULTSMODEL_H
