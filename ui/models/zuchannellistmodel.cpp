#include "models/zuchannellistmodel.h"

#include "app/core/playermanageraccess.h"

namespace Zu {

const char ChannelListModel::NowPlayingPicture[] = ":/style/pix/epginfo/now_playing.png";

ChannelListModel::ChannelListModel(QObject *parent) : OrvChannelListModel(parent) { }

ChannelListModel::~ChannelListModel() = default;

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    if (role != 10019)
        return OrvChannelListModel::data(index, role);
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player || !player->isBtvOrPauseLive() || player->lastChannelId() <= 0)
        return QVariant();
    const QVariant id = OrvChannelListModel::data(index, 10005);
    if (!id.isValid() || id.toInt() != player->lastChannelId())
        return QVariant();
    return QString::fromLatin1(NowPlayingPicture);
}

} // namespace Zu

#include "moc_zuchannellistmodel.cpp"
