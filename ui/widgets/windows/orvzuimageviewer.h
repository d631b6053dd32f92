#ifndef ORVZUIMAGEVIEWER_H
#define ORVZUIMAGEVIEWER_H

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QImage;
class QLabel;

// A picture from a disk or a media server, shown whole at zoom step 0 and
// larger at each further step. The picture is decoded only by the image
// storage, so it never exceeds the storage's size bound (a picture the
// storage refuses is not shown at all). While the zoomed picture is larger
// than the widget the arrow keys move its visible part; otherwise they are
// left to the parent.
class OrvZuImageViewer : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuImageViewer(QWidget *parent = nullptr);
    ~OrvZuImageViewer() override;

    void setImageUrl(const QString &url);
    QString imageUrl() const;
    // The caption.
    void setImageName(const QString &name);
    QString imageName() const;

    // The next zoom step, the first again after the last.
    void zoomIn();
    int zoomStep() const;
    qreal currentZoomFactor() const;
    bool isImageLessThanScreen() const;
    // The size of the picture as decoded; empty while none is shown.
    QSize imageSize() const;
    // The part of the picture on screen, in picture pixels.
    QRectF sourceRect() const;
    // True when the storage refused or could not read the picture.
    bool hasFailed() const;

public Q_SLOTS:
    void updateImageRect(const QString &url);

Q_SIGNALS:
    void sourceRectChanged(const QRectF &sourceRect);
    void imageLoaded(const QSize &size);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void onImageArrived();
    void onReaderError(const QString &path, int error);

private:
    bool isOwnPath(const QString &path) const;
    QImage *cachedImage() const;
    qreal fitScale() const;
    void clampCenter();
    void layoutCaption();

    QString m_url;
    QLabel *m_caption;
    QSize m_imageSize;
    QPointF m_center;
    int m_step = 0;
    bool m_failed = false;
};

#endif // ORVZUIMAGEVIEWER_H
