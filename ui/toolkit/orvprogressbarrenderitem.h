#ifndef ORVPROGRESSBARRENDERITEM_H
#define ORVPROGRESSBARRENDERITEM_H

#include "toolkit/orvrenderitem.h"

#include <QtGui/QPalette>

// A rounded bar filled to the fraction (0 to 1) that the data role holds; a
// value that is no number draws nothing.
class OrvProgressBarRenderItem : public OrvRenderItem
{
public:
    OrvProgressBarRenderItem();
    OrvProgressBarRenderItem(int dataRole, const QRect &rect, QPalette::ColorRole progressRole,
                             QPalette::ColorRole backgroundRole);
    OrvProgressBarRenderItem(int dataRole, const QPoint &topLeft, int width, int height, QPalette::ColorRole progressRole,
                             QPalette::ColorRole backgroundRole);
    OrvProgressBarRenderItem(int dataRole, QPalette::ColorRole progressRole, QPalette::ColorRole backgroundRole);

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;

    QPalette::ColorRole progressRole() const { return m_progressRole; }
    void setProgressRole(QPalette::ColorRole role) { m_progressRole = role; }
    QPalette::ColorRole selectedProgressRole() const { return m_selectedProgressRole; }
    void setSelectedProgressRole(QPalette::ColorRole role) { m_selectedProgressRole = role; }
    QPalette::ColorRole backgroundRole() const { return m_backgroundRole; }
    void setBackgroundRole(QPalette::ColorRole role) { m_backgroundRole = role; }
    QPalette::ColorRole marginsColorRole() const { return m_marginsColorRole; }
    void setMarginsColorRole(QPalette::ColorRole role) { m_marginsColorRole = role; }
    int cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(int radius) { m_cornerRadius = radius; }
    Qt::Alignment barAlignment() const { return m_barAlignment; }
    void setBarAlignment(Qt::Alignment alignment) { m_barAlignment = alignment; }
    void setBarWidth(int width) { m_barWidth = width; }
    void setBarHeight(int height) { m_barHeight = height; }

    QPalette::ColorRole progressColorRole(const OrvRenderOption &option) const;
    // The whole bar, and the filled part for a value (empty when none).
    QRect barRect(const OrvRenderOption &option) const;
    static QRect filledRect(const QRect &bar, double value);

private:
    void init();

    QPalette::ColorRole m_progressRole = QPalette::Highlight;
    QPalette::ColorRole m_backgroundRole = QPalette::Base;
    QPalette::ColorRole m_selectedProgressRole = QPalette::NoRole;
    QPalette::ColorRole m_marginsColorRole = QPalette::NoRole;
    int m_cornerRadius = 0;
    int m_barWidth = -1;
    int m_barHeight = -1;
    Qt::Alignment m_barAlignment;
};

#endif // ORVPROGRESSBARRENDERITEM_H
