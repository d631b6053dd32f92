#ifndef VODVIEWFACTORY_H
#define VODVIEWFACTORY_H

// The movie information widget's maker belongs to the composite widgets;
// the VOD views use it from there.
#include "widgets/composites/movieinfowidgetfactory.h"

class OrvZuContentInfoFrame;
class OrvZuContentSearchFrame;
class OrvZuMovieInfoWidget;
class QWidget;
class ZuSelectorWidget;

namespace Zu {
class EpisodeInfoWidget;
class KeyboardAndFiltersPanel;
class MovieRouletteFrame;
class RatingEditor;
} // namespace Zu

// Makers of the VOD views: each builds its frame or window as a child of
// the parent, names it (its style key), gives it its renders and
// connections and returns it; the caller places it and owns it through the
// parent. A detail widget, where given, is reparented into the frame.

// Makes the frame's information widget a movie information widget that
// follows the frame's list: its data changes, single field changes and a
// new current row (which stops the name's scrolling). Returns the widget.
OrvZuMovieInfoWidget *addMovieInfoWidget(OrvZuContentInfoFrame *frame);

// "MovieFrame": a grid of movie covers beside the movie information.
OrvZuContentInfoFrame *createMovieView(QWidget *parent);
OrvZuContentInfoFrame *createMovieView(QWidget *parent, QWidget *detailWidget);
// A movie grid whose rows may differ in size: its first row may be a
// banner, which never becomes the default current row.
OrvZuContentInfoFrame *createNonUniformMovieView(QWidget *parent);
// "SerialSeasonFrame": a serial's seasons, a banner row drawn as a cover.
OrvZuContentInfoFrame *createSerialSeasonView(QWidget *parent);
// "SerialSeasonFrame" of the bought and subscribed serials: the movie
// information shows the status line.
OrvZuContentInfoFrame *createSerialOrPurchasedSeasonView(QWidget *parent);
OrvZuContentInfoFrame *createSerialOrPurchasedSeasonView(QWidget *parent, QWidget *detailWidget);
Zu::MovieRouletteFrame *createMovieRouletteView(QWidget *parent);
// The movie and serial search: covers in a grid beside the keyboard with its
// filters (the frame's keyboard panel), information shown until results come.
OrvZuContentSearchFrame *createMovieSerialSearchView(QWidget *parent, Zu::KeyboardAndFiltersPanel *panel);
// The bought and rented movies and the watch queue of the "my" section.
OrvZuContentInfoFrame *createPurchasedView(QWidget *parent, QWidget *detailWidget);
OrvZuContentInfoFrame *createWatchQueueView(QWidget *parent, QWidget *detailWidget);

// "EpisodeFrame": an episode grid with the episode's information panel,
// laid out again for each episode.
void setupEpisodeView(OrvZuContentInfoFrame *frame);
OrvZuContentInfoFrame *createEpisodeView(QWidget *parent);
// The episodes of the "my" section: those not available are dimmed.
OrvZuContentInfoFrame *createPurchasedEpisodeView(QWidget *parent);
OrvZuContentInfoFrame *createPurchaseEpisodeView(QWidget *parent, QWidget *detailWidget);

// The user's own uploads beside their information block.
OrvZuContentInfoFrame *createUgcView(QWidget *parent, QWidget *detailWidget);

// The preorder's purchase options, a sub-window.
ZuSelectorWidget *createPurchaseOptionsWindow(QWidget *parent);
// "MovieRatingEditor": ratings 0 to 10, centred, ACCEPT then CANCEL.
Zu::RatingEditor *createMovieRatingEditor(QWidget *parent);
// The episode strip of the playback window, on a Dark background.
Zu::EpisodeInfoWidget *createEpisodeInfoWidget(QWidget *parent);

#endif // VODVIEWFACTORY_H
