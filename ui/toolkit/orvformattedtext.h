#ifndef ORVFORMATTEDTEXT_H
#define ORVFORMATTEDTEXT_H

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QTextLayout>

class QColor;
class QRegularExpression;

// A text with colour ranges, carried through model roles as a variant
// ("OrvFormattedText") and applied to a static text.
class OrvFormattedText
{
public:
    OrvFormattedText() = default;
    OrvFormattedText(const OrvFormattedText &other) = default;
    OrvFormattedText &operator=(const OrvFormattedText &other) = default;

    // Colours the first match at or after start only.
    void colorizeText(const QRegularExpression &expression, const QColor &color, int start);
    void appendColoredText(const QString &text, const QColor &color);

    QString text;
    QList<QTextLayout::FormatRange> formats;
};

Q_DECLARE_METATYPE(OrvFormattedText)

#endif // ORVFORMATTEDTEXT_H
