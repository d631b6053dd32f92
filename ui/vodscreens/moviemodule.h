#ifndef ZU_MOVIEMODULE_H
#define ZU_MOVIEMODULE_H

#include "vodscreens/basemoviemodule.h"

namespace Zu {

namespace Vod {
namespace Presentation {
class CategoriesBindingModel;
class CategorizedMoviesModel;
} // namespace Presentation
} // namespace Vod

class MovieModulePrivate;

// The movie catalogue screen: the categories (all movies, new this week,
// bookmarks, top ten, expected movies, then the genres holding a film the
// profile may see) beside the movie grid and the movie card. One class
// serves the ordinary films and the adult films; neither lists serial
// episodes that are not shown as films, nor subscription-only movies.
//
// The categories are built, and re-translated, by updateTranslatedText().
// The top ten rotates only while the screen is active and shows it.
// "showMovie" opens the movie's category (expected movies, else its main
// genre, else all movies) and its card. GUI thread only.
class MovieModule : public BaseMovieModule
{
    Q_OBJECT
public:
    enum ContentType {
        Movies = 0,
        AdultMovies = 1
    };

    explicit MovieModule(ContentType type, QObject *parent = nullptr);
    ~MovieModule() override;

    ContentType contentType() const;
    Vod::Presentation::CategorizedMoviesModel *categorizedModel() const;
    Vod::Presentation::CategoriesBindingModel *categoriesModel() const;

    // True until the all-movies category is shown with at least one film.
    bool isEmpty() const;
    QList<QPair<int, QString>> tooltip() const override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;
    int viewIndexForCategory(const QModelIndex &index) const override;

private:
    Q_DISABLE_COPY(MovieModule)
    Q_DECLARE_PRIVATE(MovieModule)
};

} // namespace Zu

#endif // ZU_MOVIEMODULE_H
