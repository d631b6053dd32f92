#include "tvscreens/widgets/zuepgscrollablewidget.h"

#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {

// Sent by the style manager once a style is applied.
const int ScrollWidgetStyleAppliedEvent = 1001;

enum ScrollWidgetRole {
    ScrollProgressRole = 36,
    ScrollDescriptionRole = 37,
    ScrollSecondsToStartRole = 42,
    ScrollInProgressRole = 44,
    ScrollEndedRole = 46
};

} // namespace

struct ZuEpgScrollableWidget::Private
{
    QPersistentModelIndex contentIndex;
    bool inProgress = false;
    OrvProgressBarRenderItem progressBar{ScrollProgressRole, QPalette::Highlight, QPalette::Mid};
    OrvStaticText timeText;
    OrvStaticText description;
    // The programme has no description: the text says so, dimmed.
    bool noDescription = false;
    int contentsSpacing = 0;
    int progressBarHeight = 0;
    // The contents rectangle the texts were laid out for: a widget resized
    // while hidden gets its resize event only when shown.
    QRect laidOutRect;
    // Wakes the status line when the minutes to the start count down and
    // when the programme begins.
    QTimer countdown;
};

ZuEpgScrollableWidget::ZuEpgScrollableWidget(QWidget *parent) : QWidget(parent), d(new Private)
{
    setObjectName(QStringLiteral("ZuEpgScrollableWidget"));
    setForegroundRole(QPalette::WindowText);
    d->timeText.setFont(font());
    d->description.setFont(font());
    d->countdown.setSingleShot(true);
    d->countdown.setTimerType(Qt::PreciseTimer);
    connect(&d->countdown, &QTimer::timeout, this, [this] { followContentStatus(); });
}

ZuEpgScrollableWidget::~ZuEpgScrollableWidget() = default;

QModelIndex ZuEpgScrollableWidget::contentIndex() const
{
    return d->contentIndex;
}

void ZuEpgScrollableWidget::setContentIndex(const QModelIndex &index)
{
    d->contentIndex = index;
    setProgramDescription(index.data(ScrollDescriptionRole).toString(), index);
    followContentStatus();
    update();
}

void ZuEpgScrollableWidget::followContentStatus()
{
    const QModelIndex index = d->contentIndex;
    const int seconds = index.data(ScrollSecondsToStartRole).toInt();
    setProgramInProgress(index.data(ScrollInProgressRole).toBool());
    setTimeBeforeProgram(seconds);
    // Looked at again as the shown minute ends, the last time at the start.
    if (index.isValid() && !d->inProgress && seconds > 0)
        d->countdown.start((seconds % 60 == 0 ? 60 : seconds % 60) * 1000);
    else
        d->countdown.stop();
}

bool ZuEpgScrollableWidget::isProgramInProgress() const
{
    return d->inProgress;
}

void ZuEpgScrollableWidget::setProgramInProgress(bool inProgress)
{
    d->inProgress = inProgress;
    update(progressBarRect() | d->timeText.boundingRect());
}

void ZuEpgScrollableWidget::setTimeBeforeProgram(int seconds)
{
    const QString start = tr("START");
    const QString text = start + tr(" OVER %1").arg(timeText(seconds));
    QTextLayout::FormatRange bold;
    bold.start = int(start.size());
    bold.length = int(text.size() - start.size());
    bold.format.setFontWeight(QFont::Bold);
    const QRect before = d->timeText.boundingRect();
    d->timeText.setText(text);
    d->timeText.setAdditionalFormats({bold});
    update(before | d->timeText.boundingRect());
}

void ZuEpgScrollableWidget::setProgramDescription(const QString &text, const QModelIndex &index)
{
    if (!programDescription().isEmpty() && !text.isEmpty() && index != d->contentIndex)
        return;
    d->noDescription = text.isEmpty() && d->contentIndex.isValid();
    d->description.setText(d->noDescription ? tr("NO_DESCRIPTION") : text);
    updateGeometry();
    update();
}

QString ZuEpgScrollableWidget::programDescription() const
{
    return d->noDescription ? QString() : d->description.text();
}

QString ZuEpgScrollableWidget::shownDescription() const
{
    return d->description.text();
}

QString ZuEpgScrollableWidget::timeText(int seconds) const
{
    const int s = qMax(0, seconds);
    return QCoreApplication::translate("QObject", "%1h %2m")
        .arg(QString::number(s / 3600), QString::number((s % 3600) / 60));
}

QString ZuEpgScrollableWidget::statusText() const
{
    return d->timeText.text();
}

QList<QTextLayout::FormatRange> ZuEpgScrollableWidget::statusFormats() const
{
    return d->timeText.additionalFormats();
}

ZuEpgScrollableWidget::Status ZuEpgScrollableWidget::status() const
{
    if (d->inProgress)
        return d->progressBarHeight > 0 ? ProgressStatus : NoStatus;
    if (d->contentIndex.data(ScrollEndedRole).toBool())
        return NoStatus;
    return TimeStatus;
}

QRect ZuEpgScrollableWidget::statusRect() const
{
    ensureLayout();
    return d->timeText.boundingRect();
}

QRect ZuEpgScrollableWidget::progressBarRect() const
{
    ensureLayout();
    return d->progressBar.rect();
}

QRect ZuEpgScrollableWidget::descriptionRect() const
{
    ensureLayout();
    return d->description.boundingRect();
}

int ZuEpgScrollableWidget::contentsSpacing() const
{
    return d->contentsSpacing;
}

void ZuEpgScrollableWidget::setContentsSpacing(int spacing)
{
    d->contentsSpacing = qMax(0, spacing);
    relayout();
}

int ZuEpgScrollableWidget::progressBarHeight() const
{
    return d->progressBarHeight;
}

void ZuEpgScrollableWidget::setProgressBarHeight(int height)
{
    d->progressBarHeight = qMax(0, height);
    relayout();
}

int ZuEpgScrollableWidget::progressBarCornerRadius() const
{
    return d->progressBar.cornerRadius();
}

void ZuEpgScrollableWidget::setProgressBarCornerRadius(int radius)
{
    d->progressBar.setCornerRadius(qMax(0, radius));
    update(progressBarRect());
}

QSize ZuEpgScrollableWidget::sizeHint() const
{
    ensureLayout();
    const QMargins m = contentsMargins();
    return QSize(width(), d->timeText.boundingRect().height() + d->contentsSpacing + maximalHeight(d->description)
                              + m.top() + m.bottom());
}

void ZuEpgScrollableWidget::ensureLayout() const
{
    if (d->laidOutRect != contentsRect())
        const_cast<ZuEpgScrollableWidget *>(this)->layoutTexts();
}

QList<int> ZuEpgScrollableWidget::lineStops() const
{
    ensureLayout();
    QList<int> stops;
    for (int i = 0; i < d->description.lineCount(); ++i)
        stops << int(d->description.y() + d->description.lineAt(i).y());
    return stops;
}

void ZuEpgScrollableWidget::relayout()
{
    layoutTexts();
    updateGeometry();
    update();
}

void ZuEpgScrollableWidget::layoutTexts()
{
    const QRect r = contentsRect();
    d->laidOutRect = r;
    d->timeText.move(r.topLeft());
    d->timeText.setMaximumSize(r.width(), -1);
    d->progressBar.setRect(r.left(), r.top(), r.width(), d->progressBarHeight);
    const QRect time = d->timeText.boundingRect();
    const int top = time.top() + time.height() + d->contentsSpacing;
    d->description.move(r.left(), top);
    // Never below one pixel: a height below 1 would mean no limit.
    d->description.setMaximumSize(r.width(), qMax(1, r.top() + r.height() - top));
}

void ZuEpgScrollableWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == ScrollWidgetStyleAppliedEvent) {
        relayout();
        return;
    }
    QWidget::customEvent(event);
}

void ZuEpgScrollableWidget::paintEvent(QPaintEvent *)
{
    ensureLayout();
    QPainter painter(this);
    painter.setPen(palette().color(d->noDescription ? QPalette::Mid : foregroundRole()));
    d->description.draw(&painter);
    painter.setPen(palette().color(foregroundRole()));
    switch (status()) {
    case ProgressStatus: {
        OrvRenderOption option;
        option.initFrom(this);
        option.rect = rect();
        d->progressBar.paint(&painter, option, d->contentIndex);
        break;
    }
    case TimeStatus: d->timeText.draw(&painter); break;
    case NoStatus: break;
    }
}

void ZuEpgScrollableWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ZuEpgScrollableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        d->timeText.setFont(font());
        d->description.setFont(font());
        relayout();
    }
    QWidget::changeEvent(event);
}

#include "moc_zuepgscrollablewidget.cpp"
