// Fuzz target for the overlays over full-screen video: each step hands the
// subtitles widget a subtitle (kind, text of up to 100 KB, dozens of
// bitmaps of any size, empty ones included) through the player's signal and
// paints it, gives the teletext widget a page text and a subtitle box from
// the player, or resizes both.
#include "core/orvsubtitles.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvsubtitleswidget_p.h"
#include "playback/orvteletextwidget.h"
#include "testplayerbase.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <memory>

namespace {
struct PlaybackOverlaysInput
{
    const uint8_t *data;
    size_t size;
    size_t offset = 0;

    bool atEnd() const { return offset >= size; }
    uint8_t byte() { return offset < size ? data[offset++] : 0; }
    int word() { return (byte() << 8) | byte(); }
    QString text(int length)
    {
        const size_t available = qMin<size_t>(size - qMin(offset, size), size_t(length));
        const QString result = QString::fromUtf8(reinterpret_cast<const char *>(data + offset), qsizetype(available));
        offset += available;
        return result;
    }
};

class PlaybackOverlaysPlayer : public TestPlayerBase
{
public:
    OrvSubtitles next;
    QImage teletext;
    QRect teletextBox;

    OrvSubtitles getSubtitles() override { return next; }
    QImage *renderTeletextPage(uchar, uchar, TeletextRenderFlags, QRect *rect) const override
    {
        if (rect)
            *rect = teletextBox;
        return teletext.isNull() ? nullptr : const_cast<QImage *>(&teletext);
    }
    void emitSubtitle(bool show) { Q_EMIT gotSubtitle(show); }
    void emitPage(int magazine, int page) { Q_EMIT teletextPageUpdated(magazine, page); }
};

QApplication *playbackOverlaysApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_playback_overlays";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

int playbackOverlaysCoordinate(PlaybackOverlaysInput &in)
{
    static const int values[] = {0, 1, -1, 2, 19, 100, 719, 720, 1280, -100000, 100000, 1 << 30};
    return values[in.byte() % std::size(values)];
}

void playbackOverlaysPaint(QWidget *widget)
{
    QImage target(widget->size().boundedTo(QSize(2000, 1200)).expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    widget->render(&target);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    playbackOverlaysApplication();
    PlaybackOverlaysInput in{data, size};
    PlaybackOverlaysPlayer player;
    OrvSubtitlesWidget subtitles;
    subtitles.resize(1280, 720);
    subtitles.setSubtitleProcessingEnabled(true);
    OrvTeletextWidget teletext(&player);
    teletext.resize(1280, 720);

    for (int step = 0; step < 32 && !in.atEnd(); ++step) {
        switch (in.byte() % 3) {
        case 0: {
            const int kind = in.byte() % 6;
            if (kind == 3) {
                QVector<QPair<QImage, QRect>> bitmaps;
                const int count = in.byte() % 64;
                qint64 pixels = 0;
                for (int i = 0; i < count; ++i) {
                    const int width = in.word() % 1400;
                    const int height = in.word() % 800;
                    pixels += qint64(width) * height;
                    QImage bitmap;
                    if (pixels < 8000000) {
                        bitmap = QImage(width, height, QImage::Format_ARGB32);
                        bitmap.fill(Qt::white);
                    }
                    bitmaps.append(qMakePair(bitmap, QRect(in.byte(), in.byte(), width, height)));
                }
                player.next = OrvSubtitles(bitmaps, 1);
            } else if (kind == 0) {
                player.next = OrvSubtitles();
            } else {
                const QString text = in.text(qMin(in.word() * 2, 100000));
                // The record has no kind of its own for markup: its text
                // goes through the same stripping directly.
                subtitlesDisplayText(2, text);
                player.next = kind == 5 ? OrvSubtitles(text.split(QLatin1Char('\n')), 1)
                                        : OrvSubtitles(new QString(text), 1);
            }
            player.emitSubtitle(in.byte() & 1);
            playbackOverlaysPaint(&subtitles);
            break;
        }
        case 1: {
            teletext.setTeletextPage(in.text(in.byte() % 8));
            const int width = in.word() % 1000;
            const int height = in.word() % 700;
            player.teletext = width && height ? QImage(width, height, QImage::Format_ARGB32) : QImage();
            if (!player.teletext.isNull())
                player.teletext.fill(Qt::black);
            player.teletextBox = QRect(playbackOverlaysCoordinate(in), playbackOverlaysCoordinate(in),
                                       playbackOverlaysCoordinate(in), playbackOverlaysCoordinate(in));
            player.emitPage(teletext.magazine(), teletext.page());
            playbackOverlaysPaint(&teletext);
            break;
        }
        default: {
            const QSize size(in.word() % 2100, in.word() % 1300);
            subtitles.resize(size);
            teletext.resize(size);
            subtitles.setContentsMargins(in.byte() % 64, in.byte() % 64, in.byte() % 64, in.byte() % 64);
            break;
        }
        }
    }
    subtitles.resetSubtitles();
    return 0;
}
