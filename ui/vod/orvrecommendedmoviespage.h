#ifndef ORVRECOMMENDEDMOVIESPAGE_H
#define ORVRECOMMENDEDMOVIESPAGE_H

#include "vod/orvcircularlistpager.h"

namespace Orv {

class MovieRecommendationsMixer;

// A fixed-size page over the mixer, for a view that shows more or fewer
// movies than one mix. Rotating past its end rotates the mixer, which
// moves every user of the mixer on.
class RecommendedMoviesPage
{
public:
    // Not owned; must outlive the page.
    explicit RecommendedMoviesPage(MovieRecommendationsMixer *mixer);

    void setSize(int size);
    int size() const;
    bool atEnd() const;
    QList<OrvDataStorageItem> movies() const;

    void requeryMoviesFromMixer();
    void rotate();
    // Completes the list from further mixes up to the page size (a small
    // mix repeats), then cuts it to the page size.
    void obtainMoviesForFullPage(QList<OrvDataStorageItem> *movies) const;

private:
    MovieRecommendationsMixer *m_mixer;
    CircularListPager m_pager;
};

} // namespace Orv

#endif // ORVRECOMMENDEDMOVIESPAGE_H
