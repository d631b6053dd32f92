#ifndef PLAYBACKWINDOWSTANDINS_H
#define PLAYBACKWINDOWSTANDINS_H

// Stand-ins for the playback window's parts that the VOD and TV screens
// make: an episode row, a recommendations row and a radio logo with the
// operations and signals of the real ones, drawn plainly enough for the
// gallery. The tests and the gallery install them through the creator.

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "playback/playbackwindowparts.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

namespace PlaybackStandIns {

inline void drawTiles(QWidget *widget, const QStringList &titles, int current, bool focused)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), QColor(0x10, 0x14, 0x1c, 0xe0));
    if (titles.isEmpty())
        return;
    // The tiles keep inside the screen's safe area, as the real rows do.
    const QRect area = safeContentsRect(widget);
    const int gap = 16;
    const int count = titles.size();
    const int tileWidth = qMax(40, (area.width() + gap) / count - gap);
    QFont font = widget->font();
    font.setPixelSize(qMax(12, widget->height() / 10));
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QRect tile(area.left() + i * (tileWidth + gap), area.top(), tileWidth, qMax(0, area.height() - gap));
        painter.fillRect(tile, QColor(0x2a, 0x33, 0x44));
        if (i == current) {
            painter.setPen(QPen(focused ? QColor(0xff, 0xc0, 0x20) : QColor(0x80, 0x80, 0x80), 4));
            painter.drawRect(tile.adjusted(2, 2, -2, -2));
        }
        painter.setPen(Qt::white);
        const QRect text = tile.adjusted(10, 10, -10, -10);
        // A word longer than the tile ends in "…".
        QStringList words = titles.at(i).split(QLatin1Char(' '));
        for (QString &word : words)
            word = painter.fontMetrics().elidedText(word, Qt::ElideRight, text.width());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, words.join(QLatin1Char(' ')));
    }
}

class EpisodeInfo : public Zu::PlaybackEpisodeInfo
{
public:
    explicit EpisodeInfo(QWidget *parent)
        : Zu::PlaybackEpisodeInfo(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    void setModel(QAbstractItemModel *m) override { model = m; }
    void setCurrentIndex(const QModelIndex &index) override
    {
        current = index;
        Q_EMIT currentChanged(index);
        update();
    }
    void setPresentationModel(Zu::MovieCardModelAccess *m) override { presentation = m; }

    QPointer<QAbstractItemModel> model;
    QPersistentModelIndex current;
    Zu::MovieCardModelAccess *presentation = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStringList titles;
        for (int row = 0; model && row < model->rowCount(); ++row)
            titles << model->index(row, 0).data().toString();
        drawTiles(this, titles, current.row(), hasFocus());
    }
};

struct Recommendation {
    QString title;
    QString link;
    int id = 0;
    QString shelfId;
    int duration = 0;
};

class Recommendations : public Zu::PlaybackRecommendations
{
public:
    explicit Recommendations(QWidget *parent)
        : Zu::PlaybackRecommendations(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    void retranslate() override { ++retranslations; }
    void setHintLabelsVisible(bool visible) override { hintLabelsVisible = visible; }
    void emitViewSelectionChanged() override { ++selectionAnnouncements; }
    QString selectedMovieLink() const override { return selected().link; }
    int selectedMovieId() const override { return selected().id; }
    int selectedPosition() const override { return current; }
    QString selectedShelfId() const override { return selected().shelfId; }
    int selectedMovieDuration() const override { return selected().duration; }

    // Chooses the entry as OK on it does.
    void choose(int index)
    {
        current = index;
        Q_EMIT recommendedMovieSelected();
    }

    QList<Recommendation> entries;
    int current = 0;
    int retranslations = 0;
    int selectionAnnouncements = 0;
    bool hintLabelsVisible = true;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return)
            choose(current);
        else
            event->ignore();
    }
    void paintEvent(QPaintEvent *) override
    {
        QStringList titles;
        for (const Recommendation &entry : entries)
            titles << entry.title;
        drawTiles(this, titles, current, hasFocus());
    }

private:
    Recommendation selected() const { return current >= 0 && current < entries.size() ? entries.at(current) : Recommendation(); }
};

class RadioLogo : public Zu::PlaybackRadioLogo
{
public:
    using Zu::PlaybackRadioLogo::PlaybackRadioLogo;
    void setUrl(const QString &u) override
    {
        url = u;
        update();
    }
    QString url;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int side = qMin(width(), height()) / 3;
        const QRect circle(QPoint((width() - side) / 2, (height() - side) / 2), QSize(side, side));
        painter.setBrush(QColor(0x20, 0x30, 0x50));
        painter.setPen(QPen(QColor(0xff, 0xc0, 0x20), 4));
        painter.drawEllipse(circle);
        QFont font = this->font();
        font.setPixelSize(qMax(12, side / 8));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(circle, Qt::AlignCenter | Qt::TextWordWrap, url.section(QLatin1Char('/'), -1));
    }
};

class Parts : public Zu::PlaybackWindowParts
{
public:
    Zu::PlaybackEpisodeInfo *createEpisodeInfoWidget(QWidget *parent) override
    {
        episodeInfo = new EpisodeInfo(parent);
        return episodeInfo;
    }
    Zu::PlaybackRecommendations *createRecommendedMoviesWidget(QWidget *parent) override
    {
        recommendations = new Recommendations(parent);
        return recommendations;
    }
    Zu::PlaybackRadioLogo *createRadioLogo(QWidget *parent) override
    {
        radioLogo = new RadioLogo(parent);
        return radioLogo;
    }

    QPointer<EpisodeInfo> episodeInfo;
    QPointer<Recommendations> recommendations;
    QPointer<RadioLogo> radioLogo;
};

} // namespace PlaybackStandIns

#endif // PLAYBACKWINDOWSTANDINS_H
