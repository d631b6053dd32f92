#include "app/imagewidget.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent)
{ }

void ImageWidget::setImage(QImage *image)
{
    m_image = image;
    update();
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    if (!m_image)
        return;
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, width(), height()), *m_image, m_image->rect());
}

#include "moc_imagewidget.cpp"
