#ifndef VODMODEL_H
#define VODMODEL_H

#include "models/orvvodlistmodel.h"
#include "platform/typed/orvsdpbanner.h"

#include <QtCore/QPointer>
#include <QtCore/QSize>

namespace Zu {

class VodRowsSource;

// The rows of the VOD screens' movie lists: OrvVodListModel's rows with
// the screens' texts (rent and status lines, formatted name, actors and
// director, the share played, the "n of m" counter, the watch-queue mark)
// and, once banners are on, the promotion banner of the shown category as
// a fixed row 0 named "BANNER". The banner comes from Zu::VodBannerAccess for the place
// "<prefix><category external id>".
//
// While deactivated, reloads the source asks for wait for the next
// activate(); a model never activated follows its source at once.
//
// A screen's rows source (Zu::VodRowsSource), once set, picks the rows
// instead of the model's own filter: the model then stops following the
// VOD module's updates and deltas, resets on the source's rowsReloaded()
// and requeries keeping its rows on rowsUpdated(). Setting one source
// replaces any other; none is owned, and a destroyed one lists nothing.
class VodModel : public OrvVodListModel
{
    Q_OBJECT
public:
    static constexpr int RentExpirationRole = 83;
    static constexpr int StatusRole = 84;
    static constexpr int FormattedNameRole = 85;
    static constexpr int ActorsRole = 86;
    static constexpr int DirectorRole = 87;
    static constexpr int PlayedShareRole = 88;
    static constexpr int BannerRole = 89;
    // The movie is on the watch queue; written, puts it there or takes it
    // off through the VOD catalogue and announces dataFieldChanged().
    static constexpr int WillWatchRole = 90;
    // The cover's folder picture, counter and marks.
    static constexpr int SerialOrBundleRole = 92;
    static constexpr int ChildCountRole = 93;
    static constexpr int MarkRole = 94;
    static constexpr int NewEpisodesMarkRole = 95;
    static constexpr int CounterRole = 96;
    static constexpr int LinkRole = 590;

    explicit VodModel(QObject *parent = nullptr);
    ~VodModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Shows the category of the external id and its banner.
    void setCategoryExternalId(const QString &externalId);
    QString categoryExternalId() const;
    void enableBanners();
    bool bannersEnabled() const;
    void setBannerInterfaceIdPrefix(const QString &prefix);
    QString bannerInterfaceIdPrefix() const;
    // The banner row's size hint (role 13).
    void setTopBannerSize(const QSize &size);
    QSize topBannerSize() const;
    bool isBannerRow(const QModelIndex &index) const;
    OrvSdpBanner banner() const;

    // The catalogue's categories; while a movie folder is open on screen
    // the rows are that folder's movies.
    void setSourceModel(Zu::VodRowsSource *source);
    // The purchased categories; while the model lists a serial's seasons
    // (filter type 3) its own filter picks the rows.
    void setPurchasedSourceModel(Zu::VodRowsSource *source);
    // The roulette's candidates.
    void setMovieRoulette(Zu::VodRowsSource *roulette);
    Zu::VodRowsSource *rowsSource() const;

public Q_SLOTS:
    void updateData() override;

protected:
    QList<OrvDataStorageItem> requeryItems() override;
    QList<OrvDataStorageItem> movies() const override;
    void connectToDataSource() override;
    void onActivate() override;
    void onDeactivate() override;

private:
    enum class RowsKind { None, Categories, Purchased, Roulette };
    void setRowsSource(Zu::VodRowsSource *source, RowsKind kind);
    void stopFollowingModuleUpdates();
    void onRowsUpdated();
    // Takes the banner of the current place; true when the row changed.
    bool refreshBanner();
    QVariant bannerData(const QModelIndex &index, int role) const;
    QVariant rentExpirationText(const QModelIndex &index, const OrvDataStorageItem &item) const;
    QVariant statusText(const QModelIndex &index, const OrvDataStorageItem &item) const;
    QVariant playedShare(const OrvDataStorageItem &item) const;
    QVariant counterText(const QModelIndex &index) const;
    QVariant markPicture(const OrvDataStorageItem &item) const;
    // The rows are the movies of the catalogue's opened folder.
    bool listsOpenedFolder() const;

    QString m_categoryExternalId;
    QString m_bannerPrefix;
    QSize m_topBannerSize;
    OrvSdpBanner m_banner;
    bool m_bannersEnabled = false;
    bool m_following = true;
    QPointer<Zu::VodRowsSource> m_rows;
    RowsKind m_rowsKind = RowsKind::None;
};

} // namespace Zu

#endif // VODMODEL_H
