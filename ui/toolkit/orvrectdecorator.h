#ifndef ORVRECTDECORATOR_H
#define ORVRECTDECORATOR_H

#include "toolkit/orvdecorator.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPalette>

// A filled or outlined rectangle, square or with rounded corners, in the
// colours of the option's palette; the highlight colour marks a focused or
// selected item.
class OrvRectDecorator : public OrvDecorator
{
public:
    enum PlacementType {
        Inside = 0,
        Outside = 1
    };
    enum DrawingType {
        Outline = 0,
        Fill = 1
    };

    OrvRectDecorator();
    OrvRectDecorator(int outlineWidth, int cornerRadius);
    OrvRectDecorator(const QRect &rect, QPalette::ColorRole outlineRole, QPalette::ColorRole fillingRole);

    QRect boundingRect(const OrvRenderOption &option) const override;
    void paint(QPainter *painter, const OrvRenderOption &option) const override;

    int outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(int width) { m_outlineWidth = width; }
    int cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(int radius) { m_cornerRadius = radius; }
    QPalette::ColorRole outlineRole() const { return m_outlineRole; }
    void setOutlineRole(QPalette::ColorRole role) { m_outlineRole = role; }
    QPalette::ColorRole fillingRole() const { return m_fillingRole; }
    void setFillingRole(QPalette::ColorRole role) { m_fillingRole = role; }
    QPalette::ColorGroup colorGroup() const { return m_colorGroup; }
    void setColorGroup(QPalette::ColorGroup group) { m_colorGroup = group; }
    bool showSelection() const { return m_showSelection; }
    void setShowSelection(bool show) { m_showSelection = show; }
    PlacementType placementType() const { return m_placementType; }
    void setPlacementType(PlacementType type) { m_placementType = type; }
    DrawingType drawingType() const { return m_drawingType; }
    void setDrawingType(DrawingType type) { m_drawingType = type; }
    void setAdjustments(int left, int top, int right, int bottom);
    void setExcludedRect(const QRect &rect) { m_excludedRect = rect; }
    QRect excludedRect() const { return m_excludedRect; }

    // The rectangle actually painted for the option.
    QRect rect(const OrvRenderOption &option) const;
    using OrvDecorator::rect;
    QColor outlinePenColor(const OrvRenderOption &option) const;
    QBrush fillingBrush(const OrvRenderOption &option) const;

private:
    void init();

    int m_outlineWidth = 0;
    int m_cornerRadius = 0;
    QPalette::ColorRole m_outlineRole = QPalette::Highlight;
    QPalette::ColorRole m_fillingRole = QPalette::Highlight;
    QPalette::ColorGroup m_colorGroup = QPalette::Active;
    bool m_showSelection = true;
    int m_adjustLeft = 0;
    int m_adjustTop = 0;
    int m_adjustRight = 0;
    int m_adjustBottom = 0;
    PlacementType m_placementType = Outside;
    DrawingType m_drawingType = Fill;
    QRect m_excludedRect;
};

#endif // ORVRECTDECORATOR_H
