#ifndef PLAYBACKWINDOWPARTS_H
#define PLAYBACKWINDOWPARTS_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

namespace Zu {

class MovieCardModelAccess;

// The episode list panel of the playback window, as the screen catalogue
// makes it.
class PlaybackEpisodeInfo : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setModel(QAbstractItemModel *model) = 0;
    virtual void setCurrentIndex(const QModelIndex &index) = 0;
    // The card model of the current episode, which decides its buttons;
    // not owned.
    virtual void setPresentationModel(Zu::MovieCardModelAccess *model) = 0;

Q_SIGNALS:
    void currentChanged(const QModelIndex &index);
    void buttonPressed(int id, const QVariant &userData);
};

// The row of recommended movies shown while the movie is paused.
class PlaybackRecommendations : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void retranslate() = 0;
    virtual void setHintLabelsVisible(bool visible) = 0;
    // Announces the current entry as newly selected.
    virtual void emitViewSelectionChanged() = 0;
    // Of the selected entry; an empty link means there is nothing to open.
    virtual QString selectedMovieLink() const = 0;
    virtual int selectedMovieId() const = 0;
    virtual int selectedPosition() const = 0;
    virtual QString selectedShelfId() const = 0;
    // In seconds.
    virtual int selectedMovieDuration() const = 0;

Q_SIGNALS:
    void recommendedMovieSelected();
};

// The centred logo of the radio station playing.
class PlaybackRadioLogo : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setUrl(const QString &url) = 0;
};

// Makes the parts of the playback window that the VOD and TV screens own.
// Those screens install the program's creator; without one the window
// runs without these parts.
class PlaybackWindowParts
{
public:
    virtual ~PlaybackWindowParts() = default;

    // Each part is made as a child of the parent, which owns it.
    virtual PlaybackEpisodeInfo *createEpisodeInfoWidget(QWidget *parent) = 0;
    virtual PlaybackRecommendations *createRecommendedMoviesWidget(QWidget *parent) = 0;
    virtual PlaybackRadioLogo *createRadioLogo(QWidget *parent) = 0;

    // Not owned; null until installed.
    static PlaybackWindowParts *instance();
    static void setInstance(PlaybackWindowParts *parts);
};

} // namespace Zu

#endif // PLAYBACKWINDOWPARTS_H
