#ifndef RECOMMENDEDMOVIESWIDGET_H
#define RECOMMENDEDMOVIESWIDGET_H

#include "playback/playbackwindowparts.h"
#include "toolkit/orvmargins.h"

#include <memory>

class OrvListView;
class QLabel;
class OrvVodListModel;
class RecommendedMoviesWidgetPrivate;

// The shelf of the operator's most-watched movies shown over the picture: a
// header row (title and key hint) above a row of covers. Each show asks the
// VOD source for the prices of the movies whose assets it has not cached;
// a highlighted cover is reported to the statistics. The texts stay empty
// until retranslate().
class RecommendedMoviesWidget : public Zu::PlaybackRecommendations
{
    Q_OBJECT
    Q_PROPERTY(OrvMargins contentMargins READ getContentMargins WRITE setContentMargins)
    Q_PROPERTY(int spacing READ getSpacing WRITE setSpacing)
    Q_PROPERTY(int headerSpacing READ headerSpacing WRITE setHeaderSpacing)
    Q_PROPERTY(int selectionFrameWidth READ selectionFrameWidth WRITE setSelectionFrameWidth)
public:
    // The external id of the category listed, and the one of hotel accounts.
    static const char CategoryExternalId[];
    static const char HotelCategoryExternalId[];

    explicit RecommendedMoviesWidget(QWidget *parent = nullptr);
    ~RecommendedMoviesWidget() override;

    int selectedMovieId() const override;
    int selectedPosition() const override;
    QString selectedShelfId() const override;
    // Seconds from 00:00 to the movie's duration time; 0 without one.
    int selectedMovieDuration() const override;
    QString selectedMovieLink() const override;

    void emitViewSelectionChanged() override;
    void retranslate() override;
    // The title stays.
    void setHintLabelsVisible(bool visible) override;

    // Stored only: the next style-applied event lays the header out with them.
    OrvMargins getContentMargins() const;
    void setContentMargins(const OrvMargins &margins);
    int getSpacing() const;
    void setSpacing(int spacing);
    // The least gap between the title and the key hint beside it.
    int headerSpacing() const;
    void setHeaderSpacing(int spacing);
    int selectionFrameWidth() const;
    void setSelectionFrameWidth(int width);

    OrvListView *listView() const;
    OrvVodListModel *model() const;
    // Says so over the covers' row while there is nothing to recommend.
    QLabel *emptyLabel() const;

private Q_SLOTS:
    void onRecommendedVideoListChanged();

protected:
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The empty text follows the covers' row.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The hint row takes the texts that fit beside the title.
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class RecommendedMoviesWidgetPrivate;
    std::unique_ptr<RecommendedMoviesWidgetPrivate> d;
};

#endif // RECOMMENDEDMOVIESWIDGET_H
