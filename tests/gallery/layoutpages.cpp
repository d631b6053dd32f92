// One page per list-item layout ("layouts" draws them all): every sample
// row of the layout under its sample style, the second row focused, with
// the style's pictures in place of the platform's.
#include "gallery.h"

#include "layoutcases/layoutcases.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrenderoption.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <memory>

namespace {
using namespace LayoutCases;

// Platform pictures are not at hand here: the style's placeholder stands in.
Row layoutPagesRow(Row row)
{
    for (auto it = row.begin(); it != row.end(); ++it) {
        const QString text = it.value().typeId() == QMetaType::QString ? it.value().toString() : QString();
        if (text.endsWith(QLatin1String(".png")) && !text.startsWith(QLatin1Char(':')))
            it.value() = QStringLiteral(":/style/pix/placeholder.png");
    }
    return row;
}

// The colours the core style gives the TV screens' panels.
QPalette layoutPagesPalette()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, const char *> colours[] = {
        {QPalette::Window, "#1b2129"},   {QPalette::WindowText, "#eef1f4"}, {QPalette::Base, "#12171d"},
        {QPalette::Text, "#eef1f4"},     {QPalette::Button, "#2b343f"},     {QPalette::Highlight, "#ffb22e"},
        {QPalette::HighlightedText, "#101418"}, {QPalette::Light, "#c9d1da"}, {QPalette::Mid, "#5c6673"},
        {QPalette::Dark, "#3a4450"},     {QPalette::Shadow, "#000000"},     {QPalette::ToolTipBase, "#2b343f"},
        {QPalette::Link, "#8cc2ff"}};
    for (const auto &colour : colours)
        palette.setColor(colour.first, QColor(QLatin1String(colour.second)));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x4a, 0x56, 0x68));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0xee, 0xf1, 0xf4));
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(0, 0, 0, 150));
    return palette;
}

class LayoutSheet : public QWidget
{
public:
    LayoutSheet(const Layout &layout, const QSize &room, QWidget *parent)
        : QWidget(parent)
        , m_rowSize(qMin(layout.rowSize.width(), room.width()), layout.rowSize.height())
    {
        QList<Row> rows;
        for (const Row &row : layout.samples)
            rows << layoutPagesRow(row);
        m_model = std::make_unique<RowModel>(rows);
        m_render.reset(createRender(layout, layout.style));
        QPalette palette = layoutPagesPalette();
        // The barker panel's style gives its texts a light ToolTipBase.
        if (layout.renderName == QLatin1String("BarkerPanelRender"))
            palette.setColor(QPalette::ToolTipBase, QColor(0xee, 0xf1, 0xf4));
        // The popup's access-level disc is WindowText with Text on it.
        if (layout.renderName == QLatin1String("ChannelPopup"))
            palette.setColor(QPalette::Text, QColor(0x10, 0x14, 0x18));
        setPalette(palette);
        // Rows that would run past the bottom of the room go on in a
        // column beside, as far as the room is wide.
        const int count = qMax(1, int(rows.size()));
        const int fitting = qMax(1, (room.height() - 2 + Spacing) / (m_rowSize.height() + Spacing));
        const int widest = qMax(1, (room.width() - 2 + Spacing) / (m_rowSize.width() + Spacing));
        m_rowsPerColumn = qMax(fitting, (count + widest - 1) / widest);
        const int columns = (count + m_rowsPerColumn - 1) / m_rowsPerColumn;
        const int shown = qMin(count, m_rowsPerColumn);
        setFixedSize(columns * (m_rowSize.width() + Spacing) - Spacing + 2, shown * (m_rowSize.height() + Spacing) - Spacing + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int row = 0; row < m_model->rowCount(); ++row) {
            OrvRenderOption option;
            option.initFrom(this);
            option.font = rowFont();
            option.index = m_model->index(row);
            const int column = row / m_rowsPerColumn;
            const int line = row % m_rowsPerColumn;
            const QPoint corner(1 + column * (m_rowSize.width() + Spacing), 1 + line * (m_rowSize.height() + Spacing));
            option.rect = QRect(corner, m_rowSize);
            option.state = QStyle::State_Enabled;
            if (row == 1)
                option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
            // The row's outline, to show where the layout may draw.
            painter.save();
            painter.setPen(QColor(70, 70, 80));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(option.rect.adjusted(-1, -1, 0, 0));
            // The list's selection frame under the focused row.
            if (option.state & QStyle::State_HasFocus)
                painter.fillRect(option.rect, option.palette.highlight());
            painter.restore();
            OrvRenderOption local = option;
            local.rect.moveTopLeft(QPoint(0, 0));
            m_render->relayout(local);
            m_render->fetchMore(option, option.index);
            painter.save();
            // As a list view paints: with the font its rows were laid out in.
            painter.setFont(option.font);
            m_render->paint(&painter, option, option.index);
            painter.restore();
            // And the list's selection frame over it, which alone marks a
            // row that a picture covers whole.
            if (option.state & QStyle::State_HasFocus) {
                painter.save();
                painter.setPen(QPen(option.palette.highlight().color(), FocusFrameWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(option.rect).adjusted(-FocusFrameWidth / 2.0, -FocusFrameWidth / 2.0,
                                                              FocusFrameWidth / 2.0, FocusFrameWidth / 2.0));
                painter.restore();
            }
        }
    }

private:
    static constexpr int Spacing = 12;
    static constexpr int FocusFrameWidth = 3;
    // Narrower than the layout's sample on a small screen.
    QSize m_rowSize;
    int m_rowsPerColumn = 1;
    std::unique_ptr<RowModel> m_model;
    std::unique_ptr<OrvItemRender> m_render;
};

void layoutPage(const QString &id, QWidget *page, const Gallery::Screen &screen)
{
    const Layout *layout = findLayout(id);
    if (!layout)
        return;
    // The caption and the rows inside the safe area, as a list of the
    // program would show them.
    const QRect safe = safeAreaRect(screen.size);
    auto *title = new QLabel(QStringLiteral("%1 — \"%2\"").arg(layout->id, layout->renderName), page);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(200, 200, 200));
    title->setPalette(palette);
    title->move(safe.topLeft());
    title->adjustSize();
    const int top = safe.top() + 32;
    auto *sheet = new LayoutSheet(*layout, QSize(safe.width(), safe.bottom() + 1 - top), page);
    sheet->move(safe.left(), top);
}

Gallery::GroupPages layoutPages()
{
    Gallery::GroupPages pages;
    for (const Layout &layout : catalogue().layouts) {
        const QString id = layout.id;
        pages.append({QStringLiteral("layout-") + id,
                      [id](QWidget *page, const Gallery::Screen &screen) { layoutPage(id, page, screen); }});
    }
    return pages;
}

const bool layoutPagesRegistered = Gallery::registerPageGroup("layouts", layoutPages);

} // namespace
