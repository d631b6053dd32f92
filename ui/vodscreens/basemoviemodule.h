#ifndef ZU_BASEMOVIEMODULE_H
#define ZU_BASEMOVIEMODULE_H

#include "vodscreens/base/orvzucategorizedcontentmodule.h"

#include <QtCore/QString>

namespace Zu {

class BaseMovieModulePrivate;
class VodModel;

// The common base of the VOD screens: a categorized content module whose
// frame 0 lists the rows of a VodModel (movies and the category's banner)
// beside the movie card. Subclasses add the frames of seasons (1), episodes
// (2) and search (3), the serial and movie group controllers, and decide
// what opening a movie, season or serial means (see BaseMovieModulePrivate).
//
// Instructions from other screens open a category by id ("OpenGenre",
// "vodGenreId") or external id ("OpenCategory", "vodCategoryEId") and a
// movie, season or serial ("showMovie", "showSeason", "showSerial"). OK on
// the banner row follows its link when it is a "linkTo" link; OK on a movie
// row keeps its link for the next purchase. The promotion usage tracker
// hears of each card opened and closed. GUI thread only.
class BaseMovieModule : public OrvZuCategorizedContentModule
{
    Q_OBJECT
public:
    enum ContentView {
        MovieView = 0,
        SeasonView = 1,
        EpisodeView = 2,
        SearchView = 3
    };
    // Roles read from the category list and the content rows.
    static constexpr int CategoryExternalIdRole = 35;
    static constexpr int RowIdRole = 32;
    static constexpr int NextEpisodeRole = 78;
    static constexpr int RecordRole = 81;
    static constexpr int BannerRole = 89;
    static constexpr int CounterRole = 96;
    static constexpr int LinkRole = 590;

    ~BaseMovieModule() override;

    VodModel *vodModel() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    void updateWindowHeader();
    void search(const QString &text);

protected:
    BaseMovieModule(BaseMovieModulePrivate &dd, QObject *parent);

    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    int inputForController(int state, int key) override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;

private:
    Q_DISABLE_COPY(BaseMovieModule)
    Q_DECLARE_PRIVATE(BaseMovieModule)
};

} // namespace Zu

#endif // ZU_BASEMOVIEMODULE_H
