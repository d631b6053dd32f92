#include "orvzuplayerwidget.h"

#include "app/core/vodplaybackaccess.h"
#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "orvplayermanager.h"
#include "player/orvplayer.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvfocuschain.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/radiobuttonbox.h"

#include <QtCore/QPointer>
#include <QtCore/QTime>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {
using PlayerWidgetButton = OrvZuStandardButtons::StandardButton;

const int playerWidgetKeyPlayPause = 0x01010000;
const int playerWidgetKeyFastBackward = 0x01000061;
const int playerWidgetKeyFastForward = 0x01000062;
const int playerWidgetKeySettings = 0x01010002;
const int playerWidgetDaySeconds = 24 * 3600;

// Whole seconds of a reported time; reports of any size stay in range.
qint64 playerWidgetWholeSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    return qint64(qBound(-1e12, seconds, 1e12));
}

// The time of day reached from midnight, as "h:mm:ss".
QString playerWidgetClockText(qint64 seconds)
{
    // A position before the start reads as the start.
    const int wrapped = int(qMax<qint64>(0, seconds) % playerWidgetDaySeconds);
    return QTime(0, 0).addSecs(wrapped).toString(QStringLiteral("h:mm:ss"));
}

// A share of the timeline's width; reports outside the media count as its ends.
int playerWidgetOffset(int width, double part, double whole)
{
    double ratio = part / whole;
    if (!std::isfinite(ratio))
        ratio = 0;
    return int(width * qBound(0.0, ratio, 1.0));
}
} // namespace

class OrvZuPlayerWidgetPrivate
{
public:
    explicit OrvZuPlayerWidgetPrivate(OrvZuPlayerWidget *q) : q(q) { }

    void onStateChanged(int state);
    void onProgress(float position, float duration, float pauseLive, float availableBegin);
    void rebuildButtons(bool playing);
    bool rewindAllowed() const;
    void relayout();
    QRect computeTimeline() const;
    QRect played() const;
    QRect marker() const;
    bool acceptsEvents() const { return q->isVisible() || isOpening(q); }

    OrvZuPlayerWidget *q;
    float position = 0;
    float duration = 0;
    float pauseLiveDuration = -1.0f;
    float availableBegin = 0;
    Zu::VodPlaybackAccess *playbackService = nullptr;
    OrvZuPlayerWidget::Mode mode = OrvZuPlayerWidget::Mode_Normal;
    OrvButtonBox *buttonBox = nullptr;
    QPointer<OrvPlayerManager> manager;
    OrvFocusChain focusChain;
    Zu::RadioButtonBox *assetTypeBox = nullptr;
    QRect timeline;
    QRect totalTime;
    QRect currentTime;
    QRect recordTime;
    QRect rewindValue;
    QDateTime beginTime;
    QString recordFormat;
    int timeSpacing = 0;
    int timelineRadius = 0;
    int timelineHeight = 0;
    int timelineTopIndent = 0;
    int heightHintNormalMode = 0;
    int heightHintNoButtonMode = 0;
    int heightHintNormalTooltipMode = 0;
    int heightHintNoButtonTooltipMode = 0;
    int rewindValueVerticalShift = 0;
    int rewindValueHorizontalShift = 0;
    int recordTimeVerticalShift = 0;
    Qt::Alignment recordTimeAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QColor pauseLiveColor;
    bool nextPreviousVisible = false;
    bool settingsEnabled = false;
    bool toolTipMode = false;
};

void OrvZuPlayerWidgetPrivate::onStateChanged(int state)
{
    switch (state) {
    case OrvPlayerManager::Playing:
        rebuildButtons(true);
        buttonBox->setCurrentButton(OrvZuStandardButtons::PAUSE);
        break;
    case OrvPlayerManager::Paused:
        rebuildButtons(false);
        buttonBox->setCurrentButton(OrvZuStandardButtons::PLAY);
        break;
    case OrvPlayerManager::RewindingBackward:
        rebuildButtons(false);
        buttonBox->setCurrentButton(OrvZuStandardButtons::BACKWARD_REWIND);
        break;
    case OrvPlayerManager::RewindingForward:
        rebuildButtons(false);
        buttonBox->setCurrentButton(OrvZuStandardButtons::FORWARD_REWIND);
        break;
    case OrvPlayerManager::Stopped:
    case OrvPlayerManager::Inactive:
        rebuildButtons(false);
        buttonBox->setCurrentButton(OrvZuStandardButtons::PLAY);
        position = 0;
        duration = 0;
        pauseLiveDuration = -1.0f;
        q->update(currentTime | timeline | totalTime);
        break;
    default: break;
    }
    q->update(rewindValue);
}

void OrvZuPlayerWidgetPrivate::onProgress(float newPosition, float newDuration, float pauseLive, float begin)
{
    const bool hadRecord = !q->recordText().isEmpty();
    position = newPosition;
    duration = newDuration;
    pauseLiveDuration = pauseLive;
    availableBegin = begin;
    // The behind-live text came or went: the buttons make or give back its room.
    if (hadRecord == q->recordText().isEmpty())
        relayout();
    // A rewind's speed changes with each press, not with the state.
    q->update(timeline | currentTime | totalTime | recordTime | rewindValue);
}

void OrvZuPlayerWidgetPrivate::rebuildButtons(bool playing)
{
    buttonBox->clearButtons();
    QList<PlayerWidgetButton> ids{OrvZuStandardButtons::STOP};
    if (nextPreviousVisible)
        ids << OrvZuStandardButtons::PREVIOUS_MEDIA;
    ids << OrvZuStandardButtons::BACKWARD_REWIND << (playing ? OrvZuStandardButtons::PAUSE : OrvZuStandardButtons::PLAY)
        << OrvZuStandardButtons::FORWARD_REWIND;
    if (nextPreviousVisible)
        ids << OrvZuStandardButtons::NEXT_MEDIA;
    ids << OrvZuStandardButtons::SETTINGS;
    for (PlayerWidgetButton id : ids)
        addStandardButton(buttonBox, id);
    buttonBox->setButtonEnabled(OrvZuStandardButtons::SETTINGS, settingsEnabled);
    const bool rewind = rewindAllowed();
    buttonBox->setButtonEnabled(OrvZuStandardButtons::BACKWARD_REWIND, rewind);
    buttonBox->setButtonEnabled(OrvZuStandardButtons::FORWARD_REWIND, rewind);
    relayout();
}

bool OrvZuPlayerWidgetPrivate::rewindAllowed() const
{
    if (mode == OrvZuPlayerWidget::Mode_NoRewind)
        return false;
    if (isAccountActive())
        return true;
    if (playbackService && manager && manager->isVodOrTrailer())
        return playbackService->canRewindPlayingAsset();
    return false;
}

void OrvZuPlayerWidgetPrivate::relayout()
{
    resizeToSizeHint(buttonBox);
    alignWidget(buttonBox, Qt::AlignCenter);
    const QRect contents = q->contentsRect();
    const QSize assets = assetTypeBox->sizeHint();
    assetTypeBox->resize(contents.width(), assets.height());
    alignWidget(assetTypeBox, Qt::AlignRight | Qt::AlignVCenter);
    // Long quality captions push the transport buttons left; where both do
    // not fit, the transport buttons keep the room they need and the
    // qualities get the rest, never covering them. The qualities stand as
    // far from the transport buttons as those stand from each other.
    if (!assetTypeBox->isHidden()) {
        const int spacing = buttonBox->spacing();
        const int free = contents.right() - assets.width() - spacing;
        if (buttonBox->geometry().right() > free)
            buttonBox->move(qMax(contents.left(), free - buttonBox->width()), buttonBox->y());
        const int left = buttonBox->geometry().right() + 1 + spacing;
        assetTypeBox->setGeometry(left, assetTypeBox->y(), qMax(0, contents.right() + 1 - left), assets.height());
    }
    recordFormat = OrvZuPlayerWidget::tr("Record: (- %1)");

    const QFontMetrics metrics(q->font());
    // The behind-live text ends the buttons' row on the right: the buttons
    // move left to leave it room, never past the row's start.
    const QString record = q->recordText();
    if (mode != OrvZuPlayerWidget::Mode_NoButtons && !record.isEmpty() && (recordTimeAlignment & Qt::AlignRight)) {
        const int free = contents.right() - metrics.horizontalAdvance(record) - timeSpacing;
        if (buttonBox->geometry().right() > free)
            buttonBox->move(qMax(contents.left(), free - buttonBox->width()), buttonBox->y());
    }
    totalTime = metrics.boundingRect(q->endTime());
    totalTime.moveRight(contents.right());
    totalTime.moveTop(contents.top());
    currentTime = metrics.boundingRect(q->currentTime());
    currentTime.moveLeft(contents.left());
    currentTime.moveTop(contents.top());

    recordTime = contents;
    recordTime.setHeight(metrics.height());
    if (mode == OrvZuPlayerWidget::Mode_NoButtons) {
        QRect below = contents;
        below.setTop(totalTime.bottom());
        recordTime.moveTop(below.top() + (below.height() - recordTime.height()) / 2);
    } else {
        recordTime.moveTop(buttonBox->geometry().top() + recordTimeVerticalShift);
    }

    timeline = computeTimeline();

    const QRect box = buttonBox->geometry();
    rewindValue = box.translated(-(box.height() + rewindValueHorizontalShift), rewindValueVerticalShift);
    rewindValue.setWidth(rewindValue.height());
}

QRect OrvZuPlayerWidgetPrivate::computeTimeline() const
{
    QRect rect;
    rect.setLeft(currentTime.right() + timeSpacing);
    rect.setRight(totalTime.left() - timeSpacing);
    rect.setTop(q->contentsRect().top() + timelineTopIndent);
    rect.setHeight(timelineHeight);
    return rect;
}

QRect OrvZuPlayerWidgetPrivate::played() const
{
    if (!(duration > 0))
        return QRect();
    const int width = timeline.width();
    const int from = timeline.left() + playerWidgetOffset(width, availableBegin, duration);
    const int to = timeline.left() + playerWidgetOffset(width, position, duration) - 1;
    return QRect(QPoint(from, timeline.top()), QPoint(to, timeline.bottom()));
}

QRect OrvZuPlayerWidgetPrivate::marker() const
{
    if (pauseLiveDuration < 0 || pauseLiveDuration > duration)
        return QRect();
    const int left =
        duration > 0 ? timeline.left() + playerWidgetOffset(timeline.width(), pauseLiveDuration, duration) : timeline.left();
    return QRect(left, timeline.top(), int(timelineHeight * 0.5), timeline.height());
}

OrvZuPlayerWidget::OrvZuPlayerWidget(QWidget *parent, OrvPlayerManager *manager)
    : QWidget(parent)
    , d(new OrvZuPlayerWidgetPrivate(this))
{
    setObjectName(QStringLiteral("PlayerWidget"));
    d->manager = manager ? manager : OrvPlayerManager::instance();
    d->buttonBox = new OrvButtonBox(this);
    d->buttonBox->setObjectName(QStringLiteral("PlayerButtonBox"));
    d->buttonBox->setButtonAlignment(Qt::AlignCenter);
    d->buttonBox->setMode(OrvButtonBox::Mode_IconOnly);
    connect(d->buttonBox, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvZuPlayerWidget::buttonPressed);

    d->assetTypeBox = new Zu::RadioButtonBox(this);
    d->assetTypeBox->setObjectName(QStringLiteral("PlayerWidget_AssetTypeButtonBox"));
    d->assetTypeBox->setButtonAlignment(Qt::AlignCenter);
    // The picture qualities are captions (SD, HD, 3D), not pictures.
    d->assetTypeBox->setMode(OrvButtonBox::Mode_TextOnly);
    d->assetTypeBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->assetTypeBox->hide();
    d->assetTypeBox->installEventFilter(this);
    connect(d->assetTypeBox, &Zu::RadioButtonBox::selectedButtonChanged, this,
            &OrvZuPlayerWidget::selectedAssetTypeButtonChanged);

    d->focusChain.add(d->buttonBox);
    d->focusChain.add(d->assetTypeBox);
    d->relayout();
}

OrvZuPlayerWidget::~OrvZuPlayerWidget() = default;

void OrvZuPlayerWidget::open()
{
    setFocusInSubWindow(d->mode == Mode_NoButtons ? static_cast<QWidget *>(this) : d->buttonBox);
    if (d->manager) {
        d->onStateChanged(d->manager->state());
        d->onProgress(d->manager->position(), d->manager->duration(), d->manager->livePosition(),
                      d->manager->availableBeginPosition());
    }
    d->buttonBox->setCurrentButton(OrvZuStandardButtons::PLAY);
    d->buttonBox->setCurrentButton(OrvZuStandardButtons::PAUSE);
}

void OrvZuPlayerWidget::setMode(Mode mode)
{
    d->mode = mode;
    if (d->manager)
        mediaStateChangeEvent(d->manager->state());
    d->buttonBox->setVisible(mode != Mode_NoButtons);
    d->assetTypeBox->setVisible(mode != Mode_NoButtons && d->assetTypeBox->buttonCount() > 1);
}

OrvZuPlayerWidget::Mode OrvZuPlayerWidget::mode() const
{
    return d->mode;
}

void OrvZuPlayerWidget::setPlaybackService(Zu::VodPlaybackAccess *service)
{
    d->playbackService = service;
}

Zu::RadioButtonBox *OrvZuPlayerWidget::assetTypeButtonBox() const
{
    return d->assetTypeBox;
}

OrvButtonBox *OrvZuPlayerWidget::buttonBox() const
{
    return d->buttonBox;
}

void OrvZuPlayerWidget::setNextPreviousButtonsVisible(bool visible)
{
    d->nextPreviousVisible = visible;
}

void OrvZuPlayerWidget::setToolTipMode(bool on)
{
    d->toolTipMode = on;
}

void OrvZuPlayerWidget::setButtonsFocus()
{
    d->buttonBox->setFocus(Qt::OtherFocusReason);
}

bool OrvZuPlayerWidget::hasButtonsFocus() const
{
    return d->buttonBox->hasFocus();
}

QString OrvZuPlayerWidget::currentTime() const
{
    if (d->beginTime.isValid())
        return d->beginTime.toString(QStringLiteral("h:mm"));
    return playerWidgetClockText(d->duration > 0 ? playerWidgetWholeSeconds(d->position) : 0);
}

QString OrvZuPlayerWidget::endTime() const
{
    const qint64 seconds = playerWidgetWholeSeconds(d->duration);
    if (d->beginTime.isValid())
        return d->beginTime.addSecs(seconds).toString(QStringLiteral("h:mm"));
    return playerWidgetClockText(seconds);
}

QString OrvZuPlayerWidget::shiftTimeToLive() const
{
    if (!d->beginTime.isValid() || d->pauseLiveDuration < 0 || !(d->position < d->pauseLiveDuration))
        return QString();
    const qint64 behind = playerWidgetWholeSeconds(double(d->pauseLiveDuration) - double(d->position));
    if (behind == 0)
        return QString();
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(behind / 3600, 2, 10, zero)
        .arg((behind % 3600) / 60, 2, 10, zero)
        .arg(behind % 60, 2, 10, zero);
}

QRect OrvZuPlayerWidget::timelineRect() const
{
    return d->timeline;
}

QRect OrvZuPlayerWidget::playedPartRect() const
{
    return d->played();
}

QRect OrvZuPlayerWidget::pauseLiveMarkerRect() const
{
    return d->marker();
}

QRect OrvZuPlayerWidget::currentTimeRect() const
{
    return d->currentTime;
}

QRect OrvZuPlayerWidget::totalTimeRect() const
{
    return d->totalTime;
}

QRect OrvZuPlayerWidget::recordTimeRect() const
{
    return d->recordTime;
}

QRect OrvZuPlayerWidget::rewindValueRect() const
{
    return d->rewindValue;
}

QString OrvZuPlayerWidget::rewindSpeed() const
{
    if (!d->manager)
        return QString();
    const int state = d->manager->state();
    if (state != OrvPlayerManager::RewindingBackward && state != OrvPlayerManager::RewindingForward)
        return QString();
    const OrvPlayer *player = OrvPlayer::player();
    const int speed = player ? qAbs(player->speed()) : 0;
    return speed > 1 ? tr("×%1").arg(speed) : QString();
}

QString OrvZuPlayerWidget::recordText() const
{
    const QString behind = shiftTimeToLive();
    if (!d->beginTime.isValid() || behind.isEmpty())
        return QString();
    return QString(d->recordFormat).replace(QLatin1String("%1"), behind);
}

QSize OrvZuPlayerWidget::sizeHint() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return QWidget::sizeHint();
    int height = 0;
    if (d->mode == Mode_NoButtons)
        height = d->toolTipMode ? d->heightHintNoButtonTooltipMode : d->heightHintNoButtonMode;
    else
        height = d->toolTipMode ? d->heightHintNormalTooltipMode : d->heightHintNormalMode;
    return QSize(parent->contentsRect().width(), height);
}

void OrvZuPlayerWidget::mediaStateChangeEvent(int state)
{
    if (d->acceptsEvents())
        d->onStateChanged(state);
}

void OrvZuPlayerWidget::mediaProgressEvent(float position, float duration, float pauseLiveDuration, float availableBeginPosition)
{
    if (d->acceptsEvents())
        d->onProgress(position, duration, pauseLiveDuration, availableBeginPosition);
}

void OrvZuPlayerWidget::mediaProgressEvent(float position, float duration, float pauseLiveDuration)
{
    mediaProgressEvent(position, duration, pauseLiveDuration, 0);
}

void OrvZuPlayerWidget::mediaProgressEvent(float position, float duration)
{
    mediaProgressEvent(position, duration, -1.0f, 0);
}

void OrvZuPlayerWidget::newBeginTime(const QDateTime &beginTime)
{
    d->beginTime = beginTime;
}

void OrvZuPlayerWidget::setSettingsEnabled(bool enabled)
{
    d->settingsEnabled = enabled;
    d->buttonBox->setButtonEnabled(OrvZuStandardButtons::SETTINGS, enabled);
}

void OrvZuPlayerWidget::keyPressEvent(QKeyEvent *event)
{
    if (d->focusChain.processKey(event->key())) {
        event->accept();
        return;
    }
    OrvButtonBox *box = d->buttonBox;
    switch (event->key()) {
    case Qt::Key_MediaPlay: box->setCurrentButton(OrvZuStandardButtons::PLAY); break;
    case Qt::Key_Pause: box->setCurrentButton(OrvZuStandardButtons::PAUSE); break;
    case playerWidgetKeyPlayPause:
        box->setCurrentButton(OrvZuStandardButtons::PLAY);
        box->setCurrentButton(OrvZuStandardButtons::PAUSE);
        break;
    case Qt::Key_MediaStop: box->setCurrentButton(OrvZuStandardButtons::STOP); break;
    case playerWidgetKeyFastBackward: box->setCurrentButton(OrvZuStandardButtons::BACKWARD_REWIND); break;
    case playerWidgetKeyFastForward: box->setCurrentButton(OrvZuStandardButtons::FORWARD_REWIND); break;
    case playerWidgetKeySettings: box->setCurrentButton(OrvZuStandardButtons::SETTINGS); break;
    default: break;
    }
    // The owner acts on the key as well.
    event->ignore();
}

void OrvZuPlayerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect contents = contentsRect();
    const int flags = int(Qt::AlignTop) | int(Qt::TextDontClip);

    painter.drawText(contents, int(Qt::AlignRight) | flags, endTime(), &d->totalTime);
    QRect drawn;
    painter.drawText(contents, int(Qt::AlignLeft) | flags, currentTime(), &drawn);
    const bool fillsLine = drawn.width() >= contents.width() - 3 && drawn.width() <= contents.width();
    d->currentTime = fillsLine ? contents : drawn;

    const QString record = recordText();
    if (!record.isEmpty())
        painter.drawText(d->recordTime, int(d->recordTimeAlignment), record);
    const QString speed = rewindSpeed();
    if (!speed.isEmpty())
        painter.drawText(d->rewindValue, int(Qt::AlignCenter) | int(Qt::TextDontClip), speed);

    d->timeline = d->computeTimeline();
    const struct
    {
        QBrush brush;
        QRect clip;
    } layers[] = {
        {palette().brush(QPalette::Mid), d->timeline},
        {palette().brush(QPalette::Highlight), d->played()},
        {QBrush(d->pauseLiveColor), d->marker()},
    };
    painter.setPen(Qt::NoPen);
    for (const auto &layer : layers) {
        if (!layer.clip.isValid())
            continue;
        painter.setBrush(layer.brush);
        painter.setClipRect(layer.clip, Qt::ReplaceClip);
        painter.drawRoundedRect(d->timeline, d->timelineRadius, d->timelineRadius, Qt::AbsoluteSize);
    }
}

void OrvZuPlayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

bool OrvZuPlayerWidget::event(QEvent *event)
{
    // The quality box asks for room when its buttons change.
    if (event->type() == QEvent::LayoutRequest && d->buttonBox && d->assetTypeBox)
        d->relayout();
    return QWidget::event(event);
}

bool OrvZuPlayerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->assetTypeBox && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        d->relayout();
    return QWidget::eventFilter(watched, event);
}

void OrvZuPlayerWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        d->relayout();
    QWidget::customEvent(event);
}

#define ORV_PLAYER_WIDGET_INT_PROPERTY(getter, setter)                                                                           \
    int OrvZuPlayerWidget::getter() const                                                                                        \
    {                                                                                                                            \
        return d->getter;                                                                                                        \
    }                                                                                                                            \
    void OrvZuPlayerWidget::setter(int value)                                                                                    \
    {                                                                                                                            \
        d->getter = value;                                                                                                       \
    }

ORV_PLAYER_WIDGET_INT_PROPERTY(timeSpacing, setTimeSpacing)
ORV_PLAYER_WIDGET_INT_PROPERTY(timelineRadius, setTimelineRadius)
ORV_PLAYER_WIDGET_INT_PROPERTY(timelineHeight, setTimelineHeight)
ORV_PLAYER_WIDGET_INT_PROPERTY(timelineTopIndent, setTimelineTopIndent)
ORV_PLAYER_WIDGET_INT_PROPERTY(heightHintNormalMode, setHeightHintNormalMode)
ORV_PLAYER_WIDGET_INT_PROPERTY(heightHintNoButtonMode, setHeightHintNoButtonMode)
ORV_PLAYER_WIDGET_INT_PROPERTY(heightHintNormalTooltipMode, setHeightHintNormalTooltipMode)
ORV_PLAYER_WIDGET_INT_PROPERTY(heightHintNoButtonTooltipMode, setHeightHintNoButtonTooltipMode)
ORV_PLAYER_WIDGET_INT_PROPERTY(rewindValueVerticalShift, setRewindValueVerticalShift)
ORV_PLAYER_WIDGET_INT_PROPERTY(rewindValueHorizontalShift, setRewindValueHorizontalShift)
ORV_PLAYER_WIDGET_INT_PROPERTY(recordTimeVerticalShift, setRecordTimeVerticalShift)

#undef ORV_PLAYER_WIDGET_INT_PROPERTY

Qt::Alignment OrvZuPlayerWidget::recordTimeAlignment() const
{
    return d->recordTimeAlignment;
}

void OrvZuPlayerWidget::setRecordTimeAlignment(Qt::Alignment alignment)
{
    d->recordTimeAlignment = alignment;
}

QColor OrvZuPlayerWidget::pauseLiveColor() const
{
    return d->pauseLiveColor;
}

void OrvZuPlayerWidget::setPauseLiveColor(const QColor &color)
{
    d->pauseLiveColor = color;
}

#include "moc_orvzuplayerwidget.cpp"
