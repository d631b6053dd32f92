#include "player/orvplayerstatisticswidget.h"

#include "player/orvplayer.h"
#include "player/orvplayerstatisticswidget_p.h"
#include "player/orvtrackinfo.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {

const int RefreshMsecs = 500;
const int SideMargin = 90;
const int TopMargin = 50;
const int DetailIndent = 30;
const int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const QString Separator = QStringLiteral(", ");

} // namespace

OrvPlayerStatisticsWidgetPrivate::OrvPlayerStatisticsWidgetPrivate(OrvPlayerStatisticsWidget *owner) : q(owner)
{
    font.setPointSize(22);
    font.setFamily(QStringLiteral("Franklin Gothic Medium Cond"));
    font.setWeight(QFont::Normal);
    lineSpacing = int(QFontMetrics(font).height() * 0.2);
    timer.setInterval(RefreshMsecs);
}

QString OrvPlayerStatisticsWidgetPrivate::humanReadableString(int value)
{
    if (value < 1024)
        return QStringLiteral("%1 bit/sec").arg(value);
    if (value < 10 * 1048576)
        return QStringLiteral("%1 Kbit/sec").arg(value >> 10);
    return QStringLiteral("%1 Mbit/sec").arg(value >> 20);
}

void OrvPlayerStatisticsWidgetPrivate::rebuildLines()
{
    items.clear();
    OrvPlayer *player = OrvPlayer::player();
    if (!player)
        return;
    items << StringItem(player->lastUrl(), 0);

    OrvPlayer::StreamStatistics statistics;
    OrvPlayer::zeroStreamStatistics(&statistics);
    if (player->acquireStreamStatistics(&statistics)) {
        QStringList transfer;
        if (statistics.streamType == 4 || statistics.streamType == 5) {
            transfer << QStringLiteral("Playing bitrate %1").arg(humanReadableString(statistics.hls.playingBitrate))
                     << QStringLiteral("Downloading bitrate %1").arg(humanReadableString(statistics.hls.downloadingBitrate));
        } else {
            transfer << QStringLiteral("Input stream bitrate %1").arg(humanReadableString(statistics.inputBitrate));
        }
        if (statistics.packetsLost >= 0)
            transfer << QStringLiteral("Lost packets %1").arg(statistics.packetsLost);
        if (statistics.packetsTooEarly >= 0)
            transfer << QStringLiteral("Packets too early %1").arg(statistics.packetsTooEarly);
        if (statistics.packetsTooLate >= 0)
            transfer << QStringLiteral("Packets too late %1").arg(statistics.packetsTooLate);
        items << StringItem(transfer.join(Separator), 0);

        QStringList decoder;
        decoder << QStringLiteral("Frame rate %1 Hz").arg(QString::number(statistics.video.frameRate / 1000.0, 'g', 6));
        const QList<QPair<const char *, int>> buffers = {{"Video buffer usage %1", statistics.video.bufferUsage},
                                                         {"Audio buffer usage %1", statistics.audio.bufferUsage},
                                                         {"Subtitles buffer usage %1", statistics.subtitles.bufferUsage},
                                                         {"Internal buffer usage %1", statistics.injector.bufferUsage}};
        for (const auto &buffer : buffers) {
            if (buffer.second >= 0)
                decoder << QString::fromLatin1(buffer.first).arg(buffer.second);
        }
        items << StringItem(decoder.join(Separator), 0);
    }

    bool ok = false;
    const QList<OrvTrackInfo> tracks = player->audioTracks(&ok);
    const OrvTrackInfo current = player->currentAudioTrack();
    if (!ok)
        return;
    for (const OrvTrackInfo &track : tracks) {
        QStringList parts = {QString::number(track.pid), track.language, track.name, OrvTrackInfo::languageName(track.language)};
        parts.removeAll(QString());
        const QString heading = track.pid == current.pid ? QStringLiteral("Track %1 (Current)") : QStringLiteral("Track %1");
        items << StringItem(heading.arg(parts.join(Separator)), 0);

        QStringList details = {QStringLiteral("%1 codec").arg(OrvTrackInfo::codecTypeToString(track.codec)),
                               QStringLiteral("%1 channels").arg(track.channels),
                               QStringLiteral("%1 bit rate").arg(humanReadableString(track.bitrate)),
                               QStringLiteral("%1 Hz").arg(track.sampleRate)};
        if (track.channelsLayout != 0)
            details << QStringLiteral("%1 audio channels").arg(OrvTrackInfo::channelsLayoutToString(track.channelsLayout));
        items << StringItem(details.join(Separator), DetailIndent);
    }
}

QList<QRect> OrvPlayerStatisticsWidgetPrivate::layoutLines() const
{
    QList<QRect> rects;
    const QFontMetrics metrics(font);
    int y = TopMargin;
    for (const StringItem &item : items) {
        const QRect box(QPoint(item.indent + SideMargin, y), QPoint(item.indent + q->width() - 1 - SideMargin, q->height() - 1));
        const QRect measured = metrics.boundingRect(box, TextFlags, item.text);
        rects << measured;
        y += measured.height() + lineSpacing;
    }
    return rects;
}

OrvPlayerStatisticsWidget::OrvPlayerStatisticsWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<OrvPlayerStatisticsWidgetPrivate>(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&d->timer, &QTimer::timeout, this, &OrvPlayerStatisticsWidget::updateInfo);
}

OrvPlayerStatisticsWidget::~OrvPlayerStatisticsWidget() = default;

void OrvPlayerStatisticsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->timer.start();
}

void OrvPlayerStatisticsWidget::hideEvent(QHideEvent *event)
{
    d->timer.stop();
    QWidget::hideEvent(event);
}

void OrvPlayerStatisticsWidget::updateInfo()
{
    d->rebuildLines();
    update();
}

void OrvPlayerStatisticsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(d->font);
    const QList<QRect> rects = d->layoutLines();
    for (int i = 0; i < d->items.size(); ++i) {
        painter.setPen(d->items[i].colour);
        painter.drawText(rects[i], TextFlags, d->items[i].text);
    }
}

#include "moc_orvplayerstatisticswidget.cpp"
