#ifndef ORVZUUGCINFOWIDGET_P_H
#define ORVZUUGCINFOWIDGET_P_H

#include "tvscreens/widgets/orvzuugcinfowidget.h"

#include "toolkit/orvmultilinetext.h"

#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>

// The upload info widget's six texts, stacked in this order.
class OrvZuUGCInfoWidgetPrivate
{
public:
    explicit OrvZuUGCInfoWidgetPrivate(OrvZuUGCInfoWidget *owner);
    static OrvZuUGCInfoWidgetPrivate *get(OrvZuUGCInfoWidget *widget) { return widget->d.get(); }

    // Reads the stored index; true when a text changed.
    bool updateContent();
    void relayout();
    // The texts drawn, top to bottom: the quota ones only with a quota.
    QList<OrvMultilineText *> shownLabels() const;
    static void stack(const QList<OrvMultilineText *> &texts, const QPoint &topLeft);

    OrvZuUGCInfoWidget *widget;
    OrvMultilineText totalHeader;
    OrvMultilineText totalValue;
    OrvMultilineText usedHeader;
    OrvMultilineText usedValue;
    OrvMultilineText descriptionHeader;
    OrvMultilineText description;
    QList<OrvMultilineText *> labels;
    QPersistentModelIndex contentIndex;
    bool quotaShown = false;
    // False when not one line of the description fits: it is not drawn.
    bool descriptionFits = false;
};

#endif // ORVZUUGCINFOWIDGET_P_H
