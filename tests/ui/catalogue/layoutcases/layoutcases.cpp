#include "layoutcases.h"

#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orviconsetrenderitem.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"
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

// The views of the layouts that the program does not show in a plain list
// (a render widget, which gives its render its own size) or whose style
// gives them another look (font, palette) than the plain list's, by the
// name of the render they show; every other layout is in a plain list.
struct ProgramView
{
    const char *render;
    const char *viewClass;
    const char *viewName;
};
const ProgramView programViews[] = {
    {"ChannelPopup", "OrvRenderWidget", "OrvZuTvWindow_OrvRenderWidget"},
    {"BarkerPanelRender", "OrvRenderButtonWidget", "BarkerPanel"},
    {"EpisodePopupRender", "OrvRenderWidget", "EpisodePopup"},
    {"ChannelPreviewRender", "OrvRenderWidget", ""},
    {"EpisodeInfoRender", "OrvRenderWidget", ""},
    {"EpisodeDescriptionRender", "OrvRenderWidget", ""},
    {"ProgramDescriptionRender", "OrvRenderWidget", ""},
    {"ProgramInfoPanelRender", "OrvRenderWidget", ""},
    {"RecommendedProgramInfo", "OrvRenderWidget", ""},
    {"RecommendedContentInfo", "OrvRenderWidget", ""},
    {"PidsSignsRender", "OrvRenderWidget", ""},
    {"NewsHeaderRender", "OrvRenderWidget", ""},
    {"ServerAndHddQuotaRender", "OrvRenderWidget", ""},
    {"FileQuotaInfoRender", "OrvRenderWidget", ""},
    {"MessageInfoRender", "OrvRenderWidget", ""},
    {"NotificationDetailsRender", "OrvRenderWidget", ""},
    {"ServiceDetailsRender", "OrvRenderWidget", ""},
    {"PurchaseOptionRender", "OrvListView", "PurchaseOptionsListView"},
    {"ScreenSaverRender", "OrvListView", "ScreenSaverView"},
    {"AlphabetRender", "OrvListView", "AlphabeticSelector"},
};

QWidget *createProgramView(const QString &renderName, QWidget *parent)
{
    for (const ProgramView &entry : programViews) {
        if (renderName != QLatin1String(entry.render))
            continue;
        QWidget *view = nullptr;
        if (qstrcmp(entry.viewClass, "OrvRenderWidget") == 0)
            view = new OrvRenderWidget(parent);
        else if (qstrcmp(entry.viewClass, "OrvRenderButtonWidget") == 0)
            view = new OrvRenderButtonWidget(parent);
        else
            view = new OrvListView(parent);
        view->setObjectName(QLatin1String(entry.viewName));
        return view;
    }
    return new OrvListView(parent);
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

ProgramRows createProgramRows(const Layout &layout, QWidget *parent)
{
    ProgramRows rows;
    rows.view = createProgramView(layout.renderName, parent);
    rows.view->hide();
    rows.sizedByView = qobject_cast<OrvRenderWidget *>(rows.view) != nullptr;
    rows.sizedToPicture = layout.renderName == QLatin1String("ChannelPreviewRender");
    rows.render = Renders::createRender(rows.view, layout.init, layout.renderName);
    rows.barOverMargin = layout.renderName == QLatin1String("CategoryRender");
    return rows;
}

int programBarReach(const ProgramRows &rows)
{
    const auto *list = qobject_cast<const OrvListView *>(rows.view);
    if (!rows.barOverMargin || !list)
        return 0;
    return qMax(0, list->margin() >= 0 ? list->margin() : list->spacing());
}

bool buildProgramRender(const ProgramRows &rows, const Layout &layout)
{
    OrvItemRender *render = rows.render;
    const bool styled = !render->dynamicPropertyNames().isEmpty() || render->size().width() > 0 || render->height() > 0;
    if (!styled) {
        for (auto it = layout.style.cbegin(); it != layout.style.cend(); ++it)
            render->setProperty(it.key().toLatin1().constData(), it.value());
    }
    render->reInit();
    return styled;
}

OrvRenderOption programRowOption(const ProgramRows &rows, const QSize &size, const QModelIndex &index)
{
    OrvRenderOption option;
    option.initFrom(rows.view);
    option.rect = QRect(QPoint(0, 0), size);
    option.index = index;
    option.state = QStyle::State_Enabled;
    return option;
}

QSize programRowSize(const ProgramRows &rows, const Layout &layout, const QAbstractItemModel &model, int maxWidth)
{
    // A render widget's size is the widget's, which the screen sets: the
    // sample's here, as high as the items the style sizes take and as wide
    // as its pictures (the screen sizes a preview to its picture).
    if (rows.sizedByView) {
        QSize size(qMin(layout.rowSize.width(), maxWidth), layout.rowSize.height());
        rows.render->setSize(size);
        int bottom = 0;
        int right = 0;
        int pictureRight = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const OrvRenderOption option = programRowOption(rows, size, model.index(row, 0));
            rows.render->relayout(option);
            for (int i = 0; i < rows.render->itemCount(); ++i) {
                const OrvRenderItem *item = rows.render->itemAt(i);
                const QRect bounds = item->boundingRect(option);
                bottom = qMax(bottom, qMax(bounds.bottom() + 1, bounds.height()));
                if (!dynamic_cast<const OrvTextRenderItem *>(item))
                    right = qMax(right, bounds.right() + 1);
                if (dynamic_cast<const OrvImageRenderItem *>(item))
                    pictureRight = qMax(pictureRight, bounds.right() + 1);
            }
        }
        if (rows.sizedToPicture && pictureRight > 0) {
            // As wide as the picture, as high as the picture and the name
            // under it.
            size = QSize(qMin(maxWidth, pictureRight), bottom);
        } else {
            size.setWidth(qMin(maxWidth, qMax(size.width(), right)));
            size.setHeight(qMax(size.height(), bottom));
        }
        rows.render->setSize(size);
        return size;
    }
    const QSize fixed = rows.render->size();
    if (fixed.width() > 0 && fixed.height() > 0)
        return fixed;
    // A picture the style sizes may need a wider row than the sample's;
    // texts take the room they are given.
    const int sampleWidth = qMin(layout.rowSize.width(), maxWidth);
    int width = sampleWidth;
    int height = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const OrvRenderOption option = programRowOption(rows, QSize(sampleWidth, layout.rowSize.height()), model.index(row, 0));
        rows.render->relayout(option);
        height = qMax(height, rows.render->sizeHint(option, option.index).height());
        for (int i = 0; i < rows.render->itemCount(); ++i) {
            const OrvRenderItem *item = rows.render->itemAt(i);
            if (!dynamic_cast<const OrvTextRenderItem *>(item))
                width = qMin(maxWidth, qMax(width, item->boundingRect(option).right() + 1));
        }
    }
    if (fixed.height() > 0)
        return QSize(width, fixed.height());
    return QSize(width, height > 0 ? height : layout.rowSize.height());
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
