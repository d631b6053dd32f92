#include "vod/orvrecommendedmoviespage.h"

#include "vod/orvmovierecommendationsmixer.h"

namespace Orv {

RecommendedMoviesPage::RecommendedMoviesPage(MovieRecommendationsMixer *mixer) : m_mixer(mixer)
{ }

void RecommendedMoviesPage::setSize(int size)
{
    m_pager.setPageSize(size);
}

int RecommendedMoviesPage::size() const
{
    return m_pager.pageSize();
}

bool RecommendedMoviesPage::atEnd() const
{
    return m_pager.atEnd();
}

QList<OrvDataStorageItem> RecommendedMoviesPage::movies() const
{
    return m_pager.currentPage();
}

void RecommendedMoviesPage::requeryMoviesFromMixer()
{
    QList<OrvDataStorageItem> movies = m_mixer ? m_mixer->currentMovies() : QList<OrvDataStorageItem>();
    if (movies.size() < size())
        obtainMoviesForFullPage(&movies);
    m_pager.setList(movies);
}

void RecommendedMoviesPage::rotate()
{
    if (!m_pager.atEnd()) {
        m_pager.toNextPage();
        return;
    }
    if (m_mixer)
        m_mixer->rotatePages();
    requeryMoviesFromMixer();
}

void RecommendedMoviesPage::obtainMoviesForFullPage(QList<OrvDataStorageItem> *movies) const
{
    if (!movies || !m_mixer)
        return;
    while (movies->size() < size()) {
        m_mixer->rotatePages();
        const QList<OrvDataStorageItem> mix = m_mixer->currentMovies();
        if (mix.isEmpty())
            break;
        *movies += mix;
    }
    if (movies->size() > size())
        *movies = movies->mid(0, size());
}

} // namespace Orv
