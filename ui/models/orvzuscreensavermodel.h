#ifndef ORVZUSCREENSAVERMODEL_H
#define ORVZUSCREENSAVERMODEL_H

#include <QtCore/QAbstractListModel>

#include <memory>

namespace Zu {
class PromoMixerAccess;
class VodBannerAccess;
} // namespace Zu

class OrvZuScreenSaverModelPrivate;

// The screen saver's grid of recommendations, one row per cell, row by row.
// The centre cell shows what runs now on the last channel; the cells given
// to insertBanner() show the current banner of their promotion place; the
// others take turns between the programmes running now on the guide's
// channels and the movies of the recommendations mixer.
//
// While active the model moves the content on every rotation period: the
// minimum until the user has been idle for the deceleration threshold, then
// growing in a straight line to the maximum over the deceleration interval.
// Idle time is read from the uptime clock (OrvUptimeClock), so a test steps
// it. Settings out of range are clamped: periods at least 1 s, the maximum
// never below the minimum, intervals never negative.
//
// Roles: Qt::DisplayRole the title, 1 the picture URL, 34 the logo URL of
// the content's channel, 590 the action string ("playChannel?id=<id>" or
// "linkTo?..."; none for an empty cell). GUI thread only.
class OrvZuScreenSaverModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        PictureRole = 1,
        ChannelLogoRole = 34,
        ActionRole = 590
    };
    enum CellKind {
        EmptyCell = 0,
        ProgramCell = 1,
        MovieCell = 2,
        BannerCell = 3
    };

    // The mixer is not owned and may be null (no movies).
    explicit OrvZuScreenSaverModel(Zu::PromoMixerAccess *mixer, QObject *parent = nullptr);
    ~OrvZuScreenSaverModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setVisualRowCount(int rows);
    void setVisualColumnCount(int columns);
    int visualRowCount() const;
    int visualColumnCount() const;
    // Cells outside the grid and the centre cell are refused.
    void insertBanner(int row, int column, const QString &interfaceId);
    // Where the banner cells take their banners; not owned, may be null.
    void setBannerSource(const Zu::VodBannerAccess *source);

    void setProgramImagePrefix(const QString &prefix);
    void setMovieImagePrefix(const QString &prefix);
    void setBannerImagePrefix(const QString &prefix);
    void setChannelLogoPrefix(const QString &prefix);

    void setRotationMinPeriod(int msecs);
    void setRotationMaxPeriod(int msecs);
    void setIdleIntervalToDecelerate(int secs);
    void setDecelerationInterval(int secs);
    int rotationMinPeriod() const;
    int rotationMaxPeriod() const;
    int idleIntervalToDecelerate() const;
    int decelerationInterval() const;
    // The period for the idle time now, in milliseconds.
    int rotationPeriod() const;
    // The period the pending turn was given; 0 when none is pending.
    int scheduledRotationPeriod() const;

    // Fill the cells and start the rotation from the minimum period; stop it.
    void activate();
    void deactivate();
    bool isActive() const;
    // Banner cells keep their banner until the next activate().
    void stopBanners();
    void resetIdleTime();

    CellKind cellKind(int row) const;
    QModelIndex currentProgramIndex() const;

public Q_SLOTS:
    // Moves every cell but the centre on to its next content and starts the
    // next period.
    void rotate();

private:
    std::unique_ptr<OrvZuScreenSaverModelPrivate> d;
};

#endif // ORVZUSCREENSAVERMODEL_H
