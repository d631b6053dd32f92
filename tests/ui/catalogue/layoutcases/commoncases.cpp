// The layouts every layout file shares: the line and date separators.
#include "layoutcases.h"

#include "catalogue/listitemlayouts.h"

#include <QtCore/QDateTime>

namespace {
using namespace LayoutCases;

void commonLayoutCases(Catalogue &catalogue)
{
    const QVariantMap separatorStyle{{QStringLiteral("lineTop"), 10}, {QStringLiteral("lineHeight"), 2},
                                     {QStringLiteral("dateFontSize"), 14}, {QStringLiteral("dateSpacing"), 4}};
    catalogue.layouts << Layout{QStringLiteral("initLineSeparatorRender"), initLineSeparatorRender,
                                QStringLiteral("LineSeparatorRender"), separatorStyle, QSize(600, 24),
                                {Row{{0, QStringLiteral("Separator")}, {FlagsRole, int(Qt::NoItemFlags)}}}};
    catalogue.layouts << Layout{QStringLiteral("initDateSeparatorRender"), initDateSeparatorRender,
                                QStringLiteral("PurchaseHistorySeparatorRender"), separatorStyle, QSize(600, 60),
                                // Headings of a list: never selected.
                                {Row{{37, QStringLiteral("Март 2026")}, {FlagsRole, int(Qt::NoItemFlags)}},
                                 Row{{37, QStringLiteral("Декабрь 2025")}, {FlagsRole, int(Qt::NoItemFlags)}}}};

    // The line has no width: it runs across the row.
    catalogue.cases << Case{QStringLiteral("line across the row"), QStringLiteral("initLineSeparatorRender"),
                            Row{}, std::nullopt, QSize(),
                            {{QStringLiteral("separator"), QStringLiteral("decorator"), true, QRect(0, 10, 0, 2)}}};
    catalogue.cases << Case{QStringLiteral("missing style entry"), QStringLiteral("initLineSeparatorRender"), Row{},
                            QVariantMap(), QSize(),
                            {{QStringLiteral("separator"), QStringLiteral("decorator"), true, QRect(0, 0, 0, 0)}}};
    catalogue.cases << Case{QStringLiteral("date below the line"), QStringLiteral("initDateSeparatorRender"),
                            Row{{37, QStringLiteral("Март 2026")}}, std::nullopt, QSize(),
                            {{QStringLiteral("separator"), QStringLiteral("decorator"), true, QRect(0, 10, 0, 2)},
                             {QStringLiteral("date"), QStringLiteral("line"), true, QRect(0, 16, 600, 0)}}};
}
} // namespace

ORV_LAYOUT_CASES(commonLayoutCases);
