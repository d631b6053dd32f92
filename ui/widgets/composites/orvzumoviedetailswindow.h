#ifndef ORVZUMOVIEDETAILSWINDOW_H
#define ORVZUMOVIEDETAILSWINDOW_H

#include "widgets/orvzudetailswindow.h"

class OrvZuMovieDetailsWindowPrivate;
class OrvZuMovieInfoWidget;

namespace Zu {
class MovieCardModelAccess;
}

// The movie card: the details window of a movie, a season or an episode.
// The main row holds the view, purchase and preorder buttons, the detail
// row the trailer, ABOUT_MOVIE, bookmark, rating and quality buttons, as
// the presentation model decides; the information below them is a movie
// information widget in its detailed mode. ABOUT_MOVIE switches to the
// scrolling mode, where Up and Down move the information from block to
// block and line to line. Pressed buttons are reported with their ids.
class OrvZuMovieDetailsWindow : public OrvZuDetailsWindow
{
    Q_OBJECT
public:
    explicit OrvZuMovieDetailsWindow(QWidget *parent = nullptr);
    ~OrvZuMovieDetailsWindow() override;

    // Not owned; the model gets the window for measuring its texts and
    // its buttonsUpdated() rebuilds the rows.
    void setPresentationModel(Zu::MovieCardModelAccess *model);
    Zu::MovieCardModelAccess *presentationModel() const;
    OrvZuMovieInfoWidget *infoWidget() const;
    // The buying and renting buttons may stand in a column: the least width
    // is that of the column or of the detail row, whichever is wider.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Empties both rows and fills them from the presentation model for the
    // index; without a model the rows stay empty.
    void refreshButtons(const QModelIndex &index);
    void refreshButtons();
    // Only the index on show counts: its description (role 44) is shown
    // again, any other field rebuilds the rows and makes the detail button
    // standing for the field current.
    void setMovieFieldData(const QModelIndex &index, int role);
    // The poster or the lock picture arrived.
    void updateImageRect(const QString &url);

protected:
    void onContentIndexChanged(const QModelIndex &index) override;

private:
    Q_DECLARE_PRIVATE(OrvZuMovieDetailsWindow)
};

#endif // ORVZUMOVIEDETAILSWINDOW_H
