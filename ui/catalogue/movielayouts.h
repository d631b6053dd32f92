#ifndef MOVIELAYOUTS_H
#define MOVIELAYOUTS_H

// Layouts of the video catalogue: movie and serial covers, seasons, the
// roulette, purchased movies, the watch queue, purchase options, the
// category panel and the search panel's check-box filters.

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

class OrvCompoundRender;
class OrvItemRender;
class OrvRenderOption;
class QFont;
class QModelIndex;
class QObject;

// "lock" (darkened cover with a lock while role 51 is false) and the
// access-level name "al" of role 50 over it.
void addMovieCoverLock(OrvItemRender *render);
// "number": the order number of role 75 on its badge, on the bottom edge.
void addVodOrderNumber(OrvItemRender *render);
// "image" (role 1 over the "coverPlaceholder" placeholder), the cover lock
// and the order number.
void addMovieCoverItems(OrvItemRender *render);

void initMovieCoverRender(OrvItemRender *render);
void initRecommendedMoviesRender(OrvItemRender *render);
// Where the recommended shelf's render paints its badges on option.index's
// cover ("price", "counter", "number" and, with a valid markSize, "mark"),
// in option.font; a badge with nothing to show is left out.
QHash<QString, QRect> recommendedMovieBadges(const OrvItemRender *render, const OrvRenderOption &option,
                                             const QSize &markSize);
void initMovieRouletteRender(OrvItemRender *render);
void initGeometryOfMovieRouletteRender(OrvItemRender *render);
void initSerialSeasonRender(OrvItemRender *render);
void initGeometryOfSerialSeasonRender(OrvItemRender *render);
void initSerialOrPurchasedSeasonRender(OrvItemRender *render);
void initMovieSerialSearchRender(OrvItemRender *render);
void initGeometryOfMovieSerialSearchRender(OrvItemRender *render);
void initPurchasedRender(OrvItemRender *render);
void relayoutPurchasedRender(OrvItemRender *render, const OrvRenderOption &option);
void initWatchQueueRender(OrvItemRender *render);
void relayoutWatchQueueRender(OrvItemRender *render, const OrvRenderOption &option);
void initPurchaseOptionRender(OrvItemRender *render);
void relayoutPurchaseOptionRender(OrvItemRender *render, const OrvRenderOption &option);
void initCategoryRender(OrvItemRender *render);
void relayoutCategoryRender(OrvItemRender *render, const OrvRenderOption &option);
void initCheckboxFilterRender(OrvItemRender *render);
void relayoutCheckboxFilterRender(OrvItemRender *render, const OrvRenderOption &option);

// The banner row (role 89 true) as "MovieCoverRender", every other row as
// "SerialSeasonRender"; both belong to the compound render.
OrvCompoundRender *createSerialSeasonBannerRender(QObject *parent);
// Disabled rows as "LineSeparatorRender", the others as "CategoryRender".
OrvCompoundRender *createRenderForSeparatedCategories(QObject *parent);
// The width a row of that render needs to show its category name whole
// beside its counter in the font; 0 for a separator.
int separatedCategoryRowWidth(const OrvCompoundRender *render, const QModelIndex &index, const QFont &font);

#endif // MOVIELAYOUTS_H
