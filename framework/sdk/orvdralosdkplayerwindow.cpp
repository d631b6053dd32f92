#include "sdk/orvdralosdkplayer.h"
#include "sdk/orvdralosdkplayer_p.h"

#include "core/orvregistry.h"

#include <dralosdk/player.h>
#include <dralosdk/postprocessing.h>

#include <QtCore/QDebug>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <cmath>

const OrvDraloSdkValueMapping g_deblockingModeMapping[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1}};
const OrvDraloSdkValueMapping g_iqiFilterMapping[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}};
const OrvDraloSdkValueMapping g_iqiFilterPresetMapping[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}};

namespace {

const OrvDraloSdkValueMapping s_aspectRatios[] = {
    {1, 1},   {2, 2},   {4, 4},     {8, 8},     {16, 16},  {32, 32},   {40, 40},
    {64, 64}, {68, 68}, {128, 128}, {144, 144}, {184, 69}, {256, 256},
};

// Looks a value up in a table ended by its end row.
const OrvDraloSdkValueMapping *byPlayerValue(const OrvDraloSdkValueMapping *table, int endValue, int value)
{
    for (const OrvDraloSdkValueMapping *row = table; row->playerValue != endValue || row->sdkValue != endValue; ++row) {
        if (row->playerValue == value)
            return row;
    }
    return nullptr;
}

const OrvDraloSdkValueMapping *bySdkValue(const OrvDraloSdkValueMapping *table, int endValue, int value)
{
    for (const OrvDraloSdkValueMapping *row = table; row->playerValue != endValue || row->sdkValue != endValue; ++row) {
        if (row->sdkValue == value)
            return row;
    }
    return nullptr;
}

const QRect s_nullRect = QRect();

} // namespace

OrvPlayer::AspectRatio OrvDraloSdkPlayerPrivate::fromDraloSdkAspectRatio(int sdkRatio)
{
    for (const OrvDraloSdkValueMapping &row : s_aspectRatios) {
        if (row.sdkValue == sdkRatio)
            return OrvPlayer::AspectRatio(row.playerValue);
    }
    return OrvPlayer::AspectRatio(0);
}

int OrvDraloSdkPlayerPrivate::toDraloSdkAspectRatio(OrvPlayer::AspectRatio ratio)
{
    for (const OrvDraloSdkValueMapping &row : s_aspectRatios) {
        if (row.playerValue == int(ratio))
            return row.sdkValue;
    }
    return 0;
}

void OrvDraloSdkPlayer::setRect(const QRect &rect)
{
    d_ptr->pendingRect = s_nullRect;
    d_ptr->sdkPlayer->setMainWindow(rect);
}

void OrvDraloSdkPlayer::setFullScreen()
{
    d_ptr->pendingRect = s_nullRect;
    d_ptr->sdkPlayer->setMainWindow(s_nullRect);
}

bool OrvDraloSdkPlayer::moveRectChecked(const QSize &delta)
{
    d_ptr->pendingRect = s_nullRect;
    QRect window = d_ptr->sdkPlayer->getMainWindow();
    if (!window.isValid())
        return false;
    window.translate(delta.width(), delta.height());
    return d_ptr->sdkPlayer->setMainWindow(window);
}

void OrvDraloSdkPlayer::moveRect(const QSize &delta)
{
    moveRectChecked(delta);
}

void OrvDraloSdkPlayer::moveRectDelayed(const QSize &delta)
{
    Q_D(OrvDraloSdkPlayer);
    if (!d->pendingRect.isValid())
        d->pendingRect = d->sdkPlayer->getMainWindow();
    if (!d->pendingRect.isValid())
        return;
    d->pendingRect.translate(delta.width(), delta.height());
}

bool OrvDraloSdkPlayer::applyRectMoveChecked()
{
    if (!d_ptr->pendingRect.isValid())
        return false;
    return d_ptr->sdkPlayer->setMainWindow(d_ptr->pendingRect);
}

void OrvDraloSdkPlayer::applyRectMove()
{
    applyRectMoveChecked();
}

OrvPlayer::OrvPlayerZOrder OrvDraloSdkPlayer::getZOrder()
{
    return d_ptr->sdkPlayer->getMainVideoZOrder() == 0 ? ZOrder_AboveGraphics : ZOrder_BelowGraphics;
}

void OrvDraloSdkPlayer::setZOrder(OrvPlayerZOrder order)
{
    d_ptr->sdkPlayer->setMainVideoZOrder(order == ZOrder_AboveGraphics ? 0 : 1);
}

QRegion OrvDraloSdkPlayer::getTransparentRegion()
{
    return d_ptr->sdkPlayer->getTransparentRegion();
}

void OrvDraloSdkPlayer::setTransparentRegion(const QRegion &region)
{
    d_ptr->sdkPlayer->setTransparentRegion(region);
}

QImage *OrvDraloSdkPlayer::captureFrame()
{
    return d_ptr->sdkPlayer->captureFrame();
}

OrvPlayer::AspectRatio OrvDraloSdkPlayer::aspectRatio() const
{
    return OrvDraloSdkPlayerPrivate::fromDraloSdkAspectRatio(d_ptr->sdkPlayer->currentAspectRatio());
}

QList<OrvPlayer::AspectRatio> OrvDraloSdkPlayer::supportedAspectRatios() const
{
    const QSet<int> sdkRatios = DraloSdk::Player::instance()->supportedAspectRatios();
    QList<AspectRatio> ratios;
    for (int sdkRatio : sdkRatios) {
        const AspectRatio ratio = OrvDraloSdkPlayerPrivate::fromDraloSdkAspectRatio(sdkRatio);
        if (ratio != 0)
            ratios << ratio;
    }
    return ratios;
}

void OrvDraloSdkPlayer::setAspectRatio(AspectRatio ratio)
{
    if (!supportedAspectRatios().contains(ratio)) {
        qWarning() << "virtual void OrvDraloSdkPlayer::setAspectRatio(OrvPlayer::AspectRatio)"
                   << "unsupported aspect ratio:" << aspectRatioToString(ratio);
        return;
    }
    d_ptr->sdkPlayer->setAspectRatio(OrvDraloSdkPlayerPrivate::toDraloSdkAspectRatio(ratio));
}

bool OrvDraloSdkPlayer::needRebootForAspectRatio(AspectRatio) const
{
    return false;
}

void OrvDraloSdkPlayer::setCombinedAspectFactor(float factor)
{
    if (!(factor >= 0.0f && factor <= 1.0f)) {
        qWarning() << "virtual void OrvDraloSdkPlayer::setCombinedAspectFactor(float)"
                   << "invalid combined aspect factor" << factor;
        return;
    }
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("player.video.combined_aspect_factor"), factor, OrvRegistry::Persistent);
    d_ptr->sdkPlayer->setCombinedAspectFactor(factor);
}

float OrvDraloSdkPlayer::combinedAspectFactor() const
{
    return d_ptr->sdkPlayer->combinedAspectFactor();
}

void OrvDraloSdkPlayer::setStreamAspectRatio(StreamAspectRatio ratio)
{
    const int value = int(ratio);
    d_ptr->sdkPlayer->setStreamAspectRatio(value >= 2 && value <= 5 ? value : 1);
}

OrvPlayer::StreamAspectRatio OrvDraloSdkPlayer::streamAspectRatio() const
{
    const int value = d_ptr->sdkPlayer->streamAspectRatio();
    return StreamAspectRatio(value >= 2 && value <= 5 ? value : 0);
}

void OrvDraloSdkPlayer::setStreamStereoMode(StreamStereoMode mode, StreamStereoFrameOrder order)
{
    const int sdkOrder = order == StreamStereoFrameOrder_LeftRight ? 2 : order == StreamStereoFrameOrder_RightLeft ? 3 : 0;
    d_ptr->sdkPlayer->setStreamStereoMode(int(mode), sdkOrder);
}

OrvPlayer::StreamStereoMode OrvDraloSdkPlayer::streamStereoMode() const
{
    return StreamStereoMode(d_ptr->sdkPlayer->streamStereoMode());
}

OrvPlayer::StreamStereoFrameOrder OrvDraloSdkPlayer::streamStereoFrameOrder() const
{
    const int sdkOrder = d_ptr->sdkPlayer->streamStereoFrameOrder();
    return sdkOrder == 2   ? StreamStereoFrameOrder_LeftRight
           : sdkOrder == 3 ? StreamStereoFrameOrder_RightLeft
                           : StreamStereoFrameOrder_Unspecified;
}

QList<OrvPlayer::StreamStereoMode> OrvDraloSdkPlayer::supportedStreamStereoModes() const
{
    const int flags = d_ptr->sdkPlayer->supportedStreamStereoModes();
    QList<StreamStereoMode> modes;
    for (int flag = 1; flag <= 256; flag <<= 1) {
        if (flags & flag)
            modes << StreamStereoMode(flag);
    }
    if (flags & 512)
        modes << StreamStereoMode_Default;
    if (modes.isEmpty())
        modes << StreamStereoMode_2D;
    return modes;
}

void OrvDraloSdkPlayer::setDeblockingMode(DeblockingMode mode)
{
    if (const OrvDraloSdkValueMapping *row = byPlayerValue(g_deblockingModeMapping, -1, int(mode)))
        DraloSdk::PostProcessing::instance()->setDeblockingMode(row->sdkValue);
}

OrvPlayer::DeblockingMode OrvDraloSdkPlayer::deblockingMode() const
{
    const int sdkMode = DraloSdk::PostProcessing::instance()->deblockingMode();
    const OrvDraloSdkValueMapping *row = bySdkValue(g_deblockingModeMapping, -1, sdkMode);
    return row ? DeblockingMode(row->playerValue) : DeblockingMode_Unknown;
}

void OrvDraloSdkPlayer::setIQIFilterPreset(IQIFilter filter, IQIFilterPreset preset)
{
    const OrvDraloSdkValueMapping *filterRow = byPlayerValue(g_iqiFilterMapping, 0, int(filter));
    const OrvDraloSdkValueMapping *presetRow = byPlayerValue(g_iqiFilterPresetMapping, 0, int(preset));
    if (filterRow && presetRow)
        DraloSdk::PostProcessing::instance()->setIQIFilterPreset(filterRow->sdkValue, presetRow->sdkValue);
}

OrvPlayer::IQIFilterPreset OrvDraloSdkPlayer::currentIQIFilterPreset(IQIFilter filter) const
{
    const OrvDraloSdkValueMapping *filterRow = byPlayerValue(g_iqiFilterMapping, 0, int(filter));
    if (!filterRow)
        return IQIFilterPreset_None;
    const int sdkPreset = DraloSdk::PostProcessing::instance()->currentIQIFilterPreset(filterRow->sdkValue);
    const OrvDraloSdkValueMapping *presetRow = bySdkValue(g_iqiFilterPresetMapping, 0, sdkPreset);
    return presetRow ? IQIFilterPreset(presetRow->playerValue) : IQIFilterPreset_None;
}

void OrvDraloSdkPlayer::enableIQIDemoMode(bool enable)
{
    DraloSdk::PostProcessing::instance()->enableIQIDemoMode(enable);
}

bool OrvDraloSdkPlayer::setVolumeLevel(float level)
{
    return d_ptr->sdkPlayer->setVolumeLevel(std::fabs(level) <= 0.00001f ? 0.0f : level);
}

float OrvDraloSdkPlayer::volumeLevel()
{
    bool ok = false;
    return d_ptr->sdkPlayer->volumeLevel(&ok);
}

void OrvDraloSdkPlayer::muteAudio()
{
    if (d_ptr->sdkPlayer)
        d_ptr->sdkPlayer->muteAudio();
}

void OrvDraloSdkPlayer::unmuteAudio()
{
    if (d_ptr->sdkPlayer)
        d_ptr->sdkPlayer->unmuteAudio();
}

bool OrvDraloSdkPlayer::isMuted() const
{
    return d_ptr->sdkPlayer ? d_ptr->sdkPlayer->isMuted() : false;
}
