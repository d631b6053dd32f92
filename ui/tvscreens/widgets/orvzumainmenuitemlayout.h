#ifndef ORVZUMAINMENUITEMLAYOUT_H
#define ORVZUMAINMENUITEMLAYOUT_H

#include "toolkit/orvitemboxlayout.h"

#include <QtCore/QPointer>

// The main menu strip's item layout: the whole strip slides with the
// current item, left while the first items are current and right while
// the last ones are, by its share of the width inside the margins, but
// never so far that a strip as narrow as the view loses an end. Logos
// that would stand across the strip's edges are left out.
class OrvZuMainMenuItemLayout : public OrvItemBoxLayout
{
public:
    explicit OrvZuMainMenuItemLayout(OrvAbstractItemView *view);

    // Kept free on either side of the strip, in pixels.
    int margin() const;
    void setMargin(int margin);

    QPoint itemPosition(int position) const override;

private:
    QPointer<OrvAbstractItemView> m_view;
    int m_margin = 0;
};

#endif // ORVZUMAINMENUITEMLAYOUT_H
