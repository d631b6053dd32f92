#ifndef DRALOSDK_SETTINGS_H
#define DRALOSDK_SETTINGS_H

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

class QFont;
class QTextCodec;

namespace DraloSdk {

// Conditional access, error correction, time zone, user agent and the SDK's
// own typed settings (player tuning parameters). Safe from any thread.
class Settings
{
public:
    static Settings *instance();

    bool enableRaptorFec(bool enable);
    bool initCas(int type, const QVariantMap &parameters);
    void termCas();
    void clearCasPersistentStorage();
    bool setTZ(const QString &zone, bool save);
    QString httpUserAgent() const;
    void setHttpUserAgent(const QString &agent);

    QStringList availableKeys() const;
    // Invalid for a key that is not a setting.
    QVariant value(const QString &key) const;
    // Refused for an unknown key or a value of another type.
    bool setValue(const QString &key, const QVariant &value);
    // Puts every setting back to its first value.
    void resetSettings();

    // Languages as ISO 639-2 codes; the setters answer whether they took it.
    QString preferredAudioLanguage() const;
    bool setPreferredAudioLanguage(const QString &language);
    QString preferredSubtitlesLanguage() const;
    bool setPreferredSubtitlesLanguage(const QString &language);
    // The codec of text subtitles; not owned.
    void setSubtitlesTextCodec(QTextCodec *codec);
    void setSubtitlesFont(const QFont &font);

    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

private:
    Settings() = default;
};

} // namespace DraloSdk

#endif // DRALOSDK_SETTINGS_H
