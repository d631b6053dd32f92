#include "tvscreens/widgets/orvzuugcinfowidget.h"
#include "tvscreens/widgets/orvzuugcinfowidget_p.h"

#include "infrastructure/helpers/orvunithelpers.h"
#include "toolkit/orvstylemanager.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {

// Roles of the upload list model.
enum UgcInfoRole {
    UgcInfoDescriptionRole = 4,
    UgcInfoTotalQuotaRole = 16,
    UgcInfoUsedQuotaRole = 17
};

QString ugcInfoSizeText(const QVariant &bytes)
{
    return convertIntSizeToText(qMax(0LL, bytes.toLongLong()), true);
}

// Sets the text, then a format over all of it, touching neither when equal
// so that painting does not ask for another paint.
bool ugcInfoAssign(OrvMultilineText *text, const QString &value, const QBrush &foreground = QBrush())
{
    QList<QTextLayout::FormatRange> formats;
    if (foreground.style() != Qt::NoBrush) {
        QTextLayout::FormatRange range;
        range.start = 0;
        range.length = int(value.size());
        range.format.setForeground(foreground);
        formats << range;
    }
    const bool formatsChanged = text->additionalFormats() != formats;
    const bool textChanged = text->text() != value;
    if (formatsChanged)
        text->setAdditionalFormats(formats);
    if (textChanged)
        text->setText(value);
    else if (formatsChanged)
        text->relayout();
    return formatsChanged || textChanged;
}

} // namespace

OrvZuUGCInfoWidgetPrivate::OrvZuUGCInfoWidgetPrivate(OrvZuUGCInfoWidget *owner) : widget(owner)
{
    labels = {&totalHeader, &totalValue, &usedHeader, &usedValue, &descriptionHeader, &description};
}

bool OrvZuUGCInfoWidgetPrivate::updateContent()
{
    // An account without a quota (none reported yet) shows no "0 bytes" of
    // it: the quota lines go, the description moves up.
    const qint64 total = contentIndex.data(UgcInfoTotalQuotaRole).toLongLong();
    const bool quota = total > 0;
    bool changed = quota != quotaShown;
    quotaShown = quota;
    const QBrush header(widget->palette().color(QPalette::Mid), Qt::SolidPattern);
    changed |= ugcInfoAssign(&totalValue, quota ? ugcInfoSizeText(total) : QString());
    changed |= ugcInfoAssign(&usedValue, quota ? ugcInfoSizeText(contentIndex.data(UgcInfoUsedQuotaRole)) : QString());
    changed |= ugcInfoAssign(&totalHeader, quota ? OrvZuUGCInfoWidget::tr("TOTAL_QUOTA:") : QString(), header);
    changed |= ugcInfoAssign(&usedHeader, quota ? OrvZuUGCInfoWidget::tr("USED_QUOTA:") : QString(), header);
    const QString text = contentIndex.data(UgcInfoDescriptionRole).toString();
    changed |= ugcInfoAssign(&description, text);
    // A file without a description shows no heading over nothing.
    changed |= ugcInfoAssign(&descriptionHeader, text.isEmpty() ? QString() : OrvZuUGCInfoWidget::tr("DESCRIPTION:"),
                             header);
    return changed;
}

QList<OrvMultilineText *> OrvZuUGCInfoWidgetPrivate::shownLabels() const
{
    // Headers and values alternate in the list, whichever are shown.
    return quotaShown ? labels : labels.mid(4);
}

void OrvZuUGCInfoWidgetPrivate::stack(const QList<OrvMultilineText *> &texts, const QPoint &topLeft)
{
    texts.first()->move(topLeft);
    for (int i = 1; i < texts.size(); ++i) {
        const OrvMultilineText *above = texts.at(i - 1);
        // A value sits closer under its header than a header under a value.
        const int gap = i % 2 ? 4 : 8;
        const int height = qMax(QFontMetrics(above->font()).lineSpacing(), above->height());
        texts.at(i)->move(above->x(), above->y() + height + gap);
    }
}

void OrvZuUGCInfoWidgetPrivate::relayout()
{
    const QRect r = widget->contentsRect();
    for (OrvMultilineText *text : std::as_const(labels))
        text->setMaxWidth(r.width());
    // Every text gets its place; without a quota the rest moves up over
    // the quota's.
    stack(labels, r.topLeft());
    if (!quotaShown)
        stack(shownLabels(), r.topLeft());
    // Whole lines down to the contents' bottom, measured from the
    // description's own top; a font without a line height counts one pixel.
    const int line = qMax(1, QFontMetrics(description.font()).lineSpacing());
    const int room = r.bottom() + 1 - description.y();
    descriptionFits = room >= line;
    description.setMaxHeight(descriptionFits ? room - room % line : line);
}

OrvZuUGCInfoWidget::OrvZuUGCInfoWidget(QWidget *parent) : QWidget(parent), d(new OrvZuUGCInfoWidgetPrivate(this))
{
    for (OrvMultilineText *text : std::as_const(d->labels)) {
        text->setParentWidget(this);
        text->setFont(font());
    }
    setForegroundRole(QPalette::WindowText);
    d->relayout();
}

OrvZuUGCInfoWidget::~OrvZuUGCInfoWidget() = default;

QModelIndex OrvZuUGCInfoWidget::contentIndex() const
{
    return d->contentIndex;
}

void OrvZuUGCInfoWidget::setContentIndex(const QModelIndex &index)
{
    d->contentIndex = index;
    update();
}

void OrvZuUGCInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvZuUGCInfoWidget::paintEvent(QPaintEvent *)
{
    // New texts can change the heights the texts below are stacked by.
    if (d->updateContent())
        d->relayout();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QList<OrvMultilineText *> shown = d->shownLabels();
    for (const OrvMultilineText *text : shown) {
        if (text != &d->description || d->descriptionFits)
            text->draw(&painter, QRectF());
    }
}

void OrvZuUGCInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuUGCInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        for (OrvMultilineText *text : std::as_const(d->labels))
            text->setFont(font());
        d->relayout();
    }
    QWidget::changeEvent(event);
}

#include "moc_orvzuugcinfowidget.cpp"
