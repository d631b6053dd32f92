#ifndef ZU_MOVIEROULETTEMODULE_H
#define ZU_MOVIEROULETTEMODULE_H

#include "vodscreens/basemoviemodule.h"

#include <QtCore/QModelIndex>

namespace Sdp {
namespace Vod {
class MovieRoulette;
}
} // namespace Sdp

namespace Zu {

class MovieRouletteModulePrivate;

// The movie roulette: the roulette's candidates one at a time, wrapping
// around at either end, with the movie card behind OK. Every opening draws
// new candidates: from the menu through resetAndUpdate(), from the mood
// list through "OpenOnlyEpisodes" or "OpenByGenres?genreIds=".
class MovieRouletteModule : public BaseMovieModule
{
    Q_OBJECT
public:
    // The roulette is not owned; null shows no candidates.
    explicit MovieRouletteModule(Sdp::Vod::MovieRoulette *roulette, QObject *parent = nullptr);
    ~MovieRouletteModule() override;

    void resetAndUpdate();

public Q_SLOTS:
    void toNextMovie();
    void toPreviousMovie();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void initControllerTransitions() override;

private:
    Q_DISABLE_COPY(MovieRouletteModule)
    Q_DECLARE_PRIVATE(MovieRouletteModule)
};

} // namespace Zu

#endif // ZU_MOVIEROULETTEMODULE_H
