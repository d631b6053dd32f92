#ifndef ORVIMAGEDECORATOR_H
#define ORVIMAGEDECORATOR_H

#include "toolkit/orvdecorator.h"
#include "toolkit/orvimagerequest.h"

#include <QtGui/QBrush>

// A picture loaded by URL through the image store. While the picture loads
// nothing is painted; the painting widget's "updateImageRect" is invoked
// with the item's index when it arrives.
class OrvImageDecorator : public OrvDecorator
{
public:
    OrvImageDecorator();
    explicit OrvImageDecorator(const QString &url);

    QRect boundingRect(const OrvRenderOption &option) const override;
    void paint(QPainter *painter, const OrvRenderOption &option) const override;
    virtual QImage *image(const OrvRenderOption &option) const;
    // The picture for the item; subclasses may choose it per item.
    virtual QString imageUrlFor(const OrvRenderOption &option) const;

    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &url) { m_imageUrl = url; }
    // Also turns aligned drawing on; it wins over fitting.
    void setAlignment(Qt::Alignment alignment);
    bool fitIntoRect() const { return m_fitIntoRect; }
    void setFitIntoRect(bool fit) { m_fitIntoRect = fit; }
    QBrush backgroundBrush() const { return m_backgroundBrush; }
    void setBackgroundBrush(const QBrush &brush) { m_backgroundBrush = brush; }
    // A one-colour picture drawn in the colour of its row's text.
    bool isTintedWithRowText() const { return m_tintedWithRowText; }
    void setTintedWithRowText(bool tinted) { m_tintedWithRowText = tinted; }

    OrvImageRequest imageRequestFor(const OrvRenderOption &option) const;

protected:
    // Items with different pictures must not share a cached paint.
    QString cacheKeySuffix(const OrvRenderOption &option) const override;

private:
    void init();

    QString m_imageUrl;
    bool m_aligned = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_fitIntoRect = false;
    bool m_tintedWithRowText = false;
    QBrush m_backgroundBrush;
};

#endif // ORVIMAGEDECORATOR_H
