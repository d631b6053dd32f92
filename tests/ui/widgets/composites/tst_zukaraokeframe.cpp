// The karaoke frame over the simulator's songs and a real playlist,
// offscreen, with keys through the window system: where its row editor
// sits in each state, the buttons it forwards and a move that reorders the
// playlist.

#include "widgets/composites/zukaraokeframe.h"

#include "catalogue/messagelayouts.h"
#include "karaokeplatform.h"
#include "sizingrender.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/renders.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "widgets/zulisteditor.h"
#include "windowkeys.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

using SB = OrvZuStandardButtons;

} // namespace

class tst_ZuKaraokeFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaraokePlatform> karaoke;
    std::unique_ptr<OrvUserProfile> profile;
    std::unique_ptr<Orv::KaraokePlaylistModel> playlist;
    std::unique_ptr<KaraokeKeyScreen> screen;
    ZuKaraokeFrame *frame = nullptr;
    SizingRender *rows = nullptr;
    QWidget *elsewhere = nullptr;

    ZuListEditor *editor() const { return frame->listEditor(); }
    OrvListView *list() const { return frame->listView(); }

    // The current row's rectangle in the frame.
    QRect currentRow() const
    {
        QRect row = list()->visualRect(list()->currentIndex());
        row.moveTopLeft(list()->mapTo(frame, row.topLeft()));
        return row;
    }

private Q_SLOTS:
    void initTestCase()
    {
        karaoke = std::make_unique<KaraokePlatform>();
        QVERIFY(karaoke->reload());
    }

    void cleanupTestCase() { karaoke.reset(); }

    // Four songs in the playlist, 60-pixel rows; MOVE switches the editor
    // to moving, as the karaoke screen does.
    void init()
    {
        profile = std::make_unique<OrvUserProfile>();
        profile->setPlaylistSongIds({1, 2, 3, 4});
        karaoke->songsList->setPlaylistStorage(profile.get());
        playlist = std::make_unique<Orv::KaraokePlaylistModel>(karaoke->songsList);
        playlist->activate();
        QCOMPARE(playlistSongIds(playlist.get()), QList<int>({1, 2, 3, 4}));
        screen = std::make_unique<KaraokeKeyScreen>();
        screen->resize(1280, 720);
        auto *subwindow = new QWidget(screen.get(), Qt::SubWindow);
        subwindow->setGeometry(screen->rect());
        elsewhere = new QWidget(subwindow);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        elsewhere->setGeometry(0, 0, 200, 720);
        frame = new ZuKaraokeFrame(subwindow);
        frame->setGeometry(300, 50, 900, 600);
        rows = new SizingRender(frame);
        rows->hint = QSize(900, 60);
        frame->setViewRender(rows);
        list()->setSpacing(0);
        list()->setMargin(0);
        frame->setEditorItemRender(Renders::createRender(frame, initKaraokeRender, QStringLiteral("KaraokeRender")));
        frame->setEditableModel(playlist.get());
        frame->setModel(playlist.get());
        frame->setButtons({SB::MOVE, SB::REMOVE, SB::CANCEL});
        connect(frame, &ZuKaraokeFrame::buttonPressed, frame, [this](int id) {
            if (id == SB::MOVE)
                frame->switchEditorToMovingState();
        });
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());
    }

    void cleanup()
    {
        screen.reset();
        playlist.reset();
        karaoke->songsList->setPlaylistStorage(nullptr);
        profile.reset();
    }

    void editorOverTheCurrentRow()
    {
        QCOMPARE(frame->objectName(), QStringLiteral("ZuKaraokeFrame"));
        QCOMPARE(editor()->parentWidget(), frame);
        QCOMPARE(editor()->state(), ZuListEditor::Compact);
        // The buttons show only while the user is on the list.
        list()->setCurrentIndex(playlist->index(0, 0));
        QVERIFY(!editor()->isVisible());
        frame->setFocus();
        QTRY_VERIFY(list()->hasFocus());
        QTRY_VERIFY(editor()->isVisible());
        QCOMPARE(editor()->currentIndex(), playlist->index(0, 0));
        // A button on the row, as far from its right end as from its top.
        QCOMPARE(editor()->geometry().size(), editor()->sizeHint());
        QVERIFY(currentRow().contains(editor()->geometry()));
        QCOMPARE(currentRow().right() - editor()->geometry().right(), editor()->geometry().top() - currentRow().top());
        // The row's text ends before the buttons over it.
        QVERIFY(rows->property("currentRowReserve").toInt() > editor()->width());

        WindowKeys::press(list(), Qt::Key_Down);
        QCOMPARE(list()->currentIndex(), playlist->index(1, 0));
        QCOMPARE(editor()->currentIndex(), playlist->index(1, 0));
        QVERIFY(currentRow().contains(editor()->geometry().center()));

        // No buttons for the row: nothing over it.
        frame->setButtons({});
        QVERIFY(!editor()->isVisible());
        frame->setButtons({SB::REMOVE});
        QVERIFY(editor()->isVisible());
        elsewhere->setFocus();
        QTRY_VERIFY(!editor()->isVisible());
        QCOMPARE(rows->property("currentRowReserve").toInt(), 0);
    }

    // Over a selection frame reaching past the row, the compact buttons
    // stand inside the frame, as far from its right end as from its top
    // and bottom.
    void editorStandsInsideTheFrame()
    {
        OrvRectDecorator selection;
        selection.setShowSelection(true);
        selection.setOutlineWidth(3);
        list()->setMargin(6);
        list()->setSelectionFrame(&selection);
        const auto restore = qScopeGuard([this] { list()->setSelectionFrame(nullptr); });
        list()->setCurrentIndex(playlist->index(0, 0));
        frame->setFocus();
        QTRY_VERIFY(editor()->isVisible());
        OrvRenderOption option;
        option.rect = list()->visualRect(list()->currentIndex());
        QRect edge = selection.boundingRect(option);
        edge.moveTopLeft(list()->mapTo(frame, edge.topLeft()));
        QVERIFY(edge.right() > currentRow().right());
        const auto gaps = [this, &edge] {
            const QRect box = editor()->geometry();
            return QList<int>{edge.right() - box.right(), box.top() - edge.top(), edge.bottom() - box.bottom()};
        };
        const int gap = (edge.height() - editor()->height()) / 2;
        QTRY_COMPARE(gaps().first(), gap);
        QVERIFY2(qAbs(gaps().at(1) - gap) <= 1 && qAbs(gaps().at(2) - gap) <= 1, qPrintable(QString::number(gaps().at(2))));
        QVERIFY(list()->geometry().contains(editor()->geometry()));
    }

    void editorInsideANarrowList()
    {
        // Buttons wider than the list: the editor stays whole inside it.
        frame->resize(qMax(1, editor()->buttonBox()->sizeHint().width() * 2 / 3), 600);
        list()->setCurrentIndex(playlist->index(0, 0));
        frame->setFocus();
        QTRY_VERIFY(editor()->isVisible());
        QVERIFY(editor()->sizeHint().width() > list()->width());
        QTRY_VERIFY(list()->geometry().contains(editor()->geometry()));
        WindowKeys::press(list(), Qt::Key_Right);
        QCOMPARE(editor()->state(), ZuListEditor::Editing);
        QCOMPARE(editor()->geometry().top(), currentRow().top());
        QVERIFY(list()->geometry().contains(editor()->geometry()));
    }

    // Rows lower than the buttons, or buttons that would leave the song
    // less than a quarter of its row: the whole row's copy in its place,
    // the buttons under it, the songs after it moved down clear of them
    // while it is open.
    void editorUnderItsButtons_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::newRow("tall buttons") << false;
        QTest::newRow("wide buttons") << true;
    }
    void editorUnderItsButtons()
    {
        QFETCH(bool, wide);
        if (wide) {
            frame->resize(editor()->buttonBox()->sizeHint().width() * 6 / 5, 600);
        } else {
            rows->hint = QSize(900, editor()->buttonBox()->sizeHint().height() - 1);
            list()->doItemsLayout();
        }
        list()->setCurrentIndex(playlist->index(1, 0));
        frame->setFocus();
        QTRY_VERIFY(list()->hasFocus());
        WindowKeys::press(list(), Qt::Key_Right);
        QCOMPARE(editor()->state(), ZuListEditor::Editing);
        QCOMPARE(editor()->geometry().topLeft(), currentRow().topLeft());
        QCOMPARE(editor()->width(), currentRow().width());
        QCOMPARE(editor()->renderWidget()->width(), currentRow().width());
        QVERIFY(editor()->height() >= editor()->sizeHint().height());
        QVERIFY(editor()->buttonBox()->geometry().top() > editor()->renderWidget()->geometry().bottom());
        QVERIFY(editor()->autoFillBackground());
        const auto nextRowTop = [this] {
            return list()->mapTo(frame, list()->visualRect(playlist->index(2, 0)).topLeft()).y();
        };
        QCOMPARE(editor()->height(), editor()->editingSizeForWidth(currentRow().width()).height());
        QCOMPARE(nextRowTop(), editor()->geometry().bottom() + 1);
        // Down walks the list: the room goes with the row.
        WindowKeys::press(editor()->buttonBox(), Qt::Key_Down);
        QCOMPARE(list()->currentIndex(), playlist->index(2, 0));
        QTRY_COMPARE(editor()->geometry().topLeft(), currentRow().topLeft());
        QCOMPARE(list()->mapTo(frame, list()->visualRect(playlist->index(3, 0)).topLeft()).y(),
                 editor()->geometry().bottom() + 1);
        QCOMPARE(list()->visualRect(playlist->index(1, 0)).bottom() + 1, list()->visualRect(playlist->index(2, 0)).top());
        // Closed, the rows close up again.
        WindowKeys::press(editor()->buttonBox(), Qt::Key_Left);
        QTRY_COMPARE(editor()->state(), ZuListEditor::Compact);
        QTRY_COMPARE(list()->visualRect(playlist->index(3, 0)).top(), list()->visualRect(playlist->index(2, 0)).bottom() + 1);
    }

    // A list narrower than the row of buttons and rows lower than the
    // copy's default: the copy as tall as the list's row, in its place, the
    // buttons stacked whole under it and walked with Up and Down.
    void editorStacksButtonsInANarrowList()
    {
        rows->hint = QSize(900, 44);
        list()->doItemsLayout();
        const OrvButtonBox *box = editor()->buttonBox();
        const int inARow = box->minimumSizeHintFor(Qt::Horizontal).width();
        const int widest = box->minimumSizeHintFor(Qt::Vertical).width();
        frame->resize((inARow + widest) / 2 + frame->width() - list()->width(), 600);
        QVERIFY(list()->width() > widest && list()->width() < inARow);
        list()->setCurrentIndex(playlist->index(1, 0));
        frame->setFocus();
        QTRY_VERIFY(list()->hasFocus());
        WindowKeys::press(list(), Qt::Key_Right);
        QCOMPARE(editor()->state(), ZuListEditor::Editing);
        QTRY_VERIFY(editor()->buttonBox()->hasFocus());
        QCOMPARE(editor()->geometry().topLeft(), currentRow().topLeft());
        QCOMPARE(editor()->renderWidget()->geometry(), QRect(QPoint(0, 0), currentRow().size()));
        QCOMPARE(box->orientation(), Qt::Vertical);
        QVERIFY(list()->geometry().contains(editor()->geometry()));
        QVERIFY(editor()->rect().contains(box->geometry()));
        // Wide enough for the widest button's whole caption.
        QVERIFY(box->width() >= widest);
        QRect previous;
        for (int i = 0; i < box->buttonCount(); ++i) {
            const QRect button = box->buttonRect(i);
            QVERIFY2(box->contentsRect().contains(button), qPrintable(QString::number(i)));
            QVERIFY(previous.isNull() || button.top() > previous.bottom());
            // A column of buttons as wide as each other.
            QVERIFY(previous.isNull() || button.width() == previous.width());
            previous = button;
        }
        QCOMPARE(box->currentIndex(), 0);
        WindowKeys::press(editor()->buttonBox(), Qt::Key_Down);
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(list()->currentIndex(), playlist->index(1, 0));
        // Closed, the buttons take their own widths again.
        const int ownWidth = box->buttonMinimumWidth();
        WindowKeys::press(editor()->buttonBox(), Qt::Key_Left);
        QTRY_COMPARE(editor()->state(), ZuListEditor::Compact);
        QCOMPARE(box->orientation(), Qt::Horizontal);
        QVERIFY(box->buttonMinimumWidth() < ownWidth);
    }

    void movingASong()
    {
        QSignalSpy pressed(frame, &ZuKaraokeFrame::buttonPressed);
        list()->setCurrentIndex(playlist->index(1, 0));
        frame->setFocus();
        QTRY_VERIFY(list()->hasFocus());

        // Right opens the editor over the row, the buttons focused.
        WindowKeys::press(list(), Qt::Key_Right);
        QCOMPARE(editor()->state(), ZuListEditor::Editing);
        QTRY_VERIFY(editor()->buttonBox()->hasFocus());
        QVERIFY(!list()->isCurrentItemVisible());
        // Buttons no taller than the row: the editor in the row's place, the
        // buttons at its right end, the copy of the row left of them.
        QVERIFY(editor()->buttonBox()->sizeHint().height() <= currentRow().height());
        QCOMPARE(editor()->geometry(), currentRow());
        QCOMPARE(editor()->buttonBox()->geometry().right(), editor()->width() - 1);
        QVERIFY(editor()->renderWidget()->geometry().right() < editor()->buttonBox()->geometry().left());

        // MOVE: the copy of the row with the move icon, in the row's place.
        WindowKeys::press(editor()->buttonBox(), Qt::Key_Return);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(SB::MOVE));
        QCOMPARE(editor()->state(), ZuListEditor::Moving);
        QTRY_VERIFY(editor()->hasFocus());
        QCOMPARE(editor()->geometry(), currentRow());

        // Down swaps the song with the next one; the editor goes with it.
        WindowKeys::press(editor(), Qt::Key_Down);
        QCOMPARE(playlistSongIds(playlist.get()), QList<int>({1, 3, 2, 4}));
        QCOMPARE(profile->playlistSongIds(), QList<int>({1, 3, 2, 4}));
        QCOMPARE(list()->currentIndex().row(), 2);
        QTRY_COMPARE(editor()->geometry(), currentRow());
        QCOMPARE(editor()->currentIndex().data(37).toInt(), 2);
        // The last row stays last; the key goes on.
        WindowKeys::press(editor(), Qt::Key_Down);
        WindowKeys::press(editor(), Qt::Key_Down);
        QCOMPARE(playlistSongIds(playlist.get()), QList<int>({1, 3, 4, 2}));
        QCOMPARE(screen->passedKeys, QList<int>{Qt::Key_Down});

        // Return goes back to the buttons, Left to the list.
        WindowKeys::press(editor(), Qt::Key_Return);
        QCOMPARE(editor()->state(), ZuListEditor::Editing);
        QTRY_VERIFY(editor()->buttonBox()->hasFocus());
        WindowKeys::press(editor()->buttonBox(), Qt::Key_Left);
        QTRY_VERIFY(list()->hasFocus());
        QCOMPARE(editor()->state(), ZuListEditor::Compact);
        QVERIFY(list()->isCurrentItemVisible());
        QVERIFY(currentRow().contains(editor()->geometry()));
        QCOMPARE(editor()->geometry().size(), editor()->sizeHint());
    }

    void leavingTheFrameClosesTheEditor()
    {
        list()->setCurrentIndex(playlist->index(0, 0));
        frame->setFocus();
        QTRY_VERIFY(list()->hasFocus());
        WindowKeys::press(list(), Qt::Key_Right);
        QCOMPARE(editor()->state(), ZuListEditor::Editing);
        elsewhere->setFocus();
        QTRY_COMPARE(editor()->state(), ZuListEditor::Compact);
        QVERIFY(list()->isCurrentItemVisible());
        QVERIFY(!editor()->isVisible());
        // Back on the list: the compact buttons, nothing opened.
        frame->setFocus();
        QTRY_VERIFY(editor()->isVisible());
        QCOMPARE(editor()->state(), ZuListEditor::Compact);
    }
};

QTEST_MAIN(tst_ZuKaraokeFrame)
#include "tst_zukaraokeframe.moc"
