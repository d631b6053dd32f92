// Positions in the screens' terms, progress reports, rewinding at the
// player's speeds or in accelerating steps, programme boundaries while
// time-shifted, the return to live and the marked position.

#include "playback/orvplayermanager.h"
#include "playback/orvplayermanager_p.h"

#include "playback/orvpauselivemanager.h"
#include "playback/orvplaybacktimersource.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QtMath>

namespace {

const int playerManagerFirstStepInterval = 500;
const int playerManagerMaxStepAcceleration = 9;

} // namespace

float OrvPlayerManagerPrivate::programBeginPosition() const
{
    if (!programBegin.isValid())
        return 0;
    return float(programBegin.msecsTo(orv_currentDateTime())) / 1000.0f;
}

float OrvPlayerManagerPrivate::programEndPosition() const
{
    if (!programEnd.isValid())
        return 0;
    return float(programEnd.msecsTo(orv_currentDateTime())) / 1000.0f;
}

float OrvPlayerManagerPrivate::pauseLiveDuration() const
{
    return currentMediaType == OrvPlayerManager::PauseLive ? programBeginPosition() : -1.0f;
}

float OrvPlayerManagerPrivate::correctedDuration() const
{
    if (currentMediaType >= OrvPlayerManager::TvLive && currentMediaType <= OrvPlayerManager::PauseLive) {
        if (!programBegin.isValid() || !programEnd.isValid())
            return 0;
        return float(programBegin.secsTo(programEnd));
    }
    return player ? player->duration() : 0.0f;
}

float OrvPlayerManagerPrivate::correctedPosition(float playerPosition) const
{
    switch (currentMediaType) {
    case OrvPlayerManager::TvLive:
        if (!programBegin.isValid())
            return 0;
        return float(programBegin.secsTo(orv_currentDateTime())) + float(player ? player->liveLag() : 0.0);
    case OrvPlayerManager::PauseLive: return qMax(0.0f, qMin(programBeginPosition() + playerPosition, pauseLiveDuration()));
    default: return playerPosition;
    }
}

float OrvPlayerManagerPrivate::availableBeginPosition() const
{
    if (currentMediaType == OrvPlayerManager::PauseLive && localPLRecording && player)
        return pauseLiveDuration() - player->duration();
    return 0;
}

float OrvPlayerManagerPrivate::maxBackwardDistanceForTv() const
{
    return qMin(float(qRound(programBeginPosition())), float(pauseLiveManager->pauseLiveValidPosDuration()));
}

void OrvPlayerManagerPrivate::reportProgress(float playerPosition)
{
    Q_EMIT q->mediaProgressChanged(correctedPosition(playerPosition), correctedDuration(), pauseLiveDuration(),
                                   availableBeginPosition());
}

void OrvPlayerManagerPrivate::checkProgramBoundaries(float position)
{
    if (currentMediaType != OrvPlayerManager::PauseLive || !player)
        return;
    const int speed = player->speed();
    if (position <= 0) {
        if (speed < 0 || (inStepRewind && rewindDirection == OrvPlayerManager::Backward))
            Q_EMIT q->switchToPreviousProgram(programBegin);
    } else if (position >= correctedDuration()) {
        if (speed > 0 || (inStepRewind && rewindDirection == OrvPlayerManager::Forward))
            Q_EMIT q->switchToNextProgram(programEnd);
    }
}

void OrvPlayerManagerPrivate::checkLiveThreshold()
{
    if (currentMediaType != OrvPlayerManager::PauseLive || !player || player->speed() < 2)
        return;
    if (pauseLiveDuration() + float(player->liveLag()) <= correctedPosition(player->scrollerPosition()) + 1.0f)
        q->stop();
}

void OrvPlayerManagerPrivate::checkMarkedPosition()
{
    const float current = q->position();
    if (current < float(markedPosition)) {
        markReached = false;
        return;
    }
    if (markReached)
        return;
    markReached = true;
    if (markCallback.isValid())
        markCallback.invoke();
}

void OrvPlayerManagerPrivate::clearMark()
{
    markedPosition = -1;
    markReached = false;
    markCallback = OrvCallback();
}

void OrvPlayerManagerPrivate::rewind(OrvPlayerManager::Direction direction)
{
    const bool wasRunning = inStepRewind;
    if (!inStepRewind) {
        stepTarget = player ? player->scrollerPosition() : 0.0f;
        firstStepTimer->start();
        stepPressCount = 0;
    }
    const bool turned = rewindDirection != direction;
    inStepRewind = true;
    rewindDirection = direction;
    ++stepPressCount;
    if (!wasRunning || turned)
        Q_EMIT q->stepRewindStarted(direction);
    if (!stepTimer->isActive()) {
        stepTimer->setInterval(stepInterval);
        stepTimer->start();
    }
    stepFinishTimer->stop();
    stepFinishTimer->start();
}

void OrvPlayerManagerPrivate::rewindOnStep()
{
    float base = qMax(1.0f, correctedDuration() / 100.0f);
    if (rewindDirection == OrvPlayerManager::Backward)
        base = -base;
    stepTarget += base * float(stepAcceleration + 1) / 10.0f;

    const bool pauseLive = currentMediaType == OrvPlayerManager::PauseLive;
    float lower = 0;
    if (localPLRecording && pauseLive)
        lower = player ? -player->duration() : 0.0f;
    else if (pauseLive)
        lower = -maxBackwardDistanceForTv();
    const float upper = pauseLive ? 0.0f : correctedDuration();

    if (pauseLive && qRound(programBeginPosition()) > pauseLiveManager->pauseLiveValidPosDuration()) {
        // The programme began before the time-shift window: no step can
        // reach its start.
        stepTarget = 1.0f - float(qRound(programEndPosition()));
        rewindProgressTimer->stop();
        q->finishRewind();
        if (pauseLiveManager->pauseLiveValidPosDuration() < pauseLiveManager->maxPauseLiveValidPosDuration())
            Q_EMIT q->needSubscribePauseLive();
    } else {
        stepTarget = qMax(stepTarget, lower);
    }
    stepTarget = qMin(stepTarget, upper);

    stepInterval = qMax(1, playerManagerFirstStepInterval / ((stepAcceleration + 1) * (stepAcceleration + 1)));
    if (stepAcceleration < playerManagerMaxStepAcceleration)
        ++stepAcceleration;

    checkProgramBoundaries(correctedPosition(stepTarget));
    reportProgress(stepTarget);
}

void OrvPlayerManagerPrivate::seekToStepTarget()
{
    lastPosition = stepTarget;
    if (player)
        player->setPosition(stepTarget);
}

float OrvPlayerManager::position() const
{
    Q_D(const OrvPlayerManager);
    return d->correctedPosition(d->player ? d->player->scrollerPosition() : 0.0f);
}

float OrvPlayerManager::duration() const
{
    return d_func()->correctedDuration();
}

float OrvPlayerManager::livePosition() const
{
    return d_func()->pauseLiveDuration();
}

float OrvPlayerManager::availableBeginPosition() const
{
    return d_func()->availableBeginPosition();
}

void OrvPlayerManager::setPosition(float secs)
{
    Q_D(OrvPlayerManager);
    if (d->player)
        d->player->setPosition(secs);
}

void OrvPlayerManager::setCurrentProgramTime(const QDateTime &begin, const QDateTime &end)
{
    Q_D(OrvPlayerManager);
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv)
        << "void OrvPlayerManager::setCurrentProgramTime(const QDateTime&, const QDateTime&)" << begin << end;
    d->programBegin = begin;
    d->programEnd = end;
    Q_EMIT newBeginTime(begin);
}

void OrvPlayerManager::forward(RewindMode mode)
{
    Q_D(OrvPlayerManager);
    if (d->currentMediaType == TvLive || !d->player)
        return;
    const bool localPauseLive = d->currentMediaType == PauseLive && d->localPLRecording;
    if (mode == StepRewind || d->currentMediaType == LocalRecording || d->currentMediaType == MediaFile || localPauseLive) {
        if (inRewind()) {
            d->player->resume();
            setDelayedAction(OrvPlayer::VideoPositionChanged, ForwardByStep);
        } else {
            d->rewind(Forward);
        }
        return;
    }
    if (d->stepFinishTimer->isActive()) {
        finishRewind();
        setDelayedAction(OrvPlayer::VideoPositionChanged, ForwardBySpeed);
    } else if (!d->delayedActions.contains(OrvPlayer::VideoPositionChanged)) {
        d->player->forward();
    } else {
        setDelayedAction(OrvPlayer::VideoPositionChanged, ForwardBySpeed);
    }
}

void OrvPlayerManager::backward(RewindMode mode)
{
    Q_D(OrvPlayerManager);
    if (!d->player)
        return;
    if (d->currentMediaType == TvLive) {
        d->switchingToPauseLive = true;
        if (d->pauseLiveManager->activatePauseLive(false).started)
            setDelayedAction(OrvPlayer::VideoStateChanged, BackwardBySpeed);
        else
            d->player->backward();
        d->switchingToPauseLive = false;
        return;
    }
    const bool localPauseLive = d->currentMediaType == PauseLive && d->localPLRecording;
    if (mode == StepRewind || d->currentMediaType == LocalRecording || d->currentMediaType == MediaFile || localPauseLive) {
        if (inRewind()) {
            d->player->resume();
            setDelayedAction(OrvPlayer::VideoPositionChanged, BackwardByStep);
        } else {
            d->rewind(Backward);
        }
        return;
    }
    if (d->stepFinishTimer->isActive()) {
        finishRewind();
        setDelayedAction(OrvPlayer::VideoPositionChanged, BackwardBySpeed);
    } else if (!d->delayedActions.contains(OrvPlayer::VideoPositionChanged)) {
        d->player->backward();
    } else {
        setDelayedAction(OrvPlayer::VideoPositionChanged, BackwardBySpeed);
    }
}

int OrvPlayerManager::rewindDirection() const
{
    return d_func()->rewindDirection;
}

void OrvPlayerManager::markPosition(int secs, const OrvCallback &callback)
{
    Q_D(OrvPlayerManager);
    d->markedPosition = secs;
    d->markReached = false;
    d->markCallback = callback;
}

void OrvPlayerManager::finishRewind()
{
    Q_D(OrvPlayerManager);
    d->stepFinishTimer->stop();
    const float pauseLiveDuration = d->pauseLiveDuration();
    const float target = d->correctedPosition(d->stepTarget);
    if (d->currentMediaType == PauseLive
        && (target > pauseLiveDuration || qAbs(target - pauseLiveDuration) <= 0.00001f * qMin(qAbs(target), qAbs(pauseLiveDuration))))
        d->pauseLiveManager->returnToLive();
    else
        d->seekToStepTarget();
    d->inStepRewind = false;
    if (d->player && d->player->state() == OrvPlayer::State_Paused)
        d->player->resume();
    Q_EMIT stepRewindFinished();
}

void OrvPlayerManager::onStateChanged(int state)
{
    Q_D(OrvPlayerManager);
    if (state == Playing) {
        d->pausedProgressTimer->stop();
        d->savePosition(false, true);
    }
    if (state == Paused) {
        d->savePosition(false, true);
        if (d->currentMediaType == PauseLive && !d->pausedProgressTimer->isActive())
            d->pausedProgressTimer->start();
    }
    if (state == RewindingBackward || state == RewindingForward) {
        if (!d->rewindProgressTimer->isActive())
            d->rewindProgressTimer->start();
    } else {
        d->rewindProgressTimer->stop();
    }
}

void OrvPlayerManager::onProgressTick()
{
    Q_D(OrvPlayerManager);
    if (!d->player)
        return;
    d->checkProgramBoundaries(d->correctedPosition(d->player->scrollerPosition()));
    d->checkLiveThreshold();
    d->lastPosition = d->player->scrollerPosition();
    if (!d->inStepRewind)
        d->reportProgress(d->lastPosition);
}

void OrvPlayerManager::onFirstStepTimeout()
{
    Q_D(OrvPlayerManager);
    d->firstStepTimer->stop();
    d->stepInterval = playerManagerFirstStepInterval;
    d->stepAcceleration = 0;
    if (d->stepPressCount == 1) {
        d->rewindOnStep();
        d->stepTimer->stop();
        d->stepTimer->setInterval(d->stepInterval);
        d->stepTimer->start();
    }
    d->stepPressCount = 0;
}

void OrvPlayerManager::onStepTimeout()
{
    Q_D(OrvPlayerManager);
    d->stepTimer->stop();
    if (d->stepPressCount >= 2)
        d->rewindOnStep();
}
