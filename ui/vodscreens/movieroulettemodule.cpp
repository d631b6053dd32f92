#include "vodscreens/movieroulettemodule.h"

#include "catalogue/views/orvzumovieactioncontroller.h"
#include "catalogue/views/vodviewfactory.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "models/vodmodel.h"
#include "models/vodrowssource.h"
#include "toolkit/orvuihelpers.h"
#include "vod/sdpmovieroulette.h"
#include "vodscreens/basemoviemodule_p.h"
#include "widgets/windows/movierouletteframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {

namespace {

// The roulette's candidates as the movie list's rows.
class RouletteRows : public VodRowsSource
{
public:
    RouletteRows(Sdp::Vod::MovieRoulette *roulette, QObject *parent)
        : VodRowsSource(parent)
        , m_roulette(roulette)
    { }

    QList<OrvDataStorageItem> rows() const override
    {
        return m_roulette ? m_roulette->movies() : QList<OrvDataStorageItem>();
    }
    void drawn() { Q_EMIT rowsReloaded(); }

private:
    Sdp::Vod::MovieRoulette *m_roulette;
};

} // namespace

class MovieRouletteModulePrivate : public BaseMovieModulePrivate
{
public:
    Sdp::Vod::MovieRoulette *roulette = nullptr;
    RouletteRows *rows = nullptr;
    MovieRouletteFrame *frame = nullptr;

    void reset();
    void updateMovies();
    QModelIndex nextMovie() const;
    void makeCurrent(const QModelIndex &index);

private:
    Q_DECLARE_PUBLIC(MovieRouletteModule)
};

void MovieRouletteModulePrivate::reset()
{
    Q_Q(MovieRouletteModule);
    if (q->isControllerEnabled())
        q->controller()->setCurrentState(OrvZuCategorizedContentModule::ContentState);
    if (roulette)
        roulette->resetFilter();
}

void MovieRouletteModulePrivate::updateMovies()
{
    if (roulette)
        roulette->updateMovies();
    rows->drawn();
    vodModel->updateData();
    makeCurrent(vodModel->index(0, 0));
}

QModelIndex MovieRouletteModulePrivate::nextMovie() const
{
    return cyclicNextPrevIndex(window ? window->currentContentIndex() : QModelIndex(), true);
}

void MovieRouletteModulePrivate::makeCurrent(const QModelIndex &index)
{
    if (window)
        window->setCurrentContentIndex(index);
    if (actionController)
        actionController->setCurrentIndex(index);
}

MovieRouletteModule::MovieRouletteModule(Sdp::Vod::MovieRoulette *roulette, QObject *parent)
    : BaseMovieModule(*new MovieRouletteModulePrivate, parent)
{
    Q_D(MovieRouletteModule);
    d->init();
    setLogTag("MOVIE_ROULETTE_MODULE");
    // An empty instruction still draws new candidates, from the whole catalogue.
    setEmptyInstructionsWanted(true);
    d->roulette = roulette;
    d->vodModel->setScreenshotPath(movieLargePromoImagePrefix());
    d->rows = new RouletteRows(roulette, this);
    d->vodModel->setMovieRoulette(d->rows);
}

MovieRouletteModule::~MovieRouletteModule() = default;

void MovieRouletteModule::resetAndUpdate()
{
    Q_D(MovieRouletteModule);
    d->reset();
    d->updateMovies();
}

void MovieRouletteModule::toNextMovie()
{
    Q_D(MovieRouletteModule);
    d->makeCurrent(d->nextMovie());
}

void MovieRouletteModule::toPreviousMovie()
{
    Q_D(MovieRouletteModule);
    d->makeCurrent(cyclicNextPrevIndex(d->window ? d->window->currentContentIndex() : QModelIndex(), false));
}

void MovieRouletteModule::onInitView(QWidget *parent)
{
    Q_D(MovieRouletteModule);
    BaseMovieModule::onInitView(parent);
    d->frame = createMovieRouletteView(d->window);
    d->window->setView(MovieView, d->frame);
    d->window->setContentModel(MovieView, d->vodModel);
    d->window->setShowCounterInSubHeader(false);
    d->window->setActiveViewIndex(MovieView);
    d->window->setLeftKeyAvailable(false);
    connect(d->frame, &MovieRouletteFrame::nextKeyPressed, this, &MovieRouletteModule::toNextMovie);
    connect(d->frame, &MovieRouletteFrame::previousKeyPressed, this, &MovieRouletteModule::toPreviousMovie);
}

// The bases' activation would enter the category column, which the
// roulette has not; a first opening enters the candidates.
void MovieRouletteModule::onActivate()
{
    Q_D(MovieRouletteModule);
    if (isControllerEnabled())
        controller()->processKey(ActivationInput);
    if (d->window)
        d->window->setContentHeader(tr("RANDOM_MOVIE"));
}

bool MovieRouletteModule::onInstructionReceived(const QString &instructions)
{
    Q_D(MovieRouletteModule);
    d->reset();
    if (d->window)
        d->window->setContentHeader(tr("MOOD_MOVIE"));
    const QUrl url(instructions);
    const QString path = url.path();
    if (d->roulette && path == QLatin1String("OpenOnlyEpisodes")) {
        d->roulette->setFilterType(Sdp::Vod::MovieRoulette::Episodes);
    } else if (d->roulette && path == QLatin1String("OpenByGenres")) {
        QList<int> genres;
        const QString items = QUrlQuery(url).queryItemValue(QStringLiteral("genreIds"), QUrl::FullyDecoded);
        // Empty and malformed parts count as genre 0.
        for (const QString &part : items.split(QLatin1Char(','), Qt::KeepEmptyParts))
            genres << part.toInt();
        d->roulette->setFilterType(Sdp::Vod::MovieRoulette::Films);
        d->roulette->setGenres(genres);
    }
    d->updateMovies();
    return true;
}

void MovieRouletteModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    const int none = OrvMealyMachine::NoOutput;
    machine->addTransition(NotEnteredState, ActivationInput, ContentState, none);
    machine->addTransition(ContentState, BackInput, NotEnteredState, LeaveOutput);
    machine->addTransition(ContentState, OpenDetailsInput, DetailsState, none);
    machine->addTransitionToPreviousState(DetailsState, BackInput, none);
}

} // namespace Zu

#include "moc_movieroulettemodule.cpp"
