#ifndef LAYOUTCASES_H
#define LAYOUTCASES_H

// The list-item layouts with sample styles and rows, and the expected
// items of each test row: one table shared by the layout test, the
// gallery, the fuzz target and the benchmark. Each layout file adds its
// layouts and rows through its own provider (ORV_LAYOUT_CASES), so a new
// layout file is one new source file here, listed in this folder's
// CMakeLists, plus one seed named after its init function in the fuzz
// target's corpus (tests/fuzz/catalogue_layouts/corpus).

#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QFont>

#include <optional>

class OrvCompoundRender;
class OrvRenderItem;
class QAbstractItemModel;
class QWidget;

namespace LayoutCases {

// A model row: the value of each role. The pseudo role FlagsRole holds the
// row's item flags (enabled and selectable when missing).
using Row = QMap<int, QVariant>;
constexpr int FlagsRole = -100;

// A layout as a screen creates it.
struct Layout
{
    QString id; // the init function's name
    OrvItemRender::InitFunction init = nullptr;
    QString renderName; // the object name, the style key
    QVariantMap style;  // sample style properties
    QSize rowSize;
    QList<Row> samples; // realistic rows for people to look at
};

struct ExpectedItem
{
    QString name; // empty for an unnamed item
    QString kind; // text, line, static, image, progress, decoratoritem, decorator, iconset, row
    bool enabled = true;
    // The item's rectangle after the layout pass; not compared when unset.
    std::optional<QRect> rect;
};

// One row of the layout test.
struct Case
{
    QString name;
    QString layout; // a Layout id
    Row row;
    std::optional<QVariantMap> style; // instead of the layout's sample style
    QSize rowSize;                    // the layout's when empty
    QList<ExpectedItem> items;        // every item, in order
};

// Which sub-render a compound render picks for a row.
struct CompoundCase
{
    QString name;
    OrvCompoundRender *(*factory)(QObject *parent) = nullptr;
    Row row;
    bool child = false; // the row under a top-level row
    QString render;     // the object name of the render picked
};

struct Catalogue
{
    QList<Layout> layouts;
    QList<Case> cases;
    QList<CompoundCase> compounds;
};

// Shorthands for the expected items.
inline ExpectedItem at(const QString &name, const QString &kind, const QRect &rect, bool enabled = true)
{
    return ExpectedItem{name, kind, enabled, rect};
}
inline ExpectedItem anywhere(const QString &name, const QString &kind, bool enabled = true)
{
    return ExpectedItem{name, kind, enabled, std::nullopt};
}
// The row with one role set.
inline Row with(Row row, int role, const QVariant &value)
{
    row.insert(role, value);
    return row;
}
// An item placed at a point, without a size of its own.
inline QRect point(int x, int y)
{
    return QRect(x, y, 0, 0);
}

using Provider = void (*)(Catalogue &);
bool registerProvider(const char *name, Provider provider);

// Built on first use; needs the GUI application (fonts).
const Catalogue &catalogue();
const Layout *findLayout(const QString &id);

// The font every row is laid out and painted with.
QFont rowFont();
// The height of n lines of the row font at the point size (0 keeps it) and
// style weight (0 keeps it).
int lines(int n, int pointSize = 0, int styleWeight = 0);
// The width of the text in the row font.
int textWidth(const QString &text, int pointSize = 0, int styleWeight = 0);

// A list model over rows.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RowModel(const QList<Row> &rows, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setRows(const QList<Row> &rows);

private:
    QList<Row> m_rows;
};

// A render of the layout with the style's properties, built.
OrvItemRender *createRender(const Layout &layout, const QVariantMap &style, QObject *parent = nullptr);
// The layout as the program builds it: its render, created the program's
// way, under a hidden widget of the class and name of the program's view
// of the layout, which owns it. The program's styles then reach both: the
// view's font and palette are the rows'.
struct ProgramRows
{
    QWidget *view = nullptr;
    OrvItemRender *render = nullptr;
    // A render widget: it gives the render its own size.
    bool sizedByView = false;
    // A preview: its screen sizes it to its picture and a line under it.
    bool sizedToPicture = false;
    // The categories' column: its window's focus bar reaches left of the
    // row over the list's margin, which pads the names inside the bar.
    bool barOverMargin = false;
};
// How far left of a row its focus bar reaches, under the styles applied.
int programBarReach(const ProgramRows &rows);
ProgramRows createProgramRows(const Layout &layout, QWidget *parent);
// Once the styles are applied: builds the render again, as the program's
// views do, with the layout's sample style where the program's style says
// nothing of it. Whether the program's style gave the render its look.
bool buildProgramRender(const ProgramRows &rows, const Layout &layout);
// The option the program's view gives its rows.
OrvRenderOption programRowOption(const ProgramRows &rows, const QSize &size, const QModelIndex &index);
// The row size the program's list gives the layout: the render's own size
// for a tile, else the list's width (the sample's, or what the widest row's
// items take, within the width given) and the render's height, or the
// height its items take in the tallest row where the style fixes none. A
// render widget's render takes the sample's size (the widget's on the
// screen), set on it here.
QSize programRowSize(const ProgramRows &rows, const Layout &layout, const QAbstractItemModel &model, int maxWidth);

// The option of one row at the origin, without image loading.
OrvRenderOption rowOption(const QSize &size, const QModelIndex &index);
QString itemKind(const OrvRenderItem *item);
bool itemEnabled(const OrvRenderItem *item, const OrvRenderOption &option, const QModelIndex &index);

} // namespace LayoutCases

#define ORV_LAYOUT_CASES(provider) \
    static const bool layoutCasesRegistered_##provider = LayoutCases::registerProvider(#provider, provider)

#endif // LAYOUTCASES_H
