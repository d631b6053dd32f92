#ifndef IMAGEWIDGET_H
#define IMAGEWIDGET_H

#include <QtWidgets/QWidget>

class QImage;

// Draws one picture stretched over the whole widget; nothing without one.
class ImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageWidget(QWidget *parent = nullptr);

    // Not owned: the image storage's cache keeps it.
    void setImage(QImage *image);
    QImage *image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage *m_image = nullptr;
};

#endif // IMAGEWIDGET_H
