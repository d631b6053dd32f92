#include "orvsubtitleswidget.h"
#include "orvsubtitleswidget_p.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvsubtitles.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "player/orvplayer.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QTextOption>

namespace {
const int subtitlesWidgetMarkupKind = 2;
const int subtitlesWidgetBottomMargin = 19;
const int subtitlesWidgetBitmapOverlap = 2;

bool subtitlesWidgetIsLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}
} // namespace

// The same result as removing every match of "<.*?>" (where "." stops at a
// line end), in one pass: a "<" with no ">" before the line ends starts no
// tag, and neither does any later "<" on that line, so stream text with
// thousands of unbalanced "<" costs no more than its length.
QString subtitlesDisplayText(int kind, const QString &text)
{
    if (kind != subtitlesWidgetMarkupKind)
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('<')) {
            result.append(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && text.at(end) != QLatin1Char('>') && !subtitlesWidgetIsLineEnd(text.at(end)))
            ++end;
        if (end < size && text.at(end) == QLatin1Char('>')) {
            i = end + 1;
            continue;
        }
        // No tag closes on this line: keep the rest of it.
        result.append(QStringView(text).mid(i, end - i));
        i = end;
    }
    return result;
}

class OrvSubtitlesWidgetPrivate
{
public:
    QString text;
    QList<QImage> images;
    QPointer<OrvPlayer> player;
    bool subscribed = false;
};

OrvSubtitlesWidget::OrvSubtitlesWidget(QWidget *parent) : QWidget(parent), d(new OrvSubtitlesWidgetPrivate)
{
    d->player = OrvPlayer::player();
}

OrvSubtitlesWidget::~OrvSubtitlesWidget() = default;

void OrvSubtitlesWidget::setSubtitleProcessingEnabled(bool enabled)
{
    if (!d->player)
        return;
    if (enabled && !d->subscribed) {
        d->subscribed = bool(connect(d->player.data(), &OrvPlayer::gotSubtitle, this, &OrvSubtitlesWidget::gotSubtitles));
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
            << objectName() << (d->subscribed ? "subscribed" : "failed to subscribe") << "to player subtitles";
    } else if (!enabled && d->subscribed) {
        d->subscribed = !disconnect(d->player.data(), &OrvPlayer::gotSubtitle, this, &OrvSubtitlesWidget::gotSubtitles);
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
            << objectName() << (d->subscribed ? "failed to unsubscribe" : "unsubscribed") << "from player subtitles";
    }
}

bool OrvSubtitlesWidget::isSubtitleProcessingEnabled() const
{
    return d->subscribed;
}

void OrvSubtitlesWidget::resetSubtitles()
{
    d->text.clear();
    d->images.clear();
}

QString OrvSubtitlesWidget::subtitleText() const
{
    return d->text;
}

QList<QImage> OrvSubtitlesWidget::subtitleImages() const
{
    return d->images;
}

void OrvSubtitlesWidget::gotSubtitles(bool state)
{
    resetSubtitles();
    if (state && d->player) {
        OrvSubtitles subtitles = d->player->getSubtitles();
        switch (subtitles.kind()) {
        case OrvSubtitles::Text:
        case subtitlesWidgetMarkupKind:
            if (subtitles.text()) {
                d->text = subtitlesDisplayText(subtitles.kind(), *subtitles.text());
                OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "void OrvSubtitlesWidget::gotSubtitles(bool)" << d->text;
            }
            break;
        case OrvSubtitles::Bitmaps:
            for (const QPair<QImage, QRect> &bitmap : subtitles.bitmaps())
                d->images.append(bitmap.first.copy());
            break;
        default:
            break;
        }
        subtitles.free();
    }
    update();
}

QRect OrvSubtitlesWidget::textRect() const
{
    if (d->text.isEmpty())
        return QRect();
    return QFontMetrics(font()).boundingRect(contentsRect(), Qt::AlignTop | Qt::AlignHCenter, d->text);
}

QList<QRect> OrvSubtitlesWidget::imageRects() const
{
    // The last bitmap sits lowest, inside the screen's safe area; each one
    // above overlaps it a little.
    const QRect contents = contentsRect();
    QList<QRect> rects;
    rects.reserve(d->images.size());
    for (qsizetype i = 0; i < d->images.size(); ++i)
        rects.append(QRect());
    const qint64 safeBottom = qint64(safeContentsRect(this).bottom()) + 1 - subtitlesWidgetBitmapOverlap;
    qint64 y = qMin(qint64(contents.bottom()) - subtitlesWidgetBottomMargin, safeBottom);
    for (qsizetype i = d->images.size() - 1; i >= 0; --i) {
        const QSize size = d->images.at(i).size();
        y -= size.height() - subtitlesWidgetBitmapOverlap;
        const int x = contents.left() + int((contents.width() - size.width()) * 0.5);
        rects[i] = QRect(x, int(qBound<qint64>(-(qint64(1) << 30), y, qint64(1) << 30)), size.width(), size.height());
    }
    return rects;
}

void OrvSubtitlesWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QColor box = palette().color(QPalette::Base);
    const QRect text = textRect();
    if (text.isValid()) {
        painter.fillRect(text, box);
        painter.drawText(QRectF(text), d->text, QTextOption());
    }
    const QList<QRect> rects = imageRects();
    for (qsizetype i = d->images.size() - 1; i >= 0; --i) {
        painter.fillRect(rects.at(i), box);
        painter.drawImage(rects.at(i), d->images.at(i));
    }
}

#include "moc_orvsubtitleswidget.cpp"
