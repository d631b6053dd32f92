#ifndef SIZINGRENDER_H
#define SIZINGRENDER_H

// A render that gives every item one size and records the rows it painted
// with the flags of their paint option.

#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSize>

class SizingRender : public OrvRender
{
public:
    using OrvRender::OrvRender;

    QSize hint = QSize(200, 50);
    mutable QList<QPair<int, unsigned>> painted; // row, flags

    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return hint; }
    void paint(QPainter *, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        painted << qMakePair(index.row(), option.flags);
    }
};

#endif // SIZINGRENDER_H
