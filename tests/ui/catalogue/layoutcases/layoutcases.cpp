#include "layoutcases.h"

#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orviconsetrenderitem.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/stylevaluetypes.h"

#include <QtGui/QFontMetrics>

#include <algorithm>
#include <utility>

namespace LayoutCases {

namespace {
QList<std::pair<QString, Provider>> &providers()
{
    static QList<std::pair<QString, Provider>> list;
    return list;
}

QFont customFont(int pointSize, int styleWeight)
{
    QFont font = rowFont();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    if (styleWeight > 0)
        font.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(styleWeight)));
    return font;
}
} // namespace

bool registerProvider(const char *name, Provider provider)
{
    providers().append({QString::fromLatin1(name), provider});
    return true;
}

const Catalogue &catalogue()
{
    static const Catalogue built = [] {
        // Link order must not decide the order of the rows.
        QList<std::pair<QString, Provider>> list = providers();
        std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        Catalogue result;
        for (const auto &entry : std::as_const(list))
            entry.second(result);
        return result;
    }();
    return built;
}

const Layout *findLayout(const QString &id)
{
    for (const Layout &layout : catalogue().layouts) {
        if (layout.id == id)
            return &layout;
    }
    return nullptr;
}

QFont rowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(16);
    return font;
}

int lines(int n, int pointSize, int styleWeight)
{
    return QFontMetrics(customFont(pointSize, styleWeight)).lineSpacing() * n;
}

int textWidth(const QString &text, int pointSize, int styleWeight)
{
    return QFontMetrics(customFont(pointSize, styleWeight)).horizontalAdvance(text);
}

RowModel::RowModel(const QList<Row> &rows, QObject *parent) : QAbstractListModel(parent), m_rows(rows)
{ }

int RowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role == FlagsRole)
        return QVariant();
    return m_rows.at(index.row()).value(role);
}

Qt::ItemFlags RowModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const QVariant flags = m_rows.at(index.row()).value(FlagsRole);
    return flags.isValid() ? Qt::ItemFlags(flags.toInt()) : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void RowModel::setRows(const QList<Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

OrvItemRender *createRender(const Layout &layout, const QVariantMap &style, QObject *parent)
{
    auto *render = new OrvItemRender(parent);
    render->setObjectName(layout.renderName);
    for (auto it = style.cbegin(); it != style.cend(); ++it)
        render->setProperty(it.key().toLatin1().constData(), it.value());
    render->setInitFunction(layout.init);
    render->reInit();
    return render;
}

OrvRenderOption rowOption(const QSize &size, const QModelIndex &index)
{
    OrvRenderOption option;
    option.rect = QRect(QPoint(0, 0), size);
    option.font = rowFont();
    option.index = index;
    option.flags = OrvRenderOption::NoImageLoading;
    option.state = QStyle::State_Enabled;
    return option;
}

QString itemKind(const OrvRenderItem *item)
{
    if (dynamic_cast<const OrvStaticTextRenderItem *>(item))
        return QStringLiteral("static");
    if (const auto *text = dynamic_cast<const OrvTextRenderItem *>(item))
        return text->lineCount() == 1 ? QStringLiteral("line") : QStringLiteral("text");
    if (dynamic_cast<const OrvImageRenderItem *>(item))
        return QStringLiteral("image");
    if (dynamic_cast<const OrvProgressBarRenderItem *>(item))
        return QStringLiteral("progress");
    if (dynamic_cast<const OrvDecoratorRenderItem *>(item))
        return QStringLiteral("decoratoritem");
    if (dynamic_cast<const OrvDecoratorAdapter *>(item))
        return QStringLiteral("decorator");
    if (dynamic_cast<const OrvIconSetRenderItem *>(item))
        return QStringLiteral("iconset");
    if (dynamic_cast<const OrvRenderLinearLayout *>(item))
        return QStringLiteral("row");
    return QStringLiteral("other");
}

bool itemEnabled(const OrvRenderItem *item, const OrvRenderOption &option, const QModelIndex &index)
{
    if (const auto *text = dynamic_cast<const OrvTextRenderItem *>(item))
        return text->isEnabledForIndex(index, option);
    if (const auto *image = dynamic_cast<const OrvImageRenderItem *>(item))
        return image->isEnabledForIndex(index, option);
    if (const auto *decorators = dynamic_cast<const OrvDecoratorRenderItem *>(item))
        return decorators->isEnabledValue(index) || decorators->isEnabledFlag(index);
    return true;
}

} // namespace LayoutCases
