#ifndef ORVSDPKARAOKEGENRES_H
#define ORVSDPKARAOKEGENRES_H

#include "infrastructure/helpers/veskdatacursor.h"
#include "platform/typed/orvkaraokecatalogue.h"

#include <QtCore/QObject>

#include <memory>

namespace Sdp {
class PlatformClient;
}

namespace Orv {

class KaraokeGenre;
class SdpKaraokeGenresPrivate;

// True when the first genre's sort order is smaller.
bool compareBySortOrder(const KaraokeGenre *a, const KaraokeGenre *b);

// The karaoke genres with the number of their songs in the account's
// karaoke packages. A reload passes through: emptied (all-songs count -1),
// genres loaded with counters 0 (none listed), counters applied; changed()
// follows each step. GUI thread only.
class SdpKaraokeGenres : public QObject, public KaraokeGenreList
{
    Q_OBJECT
public:
    // client: not owned, must outlive the genres.
    explicit SdpKaraokeGenres(Sdp::PlatformClient *client, QObject *parent = nullptr);
    ~SdpKaraokeGenres() override;

    // The genre list, then the counters, queued on the loader in that order.
    void reload(const QVector<int> &packageIds, vesk::DataLoader *loader) override;
    bool containsGenre(int genreId) const override;

    // The genres with 1 or more songs, in storage order (by sort order).
    vesk::DataCursor allGenres() const;
    // Null for a row not below the number of genres.
    KaraokeGenre *genreAt(int row) const;
    int genresCount() const;
    // -1 until the counters arrived or when they do not give it.
    int allSongsCount() const;

Q_SIGNALS:
    void changed();

private:
    friend class SdpKaraokeGenresPrivate;
    std::unique_ptr<SdpKaraokeGenresPrivate> d;
};

} // namespace Orv

#endif // ORVSDPKARAOKEGENRES_H
