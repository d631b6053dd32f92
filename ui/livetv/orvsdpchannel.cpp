#include "livetv/orvsdpchannel.h"

#include "livetv/channelfilterpredicate.h"
#include "livetv/orvsdpbtvmodule.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/storage/orvvariantcompare.h"
#include "platform/client/orvsdp.h"

#include <algorithm>

OrvSdpChannel::OrvSdpChannel()
{
    init();
}

OrvSdpChannel::OrvSdpChannel(const OrvDataStorageItem &item) : m_item(item)
{
    init();
}

void OrvSdpChannel::init()
{
    m_currentIndex = -1;
    m_currentEnd = 0;
}

bool OrvSdpChannel::isValid() const
{
    return !m_item.isEmpty();
}

int OrvSdpChannel::id() const
{
    return m_item.valueAsInt("bcid");
}

QString OrvSdpChannel::name() const
{
    return m_item.valueAsString("bcname");
}

int OrvSdpChannel::number() const
{
    return number(m_item);
}

int OrvSdpChannel::number(const OrvDataStorageItem &item)
{
    return item.valueAsInt("num");
}

int OrvSdpChannel::sortOrder() const
{
    return m_item.valueAsInt("sortOrder");
}

QString OrvSdpChannel::numberText() const
{
    return QStringLiteral("%1").arg(number(), 3, 10, QLatin1Char('0'));
}

QString OrvSdpChannel::logo() const
{
    return m_item.valueAsString("logo");
}

QString OrvSdpChannel::logoPath() const
{
    const QString name = logo();
    return name.isEmpty() ? QString() : OrvImagePath::channelImagePath + name;
}

bool OrvSdpChannel::isBarker() const
{
    return m_item.valueAsBool("isBarker");
}

QString OrvSdpChannel::rawUrl() const
{
    return m_item.valueAsString("url");
}

QVector<int> OrvSdpChannel::packageIds() const
{
    return m_item.valueAsIntVector("packages");
}

int OrvSdpChannel::accessLevelId() const
{
    return m_item.valueAsInt("bcal");
}

int OrvSdpChannel::previewDuration() const
{
    return m_item.valueAsInt("previewDuration", -1);
}

int OrvSdpChannel::previewResetInterval() const
{
    return m_item.valueAsInt("previewResetInterval", -1);
}

int OrvSdpChannel::epgOffset() const
{
    return m_item.valueAsInt("epgOffset") * 3600;
}

bool OrvSdpChannel::isErotic() const
{
    return m_item.valueAsBool("isErotic");
}

bool OrvSdpChannel::isTest() const
{
    return m_item.valueAsBool("isTestStreamQuality");
}

bool OrvSdpChannel::isHidden() const
{
    return isHidden(m_item);
}

bool OrvSdpChannel::isHidden(const OrvDataStorageItem &item)
{
    const OrvSDP *client = OrvSDP::instance();
    return ChannelFilterPredicate::isHidden(item, client && client->isOtt());
}

QString OrvSdpChannel::url() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module ? module->channelUrlForId(OrvId(id())) : QString();
}

QString OrvSdpChannel::pipUrl() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module ? module->pipUrlForId(OrvId(id())) : QString();
}

bool OrvSdpChannel::isTstvEnabled() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module && module->isTSTVEnabledForId(OrvId(id()));
}

bool OrvSdpChannel::isPLEnabled() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module && module->isPLEnabledForId(OrvId(id()));
}

bool OrvSdpChannel::isNpvrEnabled() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module && module->isNPVREnabledForId(OrvId(id()));
}

bool OrvSdpChannel::isPermitted() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module && module->isChannelAccessPermited(m_item) && !module->isChannelProtected(OrvId(id()));
}

bool OrvSdpChannel::isSubscribed() const
{
    const OrvSDPBTVModule *module = tvModule();
    return module && module->isChannelSubscribed(m_item);
}

void OrvSdpChannel::setEpg(const QList<OrvDataStorageItem> &epg)
{
    m_epg = epg;
    updateCurrentProgram();
}

OrvSdpProgram OrvSdpChannel::programAt(int index) const
{
    if (index < 0 || index >= m_epg.size())
        return OrvSdpProgram();
    return OrvSdpProgram(m_epg.at(index));
}

int OrvSdpChannel::indexOfNearestProgram() const
{
    if (m_epg.isEmpty())
        return -1;
    const qint64 nowSeconds = orv_currentDateTime().toSecsSinceEpoch();
    const QVariant now = QVariant::fromValue(uint(nowSeconds));
    const auto later =
        std::upper_bound(m_epg.cbegin(), m_epg.cend(), now,
                         [](const QVariant &value, const OrvDataStorageItem &program) { return value < program.value("sdate"); });
    if (later == m_epg.cbegin())
        return 0;
    if (later == m_epg.cend())
        return int(m_epg.size()) - 1;
    const int previous = int(later - m_epg.cbegin()) - 1;
    const QVariant end = m_epg.at(previous).value("fdate");
    if (end.isValid() && !end.isNull() && qint64(end.toUInt()) >= nowSeconds)
        return previous;
    return previous + 1;
}

void OrvSdpChannel::updateCurrentProgram()
{
    m_currentIndex = indexOfNearestProgram();
    m_currentEnd = programAt(m_currentIndex).endTime_t();
}

bool OrvSdpChannel::currentProgramNeedsUpdate() const
{
    return qint64(m_currentEnd) < orv_currentDateTime().toSecsSinceEpoch();
}

int OrvSdpChannel::currentProgramIndex()
{
    if (currentProgramNeedsUpdate())
        updateCurrentProgram();
    return m_currentIndex;
}

OrvSdpProgram OrvSdpChannel::currentProgram()
{
    return programAt(currentProgramIndex());
}

OrvSdpProgram OrvSdpChannel::nextProgram()
{
    return programAt(currentProgramIndex() + 1);
}

namespace {
OrvSDPBTVModule *s_OrvSdpChannelModule = nullptr;
}

void OrvSdpChannel::setTvModule(OrvSDPBTVModule *module)
{
    s_OrvSdpChannelModule = module;
}

OrvSDPBTVModule *OrvSdpChannel::tvModule()
{
    return s_OrvSdpChannelModule;
}
