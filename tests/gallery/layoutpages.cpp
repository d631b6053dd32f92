// One page per list-item layout ("layouts" draws them all): the sample rows
// of the layout that fit the screen whole, drawn as the program draws them
// at the screen's size (the render built the program's way under the
// program's styles, in the font, palette and row size of the program's
// view of it; the sample style only where the program's says nothing of
// the layout), the second row focused, with the demo operator's pictures.
#include "gallery.h"

#include "layoutcases/layoutcases.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>

namespace {
using namespace LayoutCases;

// The demo operator's pictures on the simulator stand for the samples'
// picture paths ("channel/logo.png"), as the program's lists show them;
// the style's own pictures (":/...") and file names shown as text
// ("birthday.jpg") stay. The operator has no pictures of people: an avatar
// stays missing and shows the style's placeholder.
Row layoutPagesRow(Row row, int id)
{
    for (auto it = row.begin(); it != row.end(); ++it) {
        const QString text = it.value().typeId() == QMetaType::QString ? it.value().toString() : QString();
        if (text.contains(QLatin1Char('/')) && !text.startsWith(QLatin1String("avatars/")))
            it.value() = Gallery::demoPictureFor(text, id);
    }
    return row;
}

bool blankRow(const Row &row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const QVariant &value) {
        return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    });
}

class LayoutSheet : public QWidget
{
    Q_OBJECT

public:
    LayoutSheet(const Layout &layout, const QSize &room, QWidget *parent)
        : QWidget(parent)
        , m_room(room)
        , m_sampleRowSize(layout.rowSize)
    {
        // A wholly blank sample is there for the layout test; no list of
        // the program holds such a row.
        for (const Row &row : layout.samples) {
            if (!blankRow(row))
                m_rows << layoutPagesRow(row, int(m_rows.size()) + 1);
        }
        m_model = std::make_unique<RowModel>(m_rows);
        m_program = createProgramRows(layout, this);
        // The second row is the focused one, the only one where it is alone;
        // a heading, which the list never selects, is not, nor is a panel
        // (a render widget that is no button), which takes no focus.
        const int focused = m_rows.size() > 1 ? 1 : 0;
        const bool selectable = m_model->flags(m_model->index(focused)).testFlag(Qt::ItemIsSelectable);
        const bool panel = m_program.sizedByView && !qobject_cast<OrvRenderButtonWidget *>(m_program.view);
        m_focusedRow = selectable && !panel ? focused : -1;
        arrange();
        // As the program's views build their renders again once the styles
        // have set their properties and their fonts.
        Gallery::afterStyles([this, &layout] {
            buildProgramRender(m_program, layout);
            m_barReach = programBarReach(m_program);
            m_sampleRowSize = programRowSize(m_program, layout, *m_model, m_room.width());
            arrange();
            loadPictures();
        });
    }

public Q_SLOTS:
    // The image storage calls the widget a row was painted on back once the
    // row's picture is read, as it calls a list: the row is drawn again.
    void updateImageRect(const QModelIndex &index)
    {
        if (m_program.render) {
            if (index.isValid())
                m_program.render->clearCache(index);
            else
                m_program.render->clearCache();
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int place = 0; place < m_shownRows.size(); ++place) {
            const int row = m_shownRows.at(place);
            OrvRenderOption option = programRowOption(m_program, m_rowSize, m_model->index(row));
            option.widget = this;
            const int column = place / m_rowsPerColumn;
            const int line = place % m_rowsPerColumn;
            const QPoint corner(1 + m_barReach + column * (m_rowSize.width() + m_barReach + Spacing),
                                1 + line * (m_rowSize.height() + Spacing));
            option.rect = QRect(corner, m_rowSize);
            option.state = QStyle::State_Enabled;
            if (row == m_focusedRow)
                option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
            // The row's outline, to show where the layout may draw.
            painter.save();
            painter.setPen(QColor(70, 70, 80));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(option.rect.adjusted(-1, -1, 0, 0));
            // The list's selection frame under the focused row, reaching
            // over the list's margin where the program's does.
            const QRect bar = option.rect.adjusted(-m_barReach, 0, 0, 0);
            if (option.state & QStyle::State_HasFocus)
                painter.fillRect(bar, option.palette.highlight());
            painter.restore();
            OrvRenderOption local = option;
            local.rect.moveTopLeft(QPoint(0, 0));
            m_program.render->relayout(local);
            m_program.render->fetchMore(option, option.index);
            painter.save();
            // As a list view paints: with the font its rows were laid out in.
            painter.setFont(option.font);
            m_program.render->paint(&painter, option, option.index);
            painter.restore();
            // And the list's selection frame over it, which alone marks a
            // row that a picture covers whole.
            if (option.state & QStyle::State_HasFocus) {
                painter.save();
                painter.setPen(QPen(option.palette.highlight().color(), FocusFrameWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(bar).adjusted(-FocusFrameWidth / 2.0, -FocusFrameWidth / 2.0, FocusFrameWidth / 2.0,
                                                      FocusFrameWidth / 2.0));
                painter.restore();
            }
        }
    }

private:
    // The rows at the sample's size, narrower and lower on a small screen
    // (a panel keeps to the room it has there). Rows that would run past
    // the bottom of the room go on in a column beside, as far as the room
    // is wide; rows beyond that are left out whole rather than cut at the
    // room's edge. Where a single row fits, it is the focused one.
    void arrange()
    {
        m_rowSize = QSize(qMin(m_sampleRowSize.width(), m_room.width()), qMin(m_sampleRowSize.height(), m_room.height() - 2));
        if (m_program.sizedByView)
            m_program.render->setSize(m_rowSize);
        const int count = qMax(1, int(m_rows.size()));
        const int fitting = qMax(1, (m_room.height() - 2 + Spacing) / (m_rowSize.height() + Spacing));
        const int widest = qMax(1, (m_room.width() - 2 + Spacing) / (m_rowSize.width() + m_barReach + Spacing));
        const int capacity = fitting * widest;
        m_shownRows.clear();
        if (capacity == 1 && m_rows.size() > 1) {
            m_shownRows = {qMax(0, m_focusedRow)};
        } else {
            for (int row = 0; row < qMin(count, capacity); ++row)
                m_shownRows.append(row);
        }
        const int drawn = int(m_shownRows.size());
        m_rowsPerColumn = qMax(1, qMin(fitting, drawn));
        const int columns = (drawn + m_rowsPerColumn - 1) / m_rowsPerColumn;
        const int shown = qMin(drawn, m_rowsPerColumn);
        setFixedSize(columns * (m_rowSize.width() + m_barReach + Spacing) - Spacing + 2,
                     shown * (m_rowSize.height() + Spacing) - Spacing + 2);
    }

    // The pictures the rows' render asks for (a sample row may carry more
    // than the layout draws) are asked for by drawing the rows once, and
    // waited for (bounded), so that the page shows them.
    void loadPictures()
    {
        OrvImageStorage *images = OrvImageStorage::instance();
        if (!images)
            return;
        RecordingProvider recorder(images);
        MainImageStore::setImageProvider(&recorder);
        QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
        render(&scratch);
        MainImageStore::setImageProvider(images);
        QSet<QString> wanted = recorder.unanswered;
        const auto arrived = [&wanted](const QString &path) { wanted.remove(path); };
        const auto downloaded = connect(images, qOverload<const QString &>(&OrvImageStorage::downloaded), this, arrived);
        const auto failed = connect(images, &OrvImageStorage::readerError, this, arrived);
        // Loaded pictures are cached under their address (and a size).
        const auto cached = [images](const QString &url) {
            const QStringList keys = images->getLoadedCache().keys();
            return std::any_of(keys.cbegin(), keys.cend(), [&url](const QString &key) { return key.startsWith(url); });
        };
        const auto waiting = [&] { return std::any_of(wanted.cbegin(), wanted.cend(), [&](const QString &url) { return !cached(url); }); };
        const QDeadlineTimer deadline(2000);
        while (waiting() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        disconnect(downloaded);
        disconnect(failed);
    }

    // Passes requests on to the storage, noting the network pictures that
    // were not at hand.
    struct RecordingProvider : IImageProvider
    {
        explicit RecordingProvider(IImageProvider *storage) : storage(storage) {}
        QImage *requestImage(const OrvImageRequest &request) override
        {
            QImage *image = storage->requestImage(request);
            if (!image && request.url().startsWith(QLatin1String("http")))
                unanswered.insert(request.url());
            return image;
        }
        IImageProvider *storage;
        QSet<QString> unanswered;
    };

    static constexpr int Spacing = 12;
    static constexpr int FocusFrameWidth = 3;
    const QSize m_room;
    QSize m_sampleRowSize;
    QSize m_rowSize;
    int m_rowsPerColumn = 1;
    // How far the focus bar reaches left of its row.
    int m_barReach = 0;
    // The model rows drawn, in their order, and the focused one.
    QList<int> m_shownRows;
    int m_focusedRow = 1;
    QList<Row> m_rows;
    std::unique_ptr<RowModel> m_model;
    ProgramRows m_program;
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

#include "layoutpages.moc"
