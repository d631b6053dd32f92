#include "orvzulocalfileplaybackinfowidget.h"

#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvmultilinetext.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/stylevaluetypes.h"
#include "widgets/orvzuclockwidget.h"

#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

namespace {
const int localFileInfoFileNameRole = 34;
const int localFileInfoFontPoints = 26;
const int localFileInfoFontWeight = 75;
} // namespace

class OrvZuLocalFilePlaybackInfoWidgetPrivate
{
public:
    explicit OrvZuLocalFilePlaybackInfoWidgetPrivate(OrvZuLocalFilePlaybackInfoWidget *q) : q(q), fileName(q) { }

    OrvZuLocalFilePlaybackInfoWidget *q;
    OrvZuClockWidget *clock = nullptr;
    OrvMultilineText fileName;
    QFont styledFont;
    bool styled = false;
};

OrvZuLocalFilePlaybackInfoWidget::OrvZuLocalFilePlaybackInfoWidget(QWidget *parent)
    : QWidget(parent)
    , d(new OrvZuLocalFilePlaybackInfoWidgetPrivate(this))
{
    d->clock = createClockWithIcon(this);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    updateFileNameFont();
    relayout();
}

OrvZuLocalFilePlaybackInfoWidget::~OrvZuLocalFilePlaybackInfoWidget() = default;

void OrvZuLocalFilePlaybackInfoWidget::setFileName(const QString &name)
{
    d->fileName.setText(name);
    update();
}

QString OrvZuLocalFilePlaybackInfoWidget::fileName() const
{
    return d->fileName.text();
}

QFont OrvZuLocalFilePlaybackInfoWidget::fileNameFont() const
{
    return d->fileName.font();
}

void OrvZuLocalFilePlaybackInfoWidget::setFileNameFont(const QFont &font)
{
    d->styledFont = font;
    d->styled = true;
    updateFileNameFont();
    relayout();
}

QRect OrvZuLocalFilePlaybackInfoWidget::fileNameRect() const
{
    return d->fileName.rect();
}

OrvZuClockWidget *OrvZuLocalFilePlaybackInfoWidget::clock() const
{
    return d->clock;
}

void OrvZuLocalFilePlaybackInfoWidget::setContentIndex(const QModelIndex &index)
{
    QVariant name = index.data(localFileInfoFileNameRole);
    if (!name.isValid())
        name = index.data(Qt::DisplayRole);
    setFileName(name.isValid() ? name.toString() : QString());
}

void OrvZuLocalFilePlaybackInfoWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateFileNameFont();
        // The clock's height follows the font.
        relayout();
    }
}

void OrvZuLocalFilePlaybackInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        relayout();
    QWidget::customEvent(event);
}

void OrvZuLocalFilePlaybackInfoWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    d->fileName.draw(&painter, QRectF(event->rect()));
}

void OrvZuLocalFilePlaybackInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OrvZuLocalFilePlaybackInfoWidget::relayout()
{
    d->clock->fitToContents();
    alignWidget(d->clock, Qt::AlignBottom | Qt::AlignRight);
    const QRect contents = contentsRect();
    d->fileName.setMaxWidth(contents.width());
    // A long name takes the lines that stand above the clock, up to three.
    int lines = 3;
    d->fileName.setMaxLinesCount(lines);
    while (lines > 1 && contents.top() + d->fileName.maxSize().height() > d->clock->geometry().top())
        d->fileName.setMaxLinesCount(--lines);
    d->fileName.move(contents.topLeft());
}

void OrvZuLocalFilePlaybackInfoWidget::updateFileNameFont()
{
    QFont font;
    font.setPointSize(localFileInfoFontPoints);
    font.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(localFileInfoFontWeight)));
    d->fileName.setFont(d->styled ? d->styledFont : fontFromTemplate(font, this));
    // Lines of the font just set: a line of another font may not hold it.
    d->fileName.setMaxLinesCount(1);
    update();
}

#include "moc_orvzulocalfileplaybackinfowidget.cpp"
