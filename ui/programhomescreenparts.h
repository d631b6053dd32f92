#ifndef PROGRAMHOMESCREENPARTS_H
#define PROGRAMHOMESCREENPARTS_H

#include "widgets/homescreenparts.h"
#include "widgets/homeshelfsource.h"

#include <QtCore/QObject>

#include <memory>

class OrvVodListModel;

namespace Orv {
class MovieRecommendationsMixer;
class TopMovieSorter;
} // namespace Orv

namespace Zu {

// The home screen's VOD shelves in the program: the movies recommended for
// the user (a fixed-size page over the recommendations mixer, moving on
// with it) and the best-rated movies (moving on with the top list's
// rotation). A shelf whose list is missing stays empty.
class ProgramHomeShelves : public QObject, public HomeShelfSource
{
    Q_OBJECT
public:
    enum Shelf {
        RecommendedShelf = 0,
        TopRatedShelf = 1
    };
    static constexpr int RecommendedPageSize = 12;

    // Neither is owned; both may be null and must outlive the shelves.
    ProgramHomeShelves(Orv::MovieRecommendationsMixer *mixer, Orv::TopMovieSorter *topMovies, QObject *parent = nullptr);
    ~ProgramHomeShelves() override;

    int shelfCount() const override;
    QString shelfTitle(int shelf) const override;
    QAbstractItemModel *shelfModel(int shelf) const override;

public Q_SLOTS:
    // Reads both lists again.
    void refresh();

private:
    class Private;
    std::unique_ptr<Private> d;
};

// The home screen's parts as the program has them: the main menu window
// (menu strip over the promo band), the status line, the shelves the
// composition root installs, drawn with the movie cover layout
// ("MovieCoverRender"), and the profile window.
class ProgramHomeScreenParts : public HomeScreenParts
{
public:
    MainMenuWindowView *createMenuAndPromoWidget(QWidget *parent) override;
    QWidget *createStatusLine(QWidget *parent) override;
    HomeShelfSource *shelfSource() override;
    OrvRender *createShelfItemRender(QObject *parent) override;
    QWidget *createUserProfileWindow(QWidget *parent) override;

    // Not owned; null: no shelves.
    void setShelfSource(HomeShelfSource *source);

private:
    HomeShelfSource *m_shelves = nullptr;
};

} // namespace Zu

#endif // PROGRAMHOMESCREENPARTS_H
