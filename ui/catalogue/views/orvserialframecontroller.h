#ifndef ORVSERIALFRAMECONTROLLER_H
#define ORVSERIALFRAMECONTROLLER_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvSerialFrameControllerPrivate;
class OrvVodListModel;
class OrvZuContentFrame;
class OrvZuHeaderWidget;

namespace Sdp {
class Season;
}

// Browses serials on three levels (0 the serials, 1 the seasons of one
// serial, 2 the episodes of one season) over content frames the screen
// hands in. It owns the two models the frames show: the serials model lists
// the serials and, once one is opened, its seasons; the episodes model the
// episodes of the opened season. A small state machine moves between the
// levels on the remote's keys; the names opened are kept as a path in the
// header's sub-header, and activateFrame() says which frame the screen
// should make active.
//
// The frames and the header belong to the screen; the controller only
// filters the frames' keys and sets the header's sub-header. The header must
// be set before the controller is used. GUI thread only.
class OrvSerialFrameController : public QObject
{
    Q_OBJECT
public:
    explicit OrvSerialFrameController(QObject *parent = nullptr);
    ~OrvSerialFrameController() override;

    OrvVodListModel *serialModel() const;
    OrvVodListModel *episodeModel() const;
    OrvZuContentFrame *lastActiveFrame() const;

    void setHeaderWidget(OrvZuHeaderWidget *header);
    void enableBannerInSerials();
    void setSerialFilterType(int type);
    // The search frame stands in for the serial frame.
    void setSearchEnabled(bool enabled);
    // The seasons of one serial as the top: no way back to the serials.
    void setSeasonLevelAsTopEnabled(bool enabled);

    // The controller stops filtering the replaced frame's keys (unless it
    // still holds it in another place) and filters the new one's.
    void setSerialFrame(OrvZuContentFrame *frame);
    void setSeasonFrame(OrvZuContentFrame *frame);
    void setEpisodeFrame(OrvZuContentFrame *frame);
    void setSearchFrame(OrvZuContentFrame *frame);
    // One frame for serials and seasons.
    void setSerialSeasonFrame(OrvZuContentFrame *frame);

    // The translated name of the level: empty for the serials.
    QString header() const;

    void activate();
    void deactivate();
    void setActive(bool active);
    void resetToSerialLevelAndActivate();

    // Each returns the opened row's index in its model (a serial's as it
    // was before its seasons replaced the rows). Invalid when the row is not
    // there: the serials show then, or the serial's seasons when only the
    // season is missing.
    QModelIndex openSerial(OrvId serialId);
    QModelIndex openSeason(const Sdp::Season &season);
    QModelIndex openEpisode(OrvId episodeId);

    // The serials listed (all when empty); unchanged lists reload nothing.
    void setSerialIds(const QList<int> &ids);
    // As setSerialIds, keeping the views' rows on their ids.
    void setSerialIdsAndCorrentPersistentIndexes(const QList<int> &ids);
    void clearSerialIds();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Return on the current serial row: the banner's link, or the serial's
    // seasons. True when the key was taken.
    bool onKeyPress(int key);

public Q_SLOTS:
    void processControllerOutput(int output);
    void processControllerStateEntered(int state);

Q_SIGNALS:
    void levelChanged();
    void activateFrame(OrvZuContentFrame *frame);

private:
    std::unique_ptr<OrvSerialFrameControllerPrivate> d;
    friend class OrvSerialFrameControllerPrivate;
};

#endif // ORVSERIALFRAMECONTROLLER_H
