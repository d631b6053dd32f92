#ifndef ZU_MOODLISTMODEL_H
#define ZU_MOODLISTMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>

namespace Sdp {
namespace Vod {
class Mood;
class RouletteMoods;
} // namespace Vod
} // namespace Sdp

namespace Zu {

// The roulette's moods, one row each (display role the mood's name), and
// after them one row for serial episodes. Follows the moods' loads.
class MoodListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Not owned; null lists the serial row alone.
    explicit MoodListModel(Sdp::Vod::RouletteMoods *moods, QObject *parent = nullptr);
    ~MoodListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Reloads the moods when they are outdated (the rows reset); false
    // when they were current.
    bool reloadIfOutdated();

    // The row after the moods.
    bool isSerialItem(const QModelIndex &index) const;
    // The mood of a row above the serial row, else null.
    Sdp::Vod::Mood *itemFromIndex(const QModelIndex &index) const;

private:
    int moodsCount() const;

    QPointer<Sdp::Vod::RouletteMoods> m_moods;
};

} // namespace Zu

#endif // ZU_MOODLISTMODEL_H
