#include "vodscreens/movieratingeditmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/orvzuappconfig.h"
#include "catalogue/views/vodviewfactory.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "platform/typed/sdpseason.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/windows/ratingeditor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>

#include <cmath>

namespace Zu {

namespace {

const char s_texts[] = "MovieRatingEditModule";

QString starText(float rating)
{
    return QCoreApplication::translate(s_texts, "%n_STAR(S)", nullptr, int(rating));
}

} // namespace

class MovieRatingEditModulePrivate
{
public:
    MovieRatingEditModule *q = nullptr;
    QPointer<RatingEditor> editor;
    MovieRatingEditModule::Parts parts;
    int movieId = 0;

    float rating() const { return editor ? editor->rating() : 0.0f; }
    void acceptRating();
    void rateMovie(const OrvDataStorageItem &movie);
    void rateSeason(const Sdp::Season &season);
};

void MovieRatingEditModulePrivate::acceptRating()
{
    const OrvDataStorageItem movie =
        parts.vodModule && movieId > 0 ? parts.vodModule->movie(OrvId(qint64(movieId))) : OrvDataStorageItem();
    if (!movie.isEmpty()) {
        OrvApplication *application = OrvApplication::instance();
        if (application)
            application->enterHourGlassState();
        if (parts.config && parts.config->featureEnabled(QStringLiteral("v51_RateSeason")) && movie.contains("bundles"))
            rateSeason(parts.vodModule->seasonForMovie(movie));
        else
            rateMovie(movie);
        if (application)
            application->leaveHourGlassState();
        const OrvCallback callback = q->callbackForResult();
        if (callback.isValid())
            callback.invoke();
        addLowestNotification(QCoreApplication::translate(s_texts, "MOVIE_RATING_ACCEPTED"));
    }
    q->emitExit();
}

void MovieRatingEditModulePrivate::rateMovie(const OrvDataStorageItem &movie)
{
    const float value = rating();
    parts.vodModule->setUserRating(movieId, value);
    // Both arguments at once: a name holding "%2" stays as it is.
    const QString message =
        QCoreApplication::translate(s_texts, "PUT_%1_MOVIE_%2").arg(OrvSdpMovieHelper::name(movie), starText(value));
    if (parts.socialModule)
        parts.socialModule->setRatingForContent(movieId, value, message, QUrl());
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "MovieRatingEditor: no social networks; rating of" << movieId
                                                  << "not reported";
}

void MovieRatingEditModulePrivate::rateSeason(const Sdp::Season &season)
{
    const float value = rating();
    for (const OrvDataStorageItem &episode : parts.vodModule->episodes(season.id()))
        parts.vodModule->setUserRating(OrvSdpMovieHelper::id(episode), value);
    const QString message = QCoreApplication::translate(s_texts, "PUT_%1_SEASON_%2")
                                .arg(season.record().valueAsString("name"), starText(value));
    if (parts.socialModule)
        parts.socialModule->setRatingForSeason(season.id(), value, message, QUrl());
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "MovieRatingEditor: no social networks; rating of season"
                                                  << season.id() << "not reported";
}

MovieRatingEditModule::Parts MovieRatingEditModule::programParts()
{
    Parts parts;
    if (ApplicationContext *context = appContext()) {
        parts.vodModule = context->vodModule();
        parts.socialModule = context->socialModule();
        parts.config = context->config();
    }
    return parts;
}

MovieRatingEditModule::MovieRatingEditModule(QObject *parent)
    : MovieRatingEditModule(programParts(), parent)
{ }

MovieRatingEditModule::MovieRatingEditModule(const Parts &parts, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<MovieRatingEditModulePrivate>())
{
    d->q = this;
    d->parts = parts;
    setBlackoutEnabled(true);
}

MovieRatingEditModule::~MovieRatingEditModule() = default;

int MovieRatingEditModule::movieId() const
{
    return d->movieId;
}

RatingEditor *MovieRatingEditModule::editor() const
{
    return d->editor;
}

void MovieRatingEditModule::onInitView(QWidget *parent)
{
    RatingEditor *editor = createMovieRatingEditor(parent);
    editor->installEventFilter(this);
    connect(editor, &RatingEditor::buttonPressed, this, &MovieRatingEditModule::onButtonPressed);
    d->editor = editor;
    setView(editor);
}

void MovieRatingEditModule::onActivate()
{
    OrvApplicationModule::onActivate();
    if (!d->editor)
        return;
    // Centred at the size its texts and stars need, as the other overlays.
    resizeToSizeHint(d->editor);
    alignWidget(d->editor, Qt::AlignHCenter | Qt::AlignVCenter);
    setFocusInSubWindow(d->editor);
}

void MovieRatingEditModule::updateTranslatedText()
{
    if (d->editor)
        d->editor->setHeaderText(tr("WANT_TO_RATE_MOVIE"));
}

bool MovieRatingEditModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query{QUrl(instructions)};
    d->movieId = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toInt();
    if (d->editor) {
        const bool rated = d->parts.vodModule && d->parts.vodModule->hasUserRating(d->movieId);
        const float stored = rated ? d->parts.vodModule->userRating(d->movieId) : 0.0f;
        // A stored value that is no number opens in the middle, as an unrated movie does.
        d->editor->setRating(rated && std::isfinite(stored) ? stored : float(d->editor->maxRating() / 2));
    }
    return true;
}

bool MovieRatingEditModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return) {
        d->acceptRating();
        return true;
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

void MovieRatingEditModule::onButtonPressed(int id)
{
    if (id == AcceptButton)
        d->acceptRating();
    else if (id == CancelButton)
        emitExit();
}

} // namespace Zu

#include "moc_movieratingeditmodule.cpp"
