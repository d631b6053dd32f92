#include "fakecaclient.h"

#include "caclient.h"

namespace FakeCaClient {

State &state()
{
    static State instance;
    return instance;
}

void reset()
{
    state() = State();
}

} // namespace FakeCaClient

using FakeCaClient::state;

namespace {

int contextToken;

QString text(const char *value)
{
    return value ? QString::fromLatin1(value) : QStringLiteral("<null>");
}

int recordText(const char *name, const char *value)
{
    state().calls.append(QLatin1String(name) + QLatin1Char('(') + text(value) + QLatin1Char(')'));
    return state().textResult;
}

int recordInt(const char *name, int value)
{
    state().calls.append(QLatin1String(name) + QLatin1Char('(') + QString::number(value) + QLatin1Char(')'));
    return 0;
}

} // namespace

void *VMCreateContext(const char *iniFile, int mode)
{
    state().calls.append(QStringLiteral("VMCreateContext(%1,%2)").arg(text(iniFile)).arg(mode));
    if (state().createFailures > 0) {
        --state().createFailures;
        return nullptr;
    }
    return &contextToken;
}

int VMSetIniFileStatus(void *, int status)
{
    return recordInt("VMSetIniFileStatus", status);
}
int VMSetCompany(void *, const char *value)
{
    return recordText("VMSetCompany", value);
}
int VMSetServer(void *, const char *value)
{
    return recordText("VMSetServer", value);
}
int VMSetPreferredVKS(void *, const char *value)
{
    return recordText("VMSetPreferredVKS", value);
}
int VMSetPort(void *, int value)
{
    return recordInt("VMSetPort", value);
}
int VMSetErrorLevel(void *, int value)
{
    return recordInt("VMSetErrorLevel", value);
}
int VMSetConnectionRetries(void *, int value)
{
    return recordInt("VMSetConnectionRetries", value);
}
int VMSetCertStorePath(void *, const char *value)
{
    return recordText("VMSetCertStorePath", value);
}
int VMSetMinKeyRetryInterval(void *, int value)
{
    return recordInt("VMSetMinKeyRetryInterval", value);
}

void VMLogVersion(void *)
{
    state().calls.append(QStringLiteral("VMLogVersion"));
}

int VMDecryptStreamData(void *, unsigned char *data, int length, int *decoded)
{
    state().calls.append(QStringLiteral("VMDecryptStreamData(%1,%2)").arg(*decoded).arg(length));
    for (int i = 0; i < length; ++i)
        data[i] ^= 0xff;
    *decoded = length - state().decodedShortfall;
    return state().decryptResult;
}

int VMResetStream(void *)
{
    state().calls.append(QStringLiteral("VMResetStream"));
    return state().resetResult;
}

int VMIsControlPacket(void *, unsigned char *)
{
    state().calls.append(QStringLiteral("VMIsControlPacket"));
    return state().controlPacketResult;
}

int VMIsStreamKeyReady(void *)
{
    state().calls.append(QStringLiteral("VMIsStreamKeyReady"));
    return state().keyReadyResult;
}
