#include "sdk/orvdvbepg.h"

class OrvDvbEpgPrivate
{
public:
    int thresholdEmitSignal = 30;
    int maxSizeReceivedEpg = 10000;
    bool eventUniqueFiltering = true;
    bool channelFiltering = false;
    QList<unsigned short> channelFilteringList;
};

OrvDvbEpg *OrvDvbEpg::s_instance = nullptr;

OrvDvbEpg::OrvDvbEpg(QObject *parent) : OrvObject(parent), d(new OrvDvbEpgPrivate)
{
    s_instance = this;
}

OrvDvbEpg::~OrvDvbEpg()
{
    if (s_instance == this)
        s_instance = nullptr;
}

OrvDvbEpg *OrvDvbEpg::instance()
{
    return s_instance;
}

void OrvDvbEpg::setThresholdEmitSignal(int threshold)
{
    d->thresholdEmitSignal = threshold;
}

int OrvDvbEpg::thresholdEmitSignal() const
{
    return d->thresholdEmitSignal;
}

void OrvDvbEpg::setMaxSizeReceivedEpg(int size)
{
    d->maxSizeReceivedEpg = size;
}

int OrvDvbEpg::maxSizeReceivedEpg() const
{
    return d->maxSizeReceivedEpg;
}

void OrvDvbEpg::setEventUniqueFilteringEnabled(bool enabled)
{
    d->eventUniqueFiltering = enabled;
}

bool OrvDvbEpg::isEnabledEventUniqueFiltering() const
{
    return d->eventUniqueFiltering;
}

void OrvDvbEpg::setChannelFilteringEnabled(bool enabled)
{
    d->channelFiltering = enabled;
}

bool OrvDvbEpg::isEnabledChannelFiltering() const
{
    return d->channelFiltering;
}

void OrvDvbEpg::setChannelFilteringList(const QList<unsigned short> &channels)
{
    d->channelFilteringList = channels;
}

QList<unsigned short> OrvDvbEpg::channelFilteringList() const
{
    return d->channelFilteringList;
}

bool OrvDvbEpg::isNewEventsAvailable() const
{
    return false;
}

QList<QVariantMap> OrvDvbEpg::takeEpgEvents()
{
    return {};
}

bool OrvDvbEpg::clearReceivedEvents()
{
    return false;
}

bool OrvDvbEpg::reset()
{
    return false;
}

bool OrvDvbEpg::startListenEpg(const QUrl &)
{
    return false;
}

bool OrvDvbEpg::startListenEpg(const OrvDvbManager::TunerParams &)
{
    return false;
}

bool OrvDvbEpg::stopListenEpg()
{
    return false;
}

bool OrvDvbEpg::isListeningEpg() const
{
    return false;
}

#include "moc_orvdvbepg.cpp"
