#include "sdk/orvdralosdkteletextrenderer.h"

#include "core/orvstb.h"

#include <dralosdk/playertypes.h>

#include <QtCore/QDebug>
#include <QtCore/QUuid>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {

const int s_pageColumns = 40;
const int s_pageRows = 25;
const int s_transparent = Qt::transparent;

// Cells carry Qt's global colours; anything else paints nothing.
int cellColour(int colour)
{
    return colour >= Qt::color0 && colour <= Qt::transparent ? colour : s_transparent;
}

QChar printable(QChar c)
{
    return c.unicode() < 32 ? QLatin1Char(' ') : c;
}

} // namespace

class OrvDraloSdkTeletextRendererPrivate
{
public:
    QUuid lastPageId;
    OrvPlayer::TeletextRenderFlags lastFlags;
    QRect lastDirtyRect;
    QFont font;
    int cellWidth = 0;
    int cellHeight = 0;
    int baseline = 0;
    QSharedPointer<QImage> pageImage;
    QSharedPointer<QImage> rowImage;
    bool debugDump = false;
};

OrvDraloSdkTeletextRenderer::OrvDraloSdkTeletextRenderer() : OrvDraloSdkTeletextRenderer(QFont(QStringLiteral("teletext2"), 14))
{ }

OrvDraloSdkTeletextRenderer::OrvDraloSdkTeletextRenderer(const QFont &font) : d(new OrvDraloSdkTeletextRendererPrivate)
{
    d->font = font;
    d->font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    d->font.setStyleStrategy(QFont::NoAntialias);
    init();
}

OrvDraloSdkTeletextRenderer::~OrvDraloSdkTeletextRenderer() = default;

void OrvDraloSdkTeletextRenderer::init()
{
    bool ok = false;
    const int debug = qEnvironmentVariableIntValue("ORV_TELETEXT_DEBUG", &ok);
    d->debugDump = ok && debug != 0;

    const QFontMetrics metrics(d->font);
    // A font without metrics still gets cells of one pixel, so the images
    // stay valid.
    d->cellWidth = qMax(1, metrics.maxWidth());
    d->cellHeight = qMax(1, metrics.height() - 1);
    d->baseline = qMax(0, metrics.ascent() - 1);

    d->pageImage = createImage(s_pageColumns * d->cellWidth, s_pageRows * d->cellHeight);
    d->rowImage = createImage(s_pageColumns * d->cellWidth, d->cellHeight);
}

QSharedPointer<QImage> OrvDraloSdkTeletextRenderer::createImage(int width, int height)
{
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (OrvStb *device = OrvStb::instance()) {
        QImage *image = device->createAcceleratedImage(width, height, format);
        if (image && !image->isNull())
            return QSharedPointer<QImage>(image);
        delete image;
    }
    return QSharedPointer<QImage>::create(width, height, format);
}

QSharedPointer<QImage> OrvDraloSdkTeletextRenderer::image() const
{
    return d->pageImage;
}

int OrvDraloSdkTeletextRenderer::cellWidth() const
{
    return d->cellWidth;
}

int OrvDraloSdkTeletextRenderer::cellHeight() const
{
    return d->cellHeight;
}

void OrvDraloSdkTeletextRenderer::setDirty()
{
    d->lastPageId = QUuid();
    d->lastFlags = {};
}

void OrvDraloSdkTeletextRenderer::drawTextBackground(QPainter *painter, const QRect &rect, const QString &text)
{
    int leading = 0;
    while (leading < text.size() && text.at(leading) == QLatin1Char(' '))
        ++leading;
    int trailing = 0;
    if (leading == text.size()) {
        trailing = leading;
    } else {
        while (trailing < text.size() && text.at(text.size() - 1 - trailing) == QLatin1Char(' '))
            ++trailing;
    }
    const QRect box = rect.adjusted(leading * d->cellWidth, 0, -trailing * d->cellWidth, 0);
    if (box.width() > 0 && box.height() > 0)
        painter->fillRect(box, Qt::black);
}

void OrvDraloSdkTeletextRenderer::drawPage(const QSharedPointer<DraloSdk::TeletextPage> &page,
                                           OrvPlayer::TeletextRenderFlags flags, QRect *rect)
{
    if (!page) {
        if (rect)
            *rect = QRect();
        return;
    }
    if (page->id() == d->lastPageId && flags == d->lastFlags) {
        if (rect)
            *rect = d->lastDirtyRect;
        return;
    }
    if (d->debugDump)
        page->dump();

    const bool noBackground = flags.testFlag(OrvPlayer::TeletextRender_NoBackground);
    const bool reveal = flags.testFlag(OrvPlayer::TeletextRender_Reveal);
    const bool boxedMode = page->isBoxedMode();
    const int rows = page->totalRows();
    const int columns = page->totalColumns();
    const int cw = d->cellWidth;
    const int ch = d->cellHeight;

    d->pageImage->fill(0);
    QPainter pagePainter(d->pageImage.data());
    pagePainter.setFont(d->font);

    QRect cellRect(0, 0, cw, ch);
    QRect pageRect;
    // Both carry over from row to row.
    int background = (noBackground || boxedMode) ? s_transparent : int(Qt::black);
    int foreground = Qt::white;

    for (int row = 0; row < rows; ++row) {
        bool doubleHeight = false;
        bool hasBoxed = false;
        for (int column = 0; column < columns; ++column) {
            const DraloSdk::TeletextChar &cell = page->at(row, column);
            doubleHeight = doubleHeight || (cell.attributes & DraloSdk::TeletextChar::DoubleHeight);
            hasBoxed = hasBoxed || cell.boxed;
        }
        if (boxedMode && !hasBoxed) {
            cellRect.translate(0, doubleHeight ? 2 * ch : ch);
            continue;
        }

        QPainter rowPainter;
        QPainter *painter = &pagePainter;
        if (doubleHeight) {
            d->rowImage->fill(0);
            rowPainter.begin(d->rowImage.data());
            rowPainter.setFont(d->font);
            rowPainter.translate(0, -cellRect.top());
            painter = &rowPainter;
        }

        QRect rowRect;
        QRect runRect;
        if (!noBackground) {
            for (int column = 0; column < columns; ++column) {
                const DraloSdk::TeletextChar &cell = page->at(row, column);
                const int colour = (boxedMode && !cell.boxed) ? s_transparent : cellColour(cell.background);
                if (colour != background && !runRect.isEmpty()) {
                    if (background != s_transparent) {
                        painter->fillRect(runRect, QColor(Qt::GlobalColor(background)));
                        rowRect |= runRect;
                    }
                    runRect = QRect();
                }
                runRect |= cellRect;
                cellRect.translate(cw, 0);
                background = colour;
            }
            if (!runRect.isEmpty() && background != s_transparent) {
                painter->fillRect(runRect, QColor(Qt::GlobalColor(background)));
                rowRect |= runRect;
            }
            runRect = QRect();
            cellRect.moveLeft(0);
        }

        QString runText;
        for (int column = 0; column < columns; ++column) {
            const DraloSdk::TeletextChar &cell = page->at(row, column);
            int colour = (boxedMode && !cell.boxed) ? s_transparent : cellColour(cell.foreground);
            if (cell.concealed && !reveal)
                colour = s_transparent;
            if (colour != foreground && !runRect.isEmpty()) {
                if (foreground != s_transparent) {
                    drawTextBackground(painter, runRect, runText);
                    painter->setPen(QColor(Qt::GlobalColor(foreground)));
                    painter->drawText(runRect.left(), runRect.top() + d->baseline, runText);
                    rowRect |= runRect;
                }
                runText.clear();
                runRect = QRect();
            }
            runText += printable(cell.unicode());
            runRect |= cellRect;
            cellRect.translate(cw, 0);
            foreground = colour;
        }
        if (!runRect.isEmpty() && foreground != s_transparent) {
            drawTextBackground(painter, runRect, runText);
            painter->setPen(QColor(Qt::GlobalColor(foreground)));
            painter->drawText(runRect.left(), runRect.top() + d->baseline, runText);
            rowRect |= runRect;
        }
        cellRect.moveLeft(0);

        pageRect |= rowRect;
        if (doubleHeight) {
            rowPainter.end();
            pagePainter.drawImage(QRect(0, cellRect.top(), d->pageImage->width(), 2 * ch), *d->rowImage);
            cellRect.translate(0, ch);
            rowRect.translate(0, ch);
            pageRect |= rowRect;
        }
        cellRect.translate(0, ch);
    }
    pagePainter.end();

    // Pages larger than 40 by 25 cells are cut at the image's edge.
    pageRect &= d->pageImage->rect();
    d->lastPageId = page->id();
    d->lastFlags = flags;
    d->lastDirtyRect = pageRect;
    if (rect)
        *rect = pageRect;
}

QStringList OrvDraloSdkTeletextRenderer::getText(const QSharedPointer<DraloSdk::TeletextPage> &page,
                                                 OrvPlayer::TeletextRenderFlags) const
{
    QStringList lines;
    if (!page)
        return lines;
    for (int row = 0; row < page->totalRows(); ++row) {
        QString line;
        line.reserve(page->totalColumns());
        for (int column = 0; column < page->totalColumns(); ++column)
            line += printable(page->at(row, column).unicode());
        line = line.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}
