#ifndef ZU_TRANSLATIONFILES_H
#define ZU_TRANSLATIONFILES_H

#include <QtCore/QString>

namespace Zu {

// The language code of a locale name: its part before the first "_" ("ru"
// for "ru_RU"); empty for an empty name or one that starts with "_".
QString languageCodeOf(const QString &localeName);

// The compiled-in interface translation for a locale name or a language
// code: the file named after the text when it exists, else the one of its
// language code.
QString interfaceTranslationFile(const QString &localeNameOrCode);

// The hotel wording for a locale name or a language code, chosen the same
// way.
QString hotelTranslationFile(const QString &localeNameOrCode);

} // namespace Zu

#endif // ZU_TRANSLATIONFILES_H
