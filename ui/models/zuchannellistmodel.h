#ifndef ZUCHANNELLISTMODEL_H
#define ZUCHANNELLISTMODEL_H

#include "models/orvchannellistmodel.h"

namespace Zu {

// The live-TV screens' channel list: OrvChannelListModel, and role 10019
// marks the channel that plays now (live or paused live) with the
// now-playing picture. Without a player manager no row is marked.
class ChannelListModel : public OrvChannelListModel
{
    Q_OBJECT
public:
    static const char NowPlayingPicture[];

    explicit ChannelListModel(QObject *parent = nullptr);
    ~ChannelListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    // Another channel plays: every row's mark is read again.
    void refreshNowPlaying();
};

} // namespace Zu

#endif // ZUCHANNELLISTMODEL_H
