#include "toolkit/orvimagedecorator.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrowtint.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

OrvImageDecorator::OrvImageDecorator()
{
    init();
}

OrvImageDecorator::OrvImageDecorator(const QString &url) : m_imageUrl(url)
{
    init();
}

void OrvImageDecorator::init()
{
    m_aligned = false;
    m_alignment = Qt::AlignLeft | Qt::AlignTop;
    m_fitIntoRect = false;
}

void OrvImageDecorator::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_aligned = true;
}

QString OrvImageDecorator::imageUrlFor(const OrvRenderOption &) const
{
    return m_imageUrl;
}

OrvImageRequest OrvImageDecorator::imageRequestFor(const OrvRenderOption &option) const
{
    return OrvImageRequest::Builder()
        .url(imageUrlFor(option))
        .callback(const_cast<QWidget *>(option.widget), "updateImageRect", option.index)
        .build();
}

QImage *OrvImageDecorator::image(const OrvRenderOption &option) const
{
    return MainImageStore::requestImage(imageRequestFor(option));
}

QRect OrvImageDecorator::boundingRect(const OrvRenderOption &option) const
{
    // An aligned or fitted picture is painted within the rectangle, which
    // is then its place, whether or not the picture has arrived.
    if (m_aligned || m_fitIntoRect)
        return paintRect(option);
    const QImage *picture = image(option);
    if (!picture)
        return QRect();
    return QRect(paintRect(option).topLeft(), picture->size());
}

void OrvImageDecorator::paint(QPainter *painter, const OrvRenderOption &option) const
{
    const QImage *picture = image(option);
    if (!picture)
        return;
    QImage tinted;
    if (m_tintedWithRowText) {
        tinted = OrvRowTint::tinted(*picture, OrvRowTint::textColor(option));
        picture = &tinted;
    }
    const QRect r = paintRect(option);
    QPainter *p = activePainter(painter, r);
    if (m_backgroundBrush.style() != Qt::NoBrush)
        p->fillRect(r, m_backgroundBrush);
    QRect covered;
    if (m_aligned) {
        covered = QRect(QPoint(0, 0), picture->size());
        alignRect(r, &covered, m_alignment);
        p->drawImage(covered.topLeft(), *picture);
    } else if (m_fitIntoRect) {
        covered = r;
        p->drawImage(r, *picture);
    } else {
        covered = QRect(r.topLeft(), picture->size());
        p->drawImage(r.topLeft(), *picture);
    }
    saveBoundingRect(covered, option);
}

QString OrvImageDecorator::cacheKeySuffix(const OrvRenderOption &option) const
{
    // A tinted picture's paint differs with its row's text colour.
    const QString tint = m_tintedWithRowText ? QLatin1Char('_') + OrvRowTint::textColor(option).name(QColor::HexArgb) : QString();
    return QLatin1Char('_') + imageUrlFor(option) + tint;
}
