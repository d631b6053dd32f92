#ifndef OFFERTEXT_H
#define OFFERTEXT_H

#include <QtCore/QByteArray>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace Zu {

// The largest offer file the box shows; a bigger one fails to load.
inline constexpr qsizetype MaxOfferTextBytes = 1024 * 1024;

// The offer file as text (UTF-8); false, with a warning, when it is larger
// than MaxOfferTextBytes.
bool decodeOfferText(const QByteArray &body, QString *text);

// Splits an offer text of two parts, each opened by "===lang_<tag>===", one
// tagged "ru" and the other "en" (in any case and order), into the two
// trimmed texts in file order. The pattern is greedy: with more markers the
// last one opens the second part. Any other text gives (text, empty) and a
// warning.
QPair<QString, QString> extractOfferText(const QString &text);

} // namespace Zu

#endif // OFFERTEXT_H
