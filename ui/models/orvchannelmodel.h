#ifndef ORVCHANNELMODEL_H
#define ORVCHANNELMODEL_H

#include "models/orvzubasechannelmodel.h"

#include "livetv/orvsdpbtvmoduleevent.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class OrvBtvModelSource;
class OrvProgramListModel;

// The live-TV window's channel tree over the broadcast-TV source: the
// translated "FAVOURITE_CHANNELS" branch holds the current profile's
// favourites in the profile's order, the translated "OTHER_CHANNELS" branch
// every channel (so a favourite is a row of both). Rebuilt, as a reset, when
// the source's channels or favourites change, except for the favourite
// changes the tree stored itself. Channel rows answer the channel roles
// 10000-10014 of the channel lists; roles 0, 1, 33 and 36 are those of the
// channel's current programme (name, picture, start, progress). Records without a channel id are left out,
// and a channel listed twice appears once per branch.
class OrvChannelModel : public OrvZuBaseChannelModel
{
    Q_OBJECT
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
public:
    explicit OrvChannelModel(QObject *parent = nullptr);
    ~OrvChannelModel() override;

    void setImagePath(const QString &path);
    QString imagePath() const;

    // The id of the channel with that number (role 10014): the first
    // subscribed one, else the first one; -1 when none.
    int channelIdByNumber(int number) const;

public Q_SLOTS:
    // Stores the favourites branch's order in the current profile when it
    // differs from the stored one; true when it was written.
    bool submit() override;
    void rebuild();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool storeFavourite(const OrvDataStorageItem &channel) override;
    bool dropFavourite(const OrvDataStorageItem &channel) override;
    QVariant channelData(const OrvDataStorageItem &channel, int role) const override;

private Q_SLOTS:
    void onChangeEvent(OrvSDPBTVModuleEvent event);

private:
    bool setFavourite(const OrvDataStorageItem &channel, bool favourite);

    QPointer<OrvBtvModelSource> m_source;
    OrvProgramListModel *m_programs;
    QString m_imagePath;
    // The favourites' order as the profile holds it.
    QList<int> m_storedOrder;
    // Set while the tree stores a favourite: the source's echo is not a
    // change from elsewhere.
    bool m_storing = false;
};

#endif // ORVCHANNELMODEL_H
