#include "tvscreens/widgets/radiologo.h"

#include "toolkit/orvimagestorage.h"

#include <QtGui/QPainter>

RadioLogo::RadioLogo(QWidget *parent) : Zu::PlaybackRadioLogo(parent)
{
    setObjectName(QStringLiteral("RadioLogo"));
    connect(OrvImageStorage::instance(), qOverload<const QString &>(&OrvImageStorage::downloaded), this,
            &RadioLogo::onDownloaded);
}

QString RadioLogo::url() const
{
    return m_url;
}

void RadioLogo::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    updateImage();
}

void RadioLogo::onDownloaded(const QString &url)
{
    if (url == m_url)
        updateImage();
}

void RadioLogo::updateImage()
{
    m_image = QImage();
    hide();
    // An empty address has no picture: nothing is asked for.
    if (m_url.isEmpty())
        return;
    const QImage *cached = OrvImageStorage::instance()->getImage(m_url);
    if (!cached || cached->isNull())
        return;
    m_image = cached->copy();
    show();
    update();
}

void RadioLogo::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(width() / 2 - m_image.width() / 2, height() / 2 - m_image.height() / 2), m_image);
}

#include "moc_radiologo.cpp"
