#ifndef ORVLANGUAGES_H
#define ORVLANGUAGES_H

#include "orvframework_export.h"

// One language: the ISO 639-1 code, the ISO 639-2/T code, the ISO 639-2/B
// code where it differs (else null), the English name and the name in the
// language itself (null for none; an empty name counts as present).
struct OrvLanguageCodes
{
    const char *iso639_1;
    const char *iso639_2T;
    const char *iso639_2B;
    const char *englishName;
    const char *nativeName;
};

// The languages of ISO 639-1 plus "qaa" (original language), in the order of
// the two-letter codes, ended by a row of nulls. The track names and the
// device player's accepted language codes both come from it.
ORVFRAMEWORK_EXPORT extern const OrvLanguageCodes languagesMap[];
// Rows before the end row.
ORVFRAMEWORK_EXPORT extern const int languagesMapSize;

#endif // ORVLANGUAGES_H
