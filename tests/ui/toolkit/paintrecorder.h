#ifndef PAINTRECORDER_H
#define PAINTRECORDER_H

// A paint device that keeps what was drawn on it as geometry: pictures with
// their target rectangles, shapes with their bounding rectangles and the
// brush and clip in effect. Tests compare these, not pixels.

#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QPixmap>

struct PaintCommand
{
    enum Kind {
        Picture,
        Shape,
        Text
    };
    Kind kind = Shape;
    QRectF rect;
    qint64 pictureKey = 0; // cacheKey of the picture drawn
    QColor brush;          // the brush colour of a shape
    QRectF clip;           // null without clipping
    QColor pen;            // the pen colour in effect
    QString text;          // the text of a text item
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brush = state.brush();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipEnabled)) {
            m_clip = QRectF();
            if (state.isClipEnabled() && state.clipOperation() != Qt::NoClip) {
                if (state.state() & QPaintEngine::DirtyClipPath)
                    m_clip = state.clipPath().boundingRect();
                else if (state.state() & QPaintEngine::DirtyClipRegion)
                    m_clip = state.clipRegion().boundingRect();
                else
                    m_clip = m_lastClip;
            }
            if (!m_clip.isNull())
                m_lastClip = m_clip;
        }
    }
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &) override
    {
        add(PaintCommand::Picture, r, pixmap.cacheKey());
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        add(PaintCommand::Picture, r, image.cacheKey());
    }
    void drawPath(const QPainterPath &path) override { add(PaintCommand::Shape, path.boundingRect(), 0); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        add(PaintCommand::Shape, QPolygonF(QList<QPointF>(points, points + count)).boundingRect(), 0);
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(PaintCommand::Shape, rects[i], 0);
    }
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        add(PaintCommand::Text, QRectF(point, QSizeF(item.width(), item.ascent())), 0);
        commands.last().text = item.text();
    }

    QList<PaintCommand> commands;

private:
    void add(PaintCommand::Kind kind, const QRectF &rect, qint64 key)
    {
        PaintCommand command;
        command.kind = kind;
        command.rect = rect;
        command.pictureKey = key;
        command.brush = m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color();
        command.clip = m_clip;
        command.pen = m_pen.style() == Qt::NoPen ? QColor() : m_pen.color();
        commands.append(command);
    }
    QBrush m_brush;
    QPen m_pen;
    QRectF m_clip;
    QRectF m_lastClip;
};

class PaintRecorder : public QPaintDevice
{
public:
    explicit PaintRecorder(const QSize &size = QSize(800, 600)) : m_size(size) { }
    ~PaintRecorder() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<PaintCommand> &commands() { return m_engine.commands; }
    QList<PaintCommand> commands(PaintCommand::Kind kind) const
    {
        QList<PaintCommand> result;
        for (const PaintCommand &command : m_engine.commands) {
            if (command.kind == kind)
                result.append(command);
        }
        return result;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable RecordingPaintEngine m_engine;
};

#endif // PAINTRECORDER_H
