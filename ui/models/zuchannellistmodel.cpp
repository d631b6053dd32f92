#include "models/zuchannellistmodel.h"

#include "app/core/playermanageraccess.h"

namespace Zu {

namespace {
const int NowPlayingRole = 10019;
} // namespace

const char ChannelListModel::NowPlayingPicture[] = ":/style/pix/epginfo/now_playing.png";

ChannelListModel::ChannelListModel(QObject *parent) : OrvChannelListModel(parent) { }

ChannelListModel::~ChannelListModel() = default;

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    if (role != NowPlayingRole)
        return OrvChannelListModel::data(index, role);
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player || !player->isBtvOrPauseLive() || player->lastChannelId() <= 0)
        return QVariant();
    const QVariant id = OrvChannelListModel::data(index, 10005);
    if (!id.isValid() || id.toInt() != player->lastChannelId())
        return QVariant();
    return QString::fromLatin1(NowPlayingPicture);
}

void ChannelListModel::refreshNowPlaying()
{
    const int rows = rowCount();
    if (rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, 0), {NowPlayingRole});
}

} // namespace Zu

#include "moc_zuchannellistmodel.cpp"
