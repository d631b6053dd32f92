#include "account/sdppreferences.h"

#include "core/json.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QVariantMap>

namespace {
const char PreferencesTag[] = "SDP_PREFERENCES:";
const char Key[] = "preferences";
const char StartTimeField[] = "channelPreviewStartTime";
const char PostRequest[] = "TerminalInfo/postData?mac=%1&key=%2&data=%3";
} // namespace

namespace Sdp {

Preferences::Preferences(OrvSDP *client) : m_client(client)
{ }

Preferences::~Preferences() = default;

Orv::AsyncTaskResult *Preferences::load()
{
    BackendGateway *gateway = m_client ? m_client->gateway() : nullptr;
    if (!gateway)
        return nullptr;
    // An answer without a stored value must not bring back the last one.
    m_rawData.clear();
    return gateway->loadTerminalInfo(QString::fromLatin1(Key), &m_rawData)->setListener(this);
}

unsigned int Preferences::channelPreviewStartTime() const
{
    return m_channelPreviewStartTime;
}

void Preferences::saveChannelPeviewStartTime(unsigned int time)
{
    m_channelPreviewStartTime = time;
    if (!m_loaded) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << PreferencesTag << "Not loaded yet, keeping the preview start time here";
        return;
    }
    postData();
}

QString Preferences::serializeData() const
{
    QVariantMap map;
    map.insert(QString::fromLatin1(StartTimeField), m_channelPreviewStartTime);
    return QString::fromUtf8(QtJson::Json::serialize(map));
}

void Preferences::deserializeData(const QString &data)
{
    bool ok = false;
    const QVariant value = QtJson::Json::parse(data, ok);
    if (!ok || !value.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << PreferencesTag << "Couldn't deserialize data" << data;
        return;
    }
    // A member that is not a number reads as 0, like a missing one.
    m_channelPreviewStartTime = value.toMap().value(QString::fromLatin1(StartTimeField)).toUInt();
}

void Preferences::postData()
{
    if (!m_client)
        return;
    m_client->sendCommand(OrvSDPAPI::fillRequest(QString::fromLatin1(PostRequest),
                                                 {OrvSDPAPI::myDeviceUID(), QString::fromLatin1(Key), serializeData()}));
}

void Preferences::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << PreferencesTag << "Error: code" << result->errorCode() << "message" << result->errorString();
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << PreferencesTag << "Loaded preferences:" << m_rawData;
    m_loaded = true;
    deserializeData(m_rawData);
}

} // namespace Sdp
