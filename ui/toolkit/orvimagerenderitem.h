#ifndef ORVIMAGERENDERITEM_H
#define ORVIMAGERENDERITEM_H

#include "toolkit/orvimageacceleration.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvrenderitem.h"

#include <QtCore/QVariant>

class OrvDecorator;
class QImage;

// Draws the picture whose address a model role holds, scaled, aligned and
// optionally clipped with rounded corners; a placeholder decorator or image
// stands in while the picture is missing. Paints only what the image store
// already holds when the option forbids loading; loads start in fetchMore.
class OrvImageRenderItem : public OrvRenderItem
{
public:
    enum ScaleMode {
        ScaleToPaintSize = 0,
        KeepImageSize = 1
    };
    enum PaintMode {
        PaintKeepAspectRatio = 0,
        PaintIgnoreAspectRatio = 1
    };

    OrvImageRenderItem();
    explicit OrvImageRenderItem(int dataRole);
    OrvImageRenderItem(int dataRole, const QRect &rect);
    ~OrvImageRenderItem() override;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    void fetchMore(const OrvRenderOption &option, const QModelIndex &index) override;
    void onRectChanged() override;

    virtual QString imageUrl(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual QImage *itemImage(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual void paintImage(QPainter *painter, const OrvRenderOption &option, const QRect &rect, const QImage *image) const;
    virtual int imageDataRole(const OrvRenderOption &option) const;
    virtual void applyClipping(QPainter *painter, const OrvRenderOption &option, const QRect &rect) const;

    QString imageUrlPrefix() const { return m_imageUrlPrefix; }
    void setImageUrlPrefix(const QString &prefix) { m_imageUrlPrefix = prefix; }
    int selectedDataRole() const { return m_selectedDataRole; }
    void setSelectedDataRole(int role) { m_selectedDataRole = role; }
    int cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(int radius) { m_cornerRadius = radius; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int placeHolderRole() const { return m_placeholderRole; }
    void setPlaceHolderRole(int role) { m_placeholderRole = role; }
    void setPlaceHolder(const QString &url) { m_placeholderUrl = url; }
    void removePlaceholder() { m_placeholderUrl = QString(); }
    OrvDecorator *placeholder() const { return m_placeholder; }
    // Owned from here on; replaces (and deletes) the previous one.
    void setPlaceholder(OrvDecorator *decorator);
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    PaintMode paintMode() const;
    void setPaintMode(PaintMode mode);
    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    void setAcceleration(Orv::ImageAcceleration acceleration) { m_acceleration = acceleration; }
    short cacheIndex() const { return m_cacheIndex; }
    void setCacheIndex(short index) { m_cacheIndex = index; }
    void setEnablingValue(int role, const QVariant &value);
    // A one-colour picture drawn in the colour of its row's text.
    bool isTintedWithRowText() const { return m_tintedWithRowText; }
    void setTintedWithRowText(bool tinted) { m_tintedWithRowText = tinted; }

    bool isEnabledForIndex(const QModelIndex &index, const OrvRenderOption &option) const;
    // Where the picture goes inside the item.
    QRect imageRect(const OrvRenderOption &option, QImage *image) const;

protected:
    void initImageRequest(OrvImageRequest::Builder &builder, const OrvRenderOption &option, const QModelIndex &index) const;
    QImage *getImageFromStorage(const OrvImageRequest &request) const;
    QImage *placeHolderImage(const OrvRenderOption &option) const;
    QSize paintSize(const OrvRenderOption &option) const;
    void setRoundedRectToClip(QPainter *painter, const QRect &rect) const;
    bool paintInRoundedBands(QPainter *painter, const OrvRenderOption &option, const QRect &rect, const QImage *image) const;
    void updatePlaceholderGeometry();

private:
    void init();

    QString m_imageUrlPrefix;
    int m_selectedDataRole = -1;
    int m_cornerRadius = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_alignmentSet = false;
    int m_placeholderRole = -1;
    QString m_placeholderUrl;
    OrvDecorator *m_placeholder = nullptr;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::IgnoreAspectRatio;
    ScaleMode m_scaleMode = ScaleToPaintSize;
    Orv::ImageAcceleration m_acceleration = Orv::DefaultImageAcceleration;
    bool m_clipToItem = false;
    short m_cacheIndex = 0;
    bool m_tintedWithRowText = false;
    int m_enablingRole = -1;
    QVariant m_enablingValue;
};

#endif // ORVIMAGERENDERITEM_H
