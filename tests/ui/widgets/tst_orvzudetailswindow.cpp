#include "../toolkit/imagetesthelpers.h"
#include "core/orvkeycodes.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvsimplescrollarea.h"
#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzudetailswindow_p.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtGui/QStandardItemModel>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QTest>

using SB = OrvZuStandardButtons;

namespace {

void pressKey(QWidget *target, int key)
{
    QWindow *window = target->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                         Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                         Qt::NoModifier);
}

// A derived window with its own private part, as windows of a kind of
// content are made.
class CountingPrivate : public OrvZuDetailsWindowPrivate
{
public:
    int layouts = 0;
    QList<int> scrolls;
    void relayout() override
    {
        ++layouts;
        OrvZuDetailsWindowPrivate::relayout();
    }
    void scrollPositions(int steps) override { scrolls << steps; }
};

class MovieWindow : public OrvZuDetailsWindow
{
public:
    explicit MovieWindow(QWidget *parent = nullptr) : OrvZuDetailsWindow(*new CountingPrivate, parent) { }
    CountingPrivate *p() const { return static_cast<CountingPrivate *>(d_ptr.get()); }
    QList<QModelIndex> changes;

protected:
    void onContentIndexChanged(const QModelIndex &index) override { changes << index; }
};

} // namespace

class tst_OrvZuDetailsWindow : public QObject
{
    Q_OBJECT

    MapProvider provider;

private Q_SLOTS:
    void initTestCase() { MainImageStore::setImageProvider(&provider); }
    void cleanupTestCase() { MainImageStore::setImageProvider(OrvImageStorage::instance()); }

    // A poster at an address is asked of the image storage and drawn once it
    // arrives; the background comes the same way.
    void posterArrivesThroughImageStore_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << QStringLiteral("http://127.0.0.1/poster.png");
        QTest::newRow("https") << QStringLiteral("https://127.0.0.1/poster.png");
        QTest::newRow("file") << QStringLiteral("file:///tmp/poster.png");
    }
    void posterArrivesThroughImageStore()
    {
        QFETCH(QString, url);
        provider.images.clear();
        provider.requests.clear();
        provider.asked.clear();
        MovieWindow window;
        window.resize(800, 500);
        window.setImageUrl(url);
        window.setBackgroundImageUrl(QStringLiteral("http://127.0.0.1/background.png"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(provider.asked.contains(url));
        QVERIFY(provider.asked.contains(QStringLiteral("http://127.0.0.1/background.png")));
        QVERIFY(!window.p()->posterDrawn);

        QImage picture(120, 170, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        provider.deliver(url, picture);
        QTRY_VERIFY(window.p()->posterDrawn);
    }

    // A picture of other proportions than the poster's place keeps its own,
    // at the top of the place and across its middle.
    void posterKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::newRow("wide") << QSize(320, 180);
        QTest::newRow("tall") << QSize(100, 400);
        QTest::newRow("poster") << QSize(240, 340);
    }
    void posterKeepsItsProportions()
    {
        QFETCH(QSize, picture);
        const QString url = QStringLiteral("http://127.0.0.1/picture-%1x%2.png").arg(picture.width()).arg(picture.height());
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        provider.images.insert(url, image);
        MovieWindow window;
        window.resize(800, 500);
        window.setImageUrl(url);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QVERIFY(window.p()->posterDrawn);
        const QRect place = window.p()->posterRect;
        const QRect shown = window.p()->posterShownRect;
        QVERIFY(place.contains(shown));
        QCOMPARE(shown.top(), place.top());
        QVERIFY(qAbs(shown.center().x() - place.center().x()) <= 1);
        QVERIFY(shown.width() == place.width() || shown.height() == place.height());
        QVERIFY(qAbs(shown.width() * picture.height() - shown.height() * picture.width()) <= picture.width() + picture.height());
    }

    // The name has two lines of its type above the buttons, whatever the
    // type's size.
    void nameHasTwoLines_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("small type") << 16;
        QTest::newRow("large type") << 26;
    }
    void nameHasTwoLines()
    {
        QFETCH(int, pixelSize);
        MovieWindow window;
        QFont font = window.font();
        font.setPixelSize(pixelSize);
        window.setFont(font);
        window.resize(800, 500);
        setStandardButtons(window.mainButtonBox(), {SB::VIEW});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QWidget *name = window.p()->nameLabel;
        QVERIFY(name->height() >= 2 * name->fontMetrics().lineSpacing());
        QVERIFY(name->geometry().bottom() < window.mainButtonBox()->geometry().top());
    }

    // Resource pictures are read at once, without the image storage.
    void resourcePosterIsReadDirectly()
    {
        provider.asked.clear();
        MovieWindow window;
        window.resize(800, 500);
        window.setImageUrl(QStringLiteral(":/no/such/poster.png"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QVERIFY(provider.asked.isEmpty());
        QVERIFY(!window.p()->posterDrawn);
    }

    void keysByMode_data()
    {
        // Keys in mode 0 or 1, then the mode, the focused row ("main",
        // "detail", "scroll") and the scroll steps taken.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QList<int>>("scrolls");
        QTest::newRow("down to the detail row") << QList<int>{Qt::Key_Down} << 0 << "detail" << QList<int>{};
        QTest::newRow("and up again") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << "main" << QList<int>{};
        QTest::newRow("scroll-mode button")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return} << 1 << "scroll" << QList<int>{};
        QTest::newRow("scrolling") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down,
                                                 Qt::Key_Up}
                                   << 1 << "scroll" << QList<int>{1, 1, -1};
        QTest::newRow("back key leaves") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, int(Orv::Key_Back)}
                                         << 0 << "main" << QList<int>{};
        QTest::newRow("home leaves") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Home} << 0
                                     << "main" << QList<int>{};
        QTest::newRow("BACK button leaves") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Return}
                                            << 0 << "main" << QList<int>{};
    }
    void keysByMode()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, mode);
        QFETCH(QString, focus);
        QFETCH(QList<int>, scrolls);
        MovieWindow window;
        window.resize(1280, 720);
        setStandardButtons(window.mainButtonBox(), {SB::VIEW, SB::VIEW_TRAILER});
        setStandardButtons(window.detailButtonBox(), {SB::LIKE, SB::ABOUT_MOVIE});
        window.setButtonForScrollMode(SB::ABOUT_MOVIE);
        QSignalSpy pressed(&window, qOverload<int>(&OrvZuDetailsWindow::buttonPressed));
        window.open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.mainButtonBox()->hasFocus());
        QCOMPARE(window.detailButtonBox()->currentButton(), int(SB::LIKE));
        QVERIFY(window.scrollButtonBox()->isHidden());
        for (int key : keys)
            pressKey(&window, key);
        QCOMPARE(int(window.mode()), mode);
        QCOMPARE(window.scrollButtonBox()->isVisible(), mode == 1);
        OrvButtonBox *focused = focus == "main" ? window.mainButtonBox()
                              : focus == "detail" ? window.detailButtonBox()
                                                  : window.scrollButtonBox();
        QTRY_VERIFY(focused->hasFocus());
        QCOMPARE(window.p()->scrolls, scrolls);
        // Switching modes is no press of its own.
        QCOMPARE(pressed.size(), 0);
    }

    // A screen that focuses the window itself, as a card shown beside a
    // list is: a row of buttons takes the focus, so one is drawn focused.
    void focusGoesToAButtonRow_data()
    {
        QTest::addColumn<bool>("mainButtons");
        QTest::newRow("main row") << true;
        QTest::newRow("detail row when the main one is empty") << false;
    }
    void focusGoesToAButtonRow()
    {
        QFETCH(bool, mainButtons);
        MovieWindow window;
        window.resize(1280, 720);
        if (mainButtons)
            setStandardButtons(window.mainButtonBox(), {SB::VIEW, SB::VIEW_TRAILER});
        setStandardButtons(window.detailButtonBox(), {SB::LIKE, SB::ABOUT_MOVIE});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        OrvButtonBox *row = mainButtons ? window.mainButtonBox() : window.detailButtonBox();
        QTRY_VERIFY(row->hasFocus());
        QCOMPARE(row->currentIndex(), 0);
    }

    void otherButtonsAreReported()
    {
        OrvZuDetailsWindow window;
        setStandardButtons(window.mainButtonBox(), {SB::VIEW, SB::VIEW_TRAILER});
        QSignalSpy pressed(&window, qOverload<int, const QVariant &>(&OrvZuDetailsWindow::buttonPressed));
        window.mainButtonBox()->pressButton(SB::VIEW_TRAILER);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(SB::VIEW_TRAILER));
        window.setCurrentButton(SB::VIEW_TRAILER);
        QCOMPARE(window.mainButtonBox()->currentButton(), int(SB::VIEW_TRAILER));
    }

    void contentIndexAndLayout()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Мельница на Волге")));
        MovieWindow window;
        QSignalSpy changed(&window, &OrvZuDetailsWindow::contentIndexChanged);
        window.setContentIndex(model.index(0, 0));
        QCOMPARE(window.changes, QList<QModelIndex>{model.index(0, 0)});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(window.contentIndex(), model.index(0, 0));
        QCOMPARE(window.nameLabel()->objectName(), QStringLiteral("OrvZuDetailsWindow_QLabel"));
        QCOMPARE(window.nameLabel()->text(), QStringLiteral("Мельница на Волге"));
        const int before = window.p()->layouts;
        QEvent styled{QEvent::Type(1001)};
        QCoreApplication::sendEvent(&window, &styled);
        QEvent language(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &language);
        QCOMPARE(window.p()->layouts, before + 2);
        window.setImageUrl(QStringLiteral(":/poster.png"));
        QCOMPARE(window.imageUrl(), QStringLiteral(":/poster.png"));
        QVERIFY(OrvZuDetailsWindow::isBackgroundImageEnabled());
    }

    // In a narrow window (a panel beside a list, a small screen) the poster
    // shrinks to a third of the width in its proportions; the name, the
    // rows and the description keep the rest beside it.
    void posterLeavesRoomForTheText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("posterWidth");
        QTest::newRow("wide window") << 1000 << 240;
        QTest::newRow("half of a HD screen") << 400 << 133;
        QTest::newRow("SD panel") << 228 << 76;
    }
    void posterLeavesRoomForTheText()
    {
        QFETCH(int, width);
        QFETCH(int, posterWidth);
        MovieWindow window;
        window.resize(width, 500);
        window.p()->relayout();
        const QRect poster = window.p()->posterRect;
        QCOMPARE(poster.width(), posterWidth);
        QCOMPARE(poster.height(), 340 * posterWidth / 240);
        QCOMPARE(poster.right(), window.contentsRect().right());
        const QRect name = window.nameLabel()->geometry();
        QVERIFY(name.width() >= width - posterWidth - window.p()->contentsSpacing - 1);
        QVERIFY(name.right() < poster.left());
        QVERIFY(window.scrollArea()->geometry().right() < poster.left());
    }

    // A card wide enough keeps its poster on the right; a narrow one whose
    // poster gives way (a detail beside a list) leaves it out so that the
    // buttons keep their width and the text its room. A window across its
    // screen keeps the poster however small the screen.
    void narrowCardLeavesThePosterOut_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("poster");
        QTest::newRow("card") << 1280 << 768 << true;
        QTest::newRow("beside a list, room for a third") << 1280 << 404 << true;
        QTest::newRow("beside a narrow list") << 1280 << 200 << false;
        QTest::newRow("across a small screen") << 240 << 200 << true;
    }
    void narrowCardLeavesThePosterOut()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, width);
        QFETCH(bool, poster);
        QWidget screen;
        screen.resize(screenWidth, 600);
        MovieWindow window(&screen);
        window.p()->posterGivesWay = true;
        setStandardButtons(window.mainButtonBox(), {SB::VIEW, SB::VIEW_TRAILER});
        window.resize(width, 560);
        window.p()->relayout();
        // As the programme card does: rows too wide beside the poster take
        // the whole width, the poster moving down beside the description.
        window.p()->widenButtonRows();
        const QRect posterRect = window.p()->posterRect;
        QCOMPARE(!posterRect.isEmpty(), poster);
        const QRect buttons = window.mainButtonBox()->geometry();
        QVERIFY2(buttons.width() >= qMin(window.mainButtonBox()->sizeHint().width(), window.contentsRect().width()),
                 qPrintable(QString::number(buttons.width())));
        QVERIFY(buttons.width() >= qMin(window.mainButtonBox()->sizeHint().width(), width - 2 * 16));
        QVERIFY(buttons.right() < window.width());
        if (poster)
            QVERIFY(!buttons.intersects(posterRect));
    }

    // The buttons' edges, not their boxes' margins (the room of the focus),
    // stand under the name's and the description's, also where a row too
    // wide beside the poster takes the whole width.
    void buttonsLineUpWithTheName_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("beside the poster") << 1000;
        QTest::newRow("rows widened") << 420;
    }
    void buttonsLineUpWithTheName()
    {
        QFETCH(int, width);
        MovieWindow window;
        window.setContentsMargins(24, 24, 24, 24);
        for (OrvButtonBox *box : {window.mainButtonBox(), window.detailButtonBox()})
            box->setContentsMargins(4, 4, 4, 4);
        setStandardButtons(window.mainButtonBox(), {SB::VIEW, SB::VIEW_TRAILER});
        setStandardButtons(window.detailButtonBox(), {SB::ABOUT_PROGRAM, SB::BACK});
        window.resize(width, 560);
        window.p()->relayout();
        window.p()->widenButtonRows();
        const int left = window.nameLabel()->geometry().left();
        QCOMPARE(window.scrollArea()->geometry().left(), left);
        for (OrvButtonBox *box : {window.mainButtonBox(), window.detailButtonBox()}) {
            QVERIFY(!box->isEmpty());
            QCOMPARE(box->mapTo(&window, box->buttonRect(0).topLeft()).x(), left);
            QVERIFY(box->geometry().right() < window.width());
        }
    }

    // A long name ends in an ellipsis: nothing makes it scroll here.
    void longNameIsElided()
    {
        MovieWindow window;
        auto *text = dynamic_cast<OrvTextRenderItem *>(window.nameLabel()->render()->item(QStringLiteral("text")));
        QVERIFY(text);
        QVERIFY(text->textElidingEnabled());
    }
};

QTEST_MAIN(tst_OrvZuDetailsWindow)
#include "tst_orvzudetailswindow.moc"
