#include "vodscreens/moodlistmodel.h"

#include "platform/typed/sdpvodmood.h"
#include "vod/sdproulettemoods.h"

namespace Zu {

MoodListModel::MoodListModel(Sdp::Vod::RouletteMoods *moods, QObject *parent)
    : QAbstractListModel(parent)
    , m_moods(moods)
{
    if (moods)
        connect(moods, &Sdp::Vod::RouletteMoods::loaded, this, [this] {
            beginResetModel();
            endResetModel();
        });
}

MoodListModel::~MoodListModel() = default;

int MoodListModel::moodsCount() const
{
    return m_moods ? m_moods->moodsCount() : 0;
}

int MoodListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : moodsCount() + 1;
}

QVariant MoodListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != Qt::DisplayRole)
        return QVariant();
    if (isSerialItem(index))
        return tr("SERIALS");
    const Sdp::Vod::Mood *mood = itemFromIndex(index);
    return mood ? QVariant(mood->name) : QVariant();
}

bool MoodListModel::reloadIfOutdated()
{
    if (!m_moods || !m_moods->isOutdated())
        return false;
    // The moods empty themselves at once.
    beginResetModel();
    m_moods->reloadMoods();
    endResetModel();
    return true;
}

bool MoodListModel::isSerialItem(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() == moodsCount();
}

Sdp::Vod::Mood *MoodListModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= moodsCount())
        return nullptr;
    return m_moods->moodAt(index.row());
}

} // namespace Zu

#include "moc_moodlistmodel.cpp"
