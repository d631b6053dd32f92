#ifndef EPISODELAYOUTS_H
#define EPISODELAYOUTS_H

// Layouts of serial episodes, the movie details' coloured name, asset
// qualities, the roulette's moods, general search results and
// recommendations.

class OrvItemRender;
class OrvRenderOption;

// Adds "rate-layout": the IMDb (role 97) and Kinopoisk (role 98) ratings
// on their badges, side by side; a missing rating paints nothing.
void addImdbAndKinopoiskRatings(OrvItemRender *render);

void initEpisodeRender(OrvItemRender *render);
void initGeometryOfEpisodeNewMark(OrvItemRender *render);
void initPurchasedEpisodeRender(OrvItemRender *render);
void initEpisodeInfoRender(OrvItemRender *render);
void relayoutEpisodeInfoRender(OrvItemRender *render, const OrvRenderOption &option);
void initEpisodeListRender(OrvItemRender *render);
void relayoutEpisodeListRender(OrvItemRender *render, const OrvRenderOption &option);
void initEpisodeDescriptionRender(OrvItemRender *render);
void relayoutEpisodeDescriptionRender(OrvItemRender *render, const OrvRenderOption &option);
void initEpisodePopupRender(OrvItemRender *render);
void initGeometryOfEpisodePopupRender(OrvItemRender *render);
void relayoutEpisodePopupRender(OrvItemRender *render, const OrvRenderOption &option);
void initMovieNameDetailsRender(OrvItemRender *render);
void initAssetQualityRender(OrvItemRender *render);
void initMoodListRender(OrvItemRender *render);
// The room between a mood's name and each end of its bar.
int moodListTextPadding();
void initSearchResultRender(OrvItemRender *render);
void relayoutSearchResultRender(OrvItemRender *render, const OrvRenderOption &option);
// A card: the picture of imageRole in its margins over a dark card, the
// title under it; the render takes the card's size, and the selection
// frame goes round the card but never over the picture.
void initRecommendationRender(OrvItemRender *render, int imageRole);
void initRecommendedVodRender(OrvItemRender *render);
// "content-logo" of "contentLogoSize" on the top-left corner of "image".
void initGeometryOfRecommendationLogo(OrvItemRender *render);
// The creator installs the relayout.
void initRecommendedContentInfoRender(OrvItemRender *render);
void relayoutRecommendedContentInfoRender(OrvItemRender *render, const OrvRenderOption &option);

#endif // EPISODELAYOUTS_H
