#include "catalogue/views/dolbylabelcontroller.h"

#include "catalogue/widgetfactory.h"
#include "core/orvtime.h"
#include "player/orvplayer.h"
#include "player/orvtrackinfo.h"
#include "toolkit/orvfadeeffect.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

namespace Zu {

namespace {

bool isDolbyTrack(const OrvTrackInfo &track)
{
    return track.codec == OrvTrackInfo::Codec_Audio_AC3 || track.codec == OrvTrackInfo::Codec_Audio_EAC3;
}

} // namespace

class DolbyLabelControllerPrivate
{
public:
    QPointer<OrvPlayer> player;
    QWidget *parent = nullptr;
    QLabel *label = nullptr;
    OrvFadeEffect *fade = nullptr;
    QTimer *timer = nullptr;
    QMetaObject::Connection tracks;

    // Shown, or fading out (the fade hides the label while it draws it).
    bool labelShown() const { return !label->isHidden() || fade->isRunning(); }
};

DolbyLabelController::DolbyLabelController(OrvPlayer *player, QWidget *parent)
    : QObject(parent)
    , d(new DolbyLabelControllerPrivate)
{
    d->player = player;
    d->parent = parent;
    d->label = createDolbyDigitalLabel(parent);
    d->label->hide();
    d->fade = new OrvFadeEffect(parent);
    d->fade->setMode(OrvFadeEffect::FadeOut);
    d->timer = new QTimer(this);
    d->timer->setSingleShot(true);
    d->timer->setInterval(DisplayMs);
    connect(d->timer, &QTimer::timeout, this, &DolbyLabelController::hideDolbyLabel);
}

DolbyLabelController::~DolbyLabelController() = default;

void DolbyLabelController::onActivate()
{
    if (!d->player || d->tracks)
        return;
    d->tracks = connect(d->player.data(), &OrvPlayer::tracksUpdated, this, &DolbyLabelController::onTracksUpdated);
}

void DolbyLabelController::onDeactivate()
{
    forceHideIfItNeed();
    disconnect(d->tracks);
    d->tracks = QMetaObject::Connection();
}

QWidget *DolbyLabelController::label() const
{
    return d->label;
}

void DolbyLabelController::onTracksUpdated()
{
    if (d->player && isDolbyTrack(d->player->currentAudioTrack()))
        showDolbyLabel();
}

void DolbyLabelController::showDolbyLabel()
{
    // A second report neither moves the label nor extends its time.
    if (d->labelShown())
        return;
    d->label->adjustSize();
    customAlignWithMargins(d->label);
    d->label->setVisible(true);
    d->label->raise();
    d->timer->start(orv_applyFastTimeMultiplyer(DisplayMs));
}

void DolbyLabelController::hideDolbyLabel()
{
    d->fade->start(d->label, orv_applyFastTimeMultiplyer(FadeMs));
}

void DolbyLabelController::forceHideIfItNeed()
{
    if (!d->labelShown())
        return;
    if (d->timer->isActive()) {
        d->timer->stop();
        d->label->hide();
    } else if (d->fade->isRunning()) {
        d->fade->finish();
    }
}

} // namespace Zu

#include "moc_dolbylabelcontroller.cpp"
