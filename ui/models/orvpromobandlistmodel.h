#ifndef ORVPROMOBANDLISTMODEL_H
#define ORVPROMOBANDLISTMODEL_H

#include "models/promobandmodel.h"

#include <memory>

namespace Zu {
class PromoMixerAccess;
class VodBannerAccess;
} // namespace Zu

class OrvPromoBandListModelPrivate;

// The promo band: the recommendations mixer's movies, with the banners of
// the places given to insertBanner() at their rows (a place without a
// banner takes no row). While active the model runs the mixer's rotation
// (its timers run on application time; it runs while any band over the same
// mixer is active) and rebuilds on every change of the mix, reading the
// places' banners again then; a reset says so.
//
// Roles: Qt::DisplayRole the banner's or movie's name, 33 the full address
// of its picture (movies: the movie image prefix and the record's large
// poster; banners: the banner image prefix and the banner's picture), 590
// the action string that opens it (movies "linkTo?movieId=<id>&linkSource=
// <interface id>"; banners their link, none when they link nowhere).
// GUI thread only.
class OrvPromoBandListModel : public Zu::PromoBandModel
{
    Q_OBJECT
public:
    static constexpr int PictureRole = 33;

    // The mixer is not owned and may be null (no movies); it must outlive
    // the model.
    explicit OrvPromoBandListModel(Zu::PromoMixerAccess *mixer, QObject *parent = nullptr);
    ~OrvPromoBandListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setInterfaceId(int id) override;
    int interfaceId() const;
    void setMovieImagePrefix(const QString &prefix) override;
    void setBannerImagePrefix(const QString &prefix);
    // A row below 0 counts as 0; one past the movies goes last. A later
    // banner at the same row goes before the earlier one.
    void insertBanner(int row, const QString &place) override;
    // Where the places take their banners; not owned, may be null (no
    // banners).
    void setBannerSource(const Zu::VodBannerAccess *source);
    void activate() override;
    void deactivate() override;
    bool isActive() const;

public Q_SLOTS:
    void skipRotationOnShowAndRestartPeriodic() override;
    // Reads the mix and the banners again (a reset).
    void refresh();

private:
    std::unique_ptr<OrvPromoBandListModelPrivate> d;
};

#endif // ORVPROMOBANDLISTMODEL_H
