#ifndef ORVZUIMAGENAVIGATIONCHART_H
#define ORVZUIMAGENAVIGATIONCHART_H

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

// A small copy of the viewed picture with a frame around the part the
// viewer shows. The copy is decoded by the image storage at the chart's
// size; the frame is given in picture pixels of the viewer's picture.
class OrvZuImageNavigationChart : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuImageNavigationChart(QWidget *parent = nullptr);
    ~OrvZuImageNavigationChart() override;

    void setImageUrl(const QString &url);
    QString imageUrl() const;
    // The size of the viewer's picture, which the source rectangle measures.
    void setImageSize(const QSize &size);
    QSize imageSize() const;
    void setImageSourceRect(const QRectF &rect);
    QRectF imageSourceRect() const;
    // Where the small copy and the frame lie, in widget coordinates.
    QRect pictureRect() const;
    QRectF frameRect() const;

public Q_SLOTS:
    void updateImageRect(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void onThumbnailArrived();

private:
    QString m_url;
    QSize m_imageSize;
    QRectF m_source;
};

#endif // ORVZUIMAGENAVIGATIONCHART_H
