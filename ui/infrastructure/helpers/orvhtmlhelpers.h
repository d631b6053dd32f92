#ifndef ORVHTMLHELPERS_H
#define ORVHTMLHELPERS_H

#include <QtCore/QString>

// Plain text from the HTML fragments of platform answers.

// "<br>" becomes a line feed; every other tag is removed.
QString decodeHtmlTags(const QString &text);
// Decodes "&lt;", "&gt;", "&quot;" and then "&amp;"; nothing else.
QString decodeSpecialHtmlEntities(const QString &text);

#endif // ORVHTMLHELPERS_H
