#ifndef RENDERTESTHELPERS_H
#define RENDERTESTHELPERS_H

// Render items and renders that record how they were asked to paint.

#include "toolkit/orvrender.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QModelIndex>
#include <QtGui/QPainter>

struct PaintRecord
{
    QRect rect;      // the option's rectangle
    QRect paintRect; // where the item painted
    qreal opacity = 1.0;
    QRect clip; // null without clipping
    QRect viewport;
    QRect window;
    int deviceType = 0; // QInternal::PaintDeviceFlags of the target
    QSize deviceSize;
    unsigned int flags = 0;
    int frame = 0;
};

// Fills its paint rectangle with one colour and reports it.
class RecordingItem : public OrvRenderItem
{
public:
    explicit RecordingItem(const QRect &rect = QRect(), int role = 0, QColor color = Qt::green)
        : OrvRenderItem(role, rect)
        , color(color)
    { }
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &) const override
    {
        PaintRecord record;
        record.rect = option.rect;
        record.paintRect = paintRect(option);
        record.opacity = painter->opacity();
        record.clip = painter->hasClipping() ? painter->clipBoundingRect().toRect() : QRect();
        record.viewport = painter->viewport();
        record.window = painter->window();
        record.deviceType = painter->device()->devType();
        record.deviceSize = QSize(painter->device()->width(), painter->device()->height());
        record.flags = option.flags;
        record.frame = option.frame;
        records.append(record);
        if (paintsNothing)
            return;
        painter->fillRect(record.paintRect, color);
        saveBoundingRect(record.paintRect, option);
    }
    QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const override
    {
        return hint.isValid() ? hint : OrvRenderItem::sizeHint(option, index);
    }
    void relayout(const OrvRenderOption &option) override { relayouts.append(option.rect); }

    QColor color;
    QSize hint;
    bool paintsNothing = false;
    mutable QList<PaintRecord> records;
    QList<QRect> relayouts;
};

#endif // RENDERTESTHELPERS_H
