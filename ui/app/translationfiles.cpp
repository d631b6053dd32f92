#include "app/translationfiles.h"

#include <QtCore/QFile>

namespace {

QString translationFilesPick(const QString &pattern, const QString &text)
{
    const QString exact = pattern.arg(text);
    if (QFile::exists(exact))
        return exact;
    return pattern.arg(Zu::languageCodeOf(text));
}

} // namespace

namespace Zu {

QString languageCodeOf(const QString &localeName)
{
    return localeName.section(QLatin1Char('_'), 0, 0);
}

QString interfaceTranslationFile(const QString &localeNameOrCode)
{
    return translationFilesPick(QStringLiteral(":/core/ZuUI_lang_%1.qm"), localeNameOrCode);
}

QString hotelTranslationFile(const QString &localeNameOrCode)
{
    return translationFilesPick(QStringLiteral(":/core/zuui_hotel_%1.qm"), localeNameOrCode);
}

} // namespace Zu
