#include <dralosdk/settings.h>

#include "hoststate_p.h"

namespace DraloSdk {

using namespace Host;

Settings *Settings::instance()
{
    static Settings settings;
    return &settings;
}

bool Settings::enableRaptorFec(bool enable)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("enableRaptorFec(%1)").arg(enable ? QStringLiteral("true") : QStringLiteral("false")));
    return result(QStringLiteral("enableRaptorFec"));
}

bool Settings::initCas(int type, const QVariantMap &parameters)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("initCas(%1,%2)").arg(type).arg(QStringList(parameters.keys()).join(QLatin1Char(' '))));
    return result(QStringLiteral("initCas"));
}

void Settings::termCas()
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("termCas()"));
}

void Settings::clearCasPersistentStorage()
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("clearCasPersistentStorage()"));
}

bool Settings::setTZ(const QString &zone, bool save)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setTZ(%1,%2)").arg(zone, save ? QStringLiteral("true") : QStringLiteral("false")));
    return result(QStringLiteral("setTZ"));
}

QString Settings::httpUserAgent() const
{
    QMutexLocker lock(&mutex());
    return state().userAgent;
}

void Settings::setHttpUserAgent(const QString &agent)
{
    QMutexLocker lock(&mutex());
    state().userAgent = agent;
}

QStringList Settings::availableKeys() const
{
    QMutexLocker lock(&mutex());
    return state().settingKeys.keys();
}

QVariant Settings::value(const QString &key) const
{
    QMutexLocker lock(&mutex());
    return state().settingKeys.value(key);
}

bool Settings::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&mutex());
    auto it = state().settingKeys.find(key);
    if (it == state().settingKeys.end() || it->metaType() != value.metaType())
        return false;
    *it = value;
    record(QStringLiteral("Settings::setValue(%1,%2)").arg(key, value.toString()));
    return true;
}

void Settings::resetSettings()
{
    QMutexLocker lock(&mutex());
    state().settingKeys = state().settingDefaults;
    record(QStringLiteral("resetSettings()"));
}

} // namespace DraloSdk

#include "playerstate_p.h"

namespace DraloSdk {

QString Settings::preferredAudioLanguage() const
{
    QMutexLocker lock(&Host::mutex());
    return Host::playerState().preferredAudioLanguage;
}

bool Settings::setPreferredAudioLanguage(const QString &language)
{
    QMutexLocker lock(&Host::mutex());
    Host::record(QStringLiteral("setPreferredAudioLanguage(%1)").arg(language));
    Host::playerState().preferredAudioLanguage = language;
    return Host::result(QStringLiteral("setPreferredAudioLanguage"));
}

QString Settings::preferredSubtitlesLanguage() const
{
    QMutexLocker lock(&Host::mutex());
    return Host::playerState().preferredSubtitlesLanguage;
}

bool Settings::setPreferredSubtitlesLanguage(const QString &language)
{
    QMutexLocker lock(&Host::mutex());
    Host::record(QStringLiteral("setPreferredSubtitlesLanguage(%1)").arg(language));
    Host::playerState().preferredSubtitlesLanguage = language;
    return Host::result(QStringLiteral("setPreferredSubtitlesLanguage"));
}

void Settings::setSubtitlesTextCodec(QTextCodec *codec)
{
    QMutexLocker lock(&Host::mutex());
    Host::record(QStringLiteral("setSubtitlesTextCodec()"));
    Host::playerState().subtitlesCodec = codec;
}

void Settings::setSubtitlesFont(const QFont &font)
{
    QMutexLocker lock(&Host::mutex());
    Host::record(QStringLiteral("setSubtitlesFont(%1)").arg(font.family()));
    Host::playerState().subtitlesFont = font;
    Host::playerState().subtitlesFontSet = true;
}

} // namespace DraloSdk
