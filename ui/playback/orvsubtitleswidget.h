#ifndef ORVSUBTITLESWIDGET_H
#define ORVSUBTITLESWIDGET_H

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

class OrvSubtitlesWidgetPrivate;

// A transparent overlay that draws the subtitles the main player decodes:
// a text box at the top centre, or bitmaps stacked upwards from the bottom.
// It listens to the player only while subtitle processing is enabled.
class OrvSubtitlesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvSubtitlesWidget(QWidget *parent = nullptr);
    ~OrvSubtitlesWidget() override;

    void setSubtitleProcessingEnabled(bool enabled);
    bool isSubtitleProcessingEnabled() const;
    // Clears what is shown without repainting.
    void resetSubtitles();

    QString subtitleText() const;
    QList<QImage> subtitleImages() const;
    // Where the text box and the bitmaps (in their order) are drawn.
    QRect textRect() const;
    QList<QRect> imageRects() const;

public Q_SLOTS:
    void gotSubtitles(bool state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<OrvSubtitlesWidgetPrivate> d;
};

#endif // ORVSUBTITLESWIDGET_H
