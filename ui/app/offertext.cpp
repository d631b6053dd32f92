#include "app/offertext.h"

#include "core/orvlogmessage.h"

#include <QtCore/QRegularExpression>

namespace {

const char OfferTextTag[] = "AUTH_CONTROLLER:";

// Tags come from the file; keep the log line short.
QString offerTagForLog(const QString &tag)
{
    return tag.size() > 32 ? tag.left(32) + QStringLiteral("...") : tag;
}

} // namespace

namespace Zu {

bool decodeOfferText(const QByteArray &body, QString *text)
{
    if (body.size() > MaxOfferTextBytes) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << OfferTextTag << "offer text too large, bytes" << body.size();
        return false;
    }
    *text = QString::fromUtf8(body);
    return true;
}

QPair<QString, QString> extractOfferText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("===lang_(\\w+)===(.*)===lang_(\\w+)===(.*)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.lastCapturedIndex() != 4) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << OfferTextTag << "invalid offer format: it must contain text in two languages.";
        return {text, QString()};
    }
    const QString first = match.captured(1).toLower();
    const QString second = match.captured(3).toLower();
    const bool ruAndEn = (first == QLatin1String("ru") && second == QLatin1String("en"))
                         || (first == QLatin1String("en") && second == QLatin1String("ru"));
    if (!ruAndEn) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << OfferTextTag << "invalid offer format: unsupported languages:" << offerTagForLog(match.captured(1))
            << offerTagForLog(match.captured(3));
        return {text, QString()};
    }
    return {match.captured(2).trimmed(), match.captured(4).trimmed()};
}

} // namespace Zu
