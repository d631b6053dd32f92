#ifndef ORVICONDECORATOR_H
#define ORVICONDECORATOR_H

#include "toolkit/orvdecorator.h"

#include <QtGui/QIcon>

// An icon drawn over the decorator's rectangle, selected or normal, on or
// off as the option's state says.
class OrvIconDecorator : public OrvDecorator
{
public:
    OrvIconDecorator();

    QRect boundingRect(const OrvRenderOption &option) const override;
    void paint(QPainter *painter, const OrvRenderOption &option) const override;

    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state);
    QPixmap pixmap(QIcon::Mode mode, QIcon::State state) const;

private:
    QIcon m_icon;
};

#endif // ORVICONDECORATOR_H
