// The movie card window: its rows for each state of the presentation
// model, a changed field of the row on show, and the keys of both modes
// through the window system.
#include "widgets/composites/orvzumoviedetailswindow.h"

#include "core/orvkeycodes.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "widgets/orvzustandardbuttons.h"

#include "moviecardmodeldouble.h"
#include "paintrecorder.h"
#include "programstyles.h"
#include "windowkeys.h"

#include "resources/orvresourcepaths.h"

#include <QtCore/QResource>
#include <QtCore/QTime>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

using SB = OrvZuStandardButtons;

namespace {

// The style bundle in or out: pictures found missing before are read again.
bool useBundle(const QString &bundle, bool on)
{
    const bool done = on ? QResource::registerResource(bundle) : QResource::unregisterResource(bundle);
    if (OrvImageStorage *images = OrvImageStorage::instance())
        images->resourcesChanged();
    return done;
}

enum {
    StatusRole = 84,
    DescriptionRole = 44,
    WatchedRole = 79,
    WillWatchRole = 90
};

// The ids of the box in their order.
QList<int> buttonIds(const OrvButtonBox *box)
{
    QList<QPair<int, int>> found;
    for (int id = 0; id < 200; ++id) {
        const int index = box->indexOfButton(id);
        if (index >= 0)
            found << qMakePair(index, id);
    }
    std::sort(found.begin(), found.end());
    QList<int> ids;
    for (const auto &pair : std::as_const(found))
        ids << pair.second;
    return ids;
}

QString longDescription()
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("Строка описания номер %1: мельник уходит на Волгу и не возвращается. ").arg(i);
    return text;
}

QStandardItemModel *movieModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (const QString &name : {QStringLiteral("Мельница на Волге: долгая история одного семейства"),
                                QStringLiteral("The Grand Budapest Hotel")}) {
        auto *row = new QStandardItem(name);
        row->setData(QStringLiteral("Доступен до 31 декабря"), StatusRole);
        row->setData(longDescription(), DescriptionRole);
        row->setData(false, WillWatchRole);
        model->appendRow(row);
    }
    return model;
}

// The first button of a row lying outside the row, described; empty when all fit.
QString buttonOutsideItsRow(const OrvButtonBox *box)
{
    for (int i = 0; i < box->buttonCount(); ++i) {
        const QRect button = box->buttonRect(i);
        if (!box->contentsRect().contains(button))
            return QStringLiteral("button %1 at %2..%3 of %4").arg(i).arg(button.left()).arg(button.right())
                .arg(box->contentsRect().right());
    }
    return {};
}

// A film as the catalogue lists it: every detail the card has a place for.
QStandardItemModel *detailedMovieModel(QObject *parent)
{
    enum {
        GenresRole = 34,
        YearRole = 35,
        CountryRole = 36,
        RatingRole = 40,
        AgeRole = 50,
        ImdbRole = 69,
        KinopoiskRole = 70,
        DurationRole = 71,
        ActorsRole = 86,
        DirectorRole = 87
    };
    auto headed = [](const QString &header, const QString &value) {
        OrvFormattedText text;
        text.appendColoredText(header, Qt::gray);
        text.text += QLatin1Char(' ') + value;
        return QVariant::fromValue(text);
    };
    auto *model = new QStandardItemModel(parent);
    auto *row = new QStandardItem(QStringLiteral("Сердце героя"));
    row->setData(QStringLiteral("Документальные, Приключения"), GenresRole);
    row->setData(1985, YearRole);
    row->setData(QStringLiteral("США"), CountryRole);
    row->setData(6.5, RatingRole);
    row->setData(QStringLiteral("6+"), AgeRole);
    row->setData(5.9, ImdbRole);
    row->setData(7.5, KinopoiskRole);
    row->setData(QTime(1, 25), DurationRole);
    row->setData(
        headed(QStringLiteral("Актёры:"), QStringLiteral("Владимир Машков-Лебедев, Ирина Алфёрова, Елизавета Боярская-Новикова")),
        ActorsRole);
    row->setData(headed(QStringLiteral("Режиссёр:"), QStringLiteral("Карен Оганесян")), DirectorRole);
    row->setData(QStringLiteral("Мрачный триллер, который держит в напряжении до последней минуты. ").repeated(4),
                 DescriptionRole);
    row->setData(false, WillWatchRole);
    model->appendRow(row);
    return model;
}

} // namespace

class tst_OrvZuMovieDetailsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void buttonsPerState_data()
    {
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<bool>("willWatch");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<QList<int>>("main");
        QTest::addColumn<QList<int>>("detail");
        const QList<int> plainDetail{SB::ABOUT_MOVIE, SB::WANT_TO_WATCH, SB::LIKE};
        QTest::newRow("nothing to buy or view") << QStringList{} << false << false << QList<int>{} << plainDetail;
        QTest::newRow("view and trailer") << QStringList{"view", "trailer"} << false << false << QList<int>{SB::VIEW}
                                          << QList<int>{SB::VIEW_TRAILER, SB::ABOUT_MOVIE, SB::WANT_TO_WATCH, SB::LIKE};
        QTest::newRow("view in 3D") << QStringList{"view", "view3d"} << false << false
                                    << QList<int>{SB::VIEW, SB::ASSET_TYPE_3D} << plainDetail;
        QTest::newRow("3D only with a view") << QStringList{"view3d"} << false << false << QList<int>{} << plainDetail;
        QTest::newRow("purchases and options")
            << QStringList{"first", "second", "options", "code"} << false << false
            << QList<int>{125, 126, SB::SELECT_PURCHASE_METHOD, SB::PURCHASE_OPTIONS_CODE} << plainDetail;
        QTest::newRow("preorder") << QStringList{"preorderMode", "trailer", "preorder", "view"} << false << false
                                  << QList<int>{SB::VIEW_TRAILER, SB::PREORDER} << QList<int>{SB::ABOUT_MOVIE};
        QTest::newRow("preordered") << QStringList{"preorderMode", "cancel"} << false << false
                                    << QList<int>{SB::CANCEL_PREORDER} << QList<int>{SB::ABOUT_MOVIE};
        QTest::newRow("bookmarked") << QStringList{} << true << false << QList<int>{}
                                    << QList<int>{SB::ABOUT_MOVIE, SB::WILL_NOT_WATCH, SB::LIKE};
        QTest::newRow("watched") << QStringList{} << true << true << QList<int>{}
                                 << QList<int>{SB::ABOUT_MOVIE, SB::ALREADY_WATCH, SB::LIKE};
    }
    void buttonsPerState()
    {
        QFETCH(QStringList, state);
        QFETCH(bool, willWatch);
        QFETCH(bool, watched);
        QFETCH(QList<int>, main);
        QFETCH(QList<int>, detail);
        QStandardItemModel *model = movieModel(this);
        model->setData(model->index(0, 0), willWatch, WillWatchRole);
        model->setData(model->index(0, 0), watched, WatchedRole);
        MovieCardModelDouble card;
        card.preorderMode = state.contains("preorderMode");
        card.trailer = state.contains("trailer");
        card.preorderButton = state.contains("preorder");
        card.preorderCancel = state.contains("cancel");
        card.view = state.contains("view");
        card.view3d = state.contains("view3d");
        card.firstPurchase = state.contains("first");
        card.secondPurchase = state.contains("second");
        card.purchaseOptionsButton = state.contains("options");
        card.purchaseOptionsCode = state.contains("code");
        OrvZuMovieDetailsWindow window;
        window.resize(1280, 720);
        window.setPresentationModel(&card);
        QCOMPARE(card.widget.data(), &window);
        window.setContentIndex(model->index(0, 0));
        QCOMPARE(buttonIds(window.mainButtonBox()), main);
        QCOMPARE(buttonIds(window.detailButtonBox()), detail);
        if (main.contains(SB::VIEW))
            QCOMPARE(window.mainButtonBox()->buttonCaptions().first(), card.viewButtonText());
        if (main.contains(SB::PREORDER))
            QVERIFY(window.mainButtonBox()->buttonCaptions().contains(card.preorderButtonText()));
        // The model's own signal rebuilds the rows from its new state.
        card.showNothing();
        card.view = true;
        Q_EMIT card.buttonsUpdated();
        QCOMPARE(buttonIds(window.mainButtonBox()), QList<int>{SB::VIEW});
        model->deleteLater();
    }

    void withoutModelTheRowsStayEmpty()
    {
        QStandardItemModel *model = movieModel(this);
        OrvZuMovieDetailsWindow window;
        window.setContentIndex(model->index(0, 0));
        QVERIFY(window.mainButtonBox()->isEmpty());
        QVERIFY(window.detailButtonBox()->isEmpty());
        MovieCardModelDouble card;
        window.setPresentationModel(&card);
        window.setPresentationModel(nullptr);
        Q_EMIT card.buttonsUpdated();
        QVERIFY(window.detailButtonBox()->isEmpty());
        delete model;
    }

    void changedFields()
    {
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        OrvZuMovieDetailsWindow window;
        window.resize(1280, 720);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.infoWidget()->mode(), OrvZuMovieInfoWidget::DetailedMode);
        QCOMPARE(window.infoWidget()->statusDataRole(), int(StatusRole));
        QCOMPARE(window.infoWidget()->contentIndex(), model->index(0, 0));

        // Another row's bookmark leaves the rows alone.
        model->setData(model->index(1, 0), true, WillWatchRole);
        window.setMovieFieldData(model->index(1, 0), WillWatchRole);
        QCOMPARE(buttonIds(window.detailButtonBox()).at(1), int(SB::WANT_TO_WATCH));
        // The shown row's bookmark: the new bookmark button is current.
        model->setData(model->index(0, 0), true, WillWatchRole);
        window.setMovieFieldData(model->index(0, 0), WillWatchRole);
        QCOMPARE(buttonIds(window.detailButtonBox()).at(1), int(SB::WILL_NOT_WATCH));
        QCOMPARE(window.detailButtonBox()->currentButton(), int(SB::WILL_NOT_WATCH));

        // A new description reaches the information.
        const QList<int> before = window.infoWidget()->scrollPositions();
        model->setData(model->index(0, 0), QStringLiteral("Коротко."), DescriptionRole);
        window.setMovieFieldData(model->index(0, 0), DescriptionRole);
        QVERIFY(window.infoWidget()->scrollPositions().size() < before.size());
        delete model;
    }

    void keys_data()
    {
        // Keys after open(), then the mode, the focused row and whether
        // the information was scrolled.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("scrolled");
        const int about = Qt::Key_Right; // from the trailer to ABOUT_MOVIE
        QTest::newRow("down to the detail row") << QList<int>{Qt::Key_Down} << 0 << "detail" << false;
        QTest::newRow("up to the main row") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << "main" << false;
        QTest::newRow("ABOUT_MOVIE scrolls")
            << QList<int>{Qt::Key_Down, about, Qt::Key_Return} << 1 << "scroll" << false;
        QTest::newRow("down scrolls") << QList<int>{Qt::Key_Down, about, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down}
                                      << 1 << "scroll" << true;
        QTest::newRow("and up to the top")
            << QList<int>{Qt::Key_Down, about, Qt::Key_Return, Qt::Key_Down, Qt::Key_Up} << 1 << "scroll" << false;
        QTest::newRow("back returns") << QList<int>{Qt::Key_Down, about, Qt::Key_Return, Qt::Key_Down, int(Orv::Key_Back)}
                                      << 0 << "main" << false;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, mode);
        QFETCH(QString, focus);
        QFETCH(bool, scrolled);
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        card.view = true;
        card.trailer = true;
        OrvZuMovieDetailsWindow window;
        window.resize(1280, 720);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        QSignalSpy pressed(&window, qOverload<int, const QVariant &>(&OrvZuDetailsWindow::buttonPressed));
        window.open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.mainButtonBox()->hasFocus());
        for (int key : keys)
            WindowKeys::press(&window, key);
        QCOMPARE(int(window.mode()), mode);
        QCOMPARE(window.mainButtonBox()->isVisible(), mode == 0);
        QCOMPARE(window.scrollButtonBox()->isVisible(), mode == 1);
        OrvButtonBox *focused = focus == "main" ? window.mainButtonBox()
                              : focus == "detail" ? window.detailButtonBox()
                                                  : window.scrollButtonBox();
        QTRY_VERIFY(focused->hasFocus());
        OrvGui::OrvScrollBar *bar = window.scrollArea()->verticalScrollBar();
        QVERIFY(bar);
        QCOMPARE(bar->value() > 0, scrolled);
        if (scrolled) {
            // Each step stops at a block or a line the information gives.
            QVERIFY(window.infoWidget()->scrollPositions().contains(bar->value()) || bar->value() == bar->maximum());
        }
        QCOMPARE(pressed.size(), 0);
        delete model;
    }

    // The purchase buttons come after the card opened (the options load):
    // the first row takes the focus the detail row held in its place.
    void lateFirstRowTakesTheFocus()
    {
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        OrvZuMovieDetailsWindow window;
        window.resize(1280, 720);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        // Shown and focused as the screen beside a list shows its card.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        QVERIFY(window.mainButtonBox()->isEmpty());
        QTRY_VERIFY(window.detailButtonBox()->hasFocus());
        card.view = true;
        card.rebuild();
        QVERIFY(window.mainButtonBox()->hasFocus());
        QCOMPARE(window.mainButtonBox()->currentIndex(), 0);
        // Later rebuilds leave the focus where the viewer put it.
        WindowKeys::press(&window, Qt::Key_Down);
        QVERIFY(window.detailButtonBox()->hasFocus());
        card.rebuild();
        QVERIFY(window.detailButtonBox()->hasFocus());
        delete model;
    }

    // The poster keeps its proportions and shrinks on a small screen: the
    // name keeps its room beside it.
    void posterFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("posterWidth");
        QTest::newRow("high definition") << QSize(1232, 680) << 240;
        QTest::newRow("standard definition") << QSize(624, 512) << 264 * 240 / 340;
    }
    void posterFitsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, posterWidth);
        OrvZuMovieDetailsWindow window;
        window.setContentsMargins(16, 16, 16, 16);
        window.resize(size);
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.contentsRect();
        const int spacing = 16;
        QCOMPARE(window.nameLabel()->width(), area.width() - posterWidth - spacing);
        QCOMPARE(window.scrollArea()->width(), area.width() - posterWidth - spacing);
    }

    // Rows too wide for the room beside the poster take the whole width;
    // the information keeps its room beside the poster below them.
    void smallScreenRows()
    {
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        card.view = true;
        card.view3d = true;
        card.trailer = true;
        OrvZuMovieDetailsWindow window;
        window.setContentsMargins(16, 16, 16, 16);
        window.resize(480, 400);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.contentsRect();
        const QRect detail = window.detailButtonBox()->geometry();
        QVERIFY(window.detailButtonBox()->sizeHint().width() > area.width() / 2);
        QCOMPARE(detail.width(), area.width());
        QCOMPARE(window.nameLabel()->width(), area.width());
        const QRect info = window.scrollArea()->geometry();
        QVERIFY(info.top() > detail.bottom());
        QVERIFY(info.right() < area.right() - area.width() / 5);
        QVERIFY(info.width() > area.width() / 2);
        delete model;
    }

    // With the program's standard-definition styles, in the room the card
    // has beside the list on a 720x576 screen, the row of picture buttons
    // lies inside the card and every button inside the row.
    void styledPictureRowFitsTheSmallScreen()
    {
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(false);
        QVERIFY(useBundle(bundle, true));
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        card.trailer = true;
        OrvZuMovieDetailsWindow window;
        QString failed;
        QVERIFY2(applyProgramStyles(&window, false, &failed), qPrintable(failed));
        window.resize(253, 510);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const OrvButtonBox *box = window.detailButtonBox();
        QCOMPARE(box->buttonCount(), 4);
        // The buttons inside the panel's margins; the box's own margins may
        // reach into them.
        QVERIFY(window.contentsRect().contains(box->geometry() - box->contentsMargins()));
        QVERIFY(window.rect().contains(box->geometry()));
        for (int i = 0; i < box->buttonCount(); ++i)
            QVERIFY(box->buttonHasIcon(i));
        const QString outside = buttonOutsideItsRow(box);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        delete model;
        QVERIFY(useBundle(bundle, false));
    }

    // The same narrow card with its row of text buttons: long captions
    // give way, every button lies inside the row and the row inside the card.
    void styledTextRowFitsTheSmallScreen_data()
    {
        QTest::addColumn<bool>("purchases");
        QTest::newRow("watch from, in 3D") << false;
        QTest::newRow("watch from, in 3D, buy, rent") << true;
    }
    void styledTextRowFitsTheSmallScreen()
    {
        QFETCH(bool, purchases);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(false);
        QVERIFY(useBundle(bundle, true));
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        card.view = true;
        card.view3d = true;
        card.firstPurchase = purchases;
        card.secondPurchase = purchases;
        OrvZuMovieDetailsWindow window;
        QString failed;
        QVERIFY2(applyProgramStyles(&window, false, &failed), qPrintable(failed));
        window.resize(253, 510);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const OrvButtonBox *box = window.mainButtonBox();
        QCOMPARE(box->buttonCount(), purchases ? 4 : 2);
        // The buttons inside the panel's margins; the box's own margins may
        // reach into them.
        QVERIFY(window.contentsRect().contains(box->geometry() - box->contentsMargins()));
        QVERIFY(window.rect().contains(box->geometry()));
        const QString outside = buttonOutsideItsRow(box);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        delete model;
        QVERIFY(useBundle(bundle, false));
    }

    // Buying and renting buttons never end in an ellipsis: where the row
    // cannot hold every caption whole (a narrow card, the small screen)
    // they stand in a column of equal buttons inside the card; the card
    // asks for the width that keeps both rows whole.
    void purchaseCaptionsStayWhole_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("wide card") << true << QSize(1152, 568) << Qt::Horizontal;
        QTest::newRow("beside the list on a wide screen") << true << QSize(560, 568) << Qt::Vertical;
        QTest::newRow("beside the list on a small screen") << false << QSize(454, 450) << Qt::Vertical;
    }
    void purchaseCaptionsStayWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(Qt::Orientation, orientation);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition);
        QVERIFY(useBundle(bundle, true));
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        card.firstPurchase = true;
        card.secondPurchase = true;
        card.purchaseOptionsButton = true;
        card.first.setText(QStringLiteral("Купить за 399 ₽"));
        card.second.setText(QStringLiteral("Аренда на 48 ч, 99 ₽"));
        OrvZuMovieDetailsWindow window;
        QString failed;
        QVERIFY2(applyProgramStyles(&window, highDefinition, &failed), qPrintable(failed));
        window.resize(size);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const OrvButtonBox *box = window.mainButtonBox();
        QCOMPARE(box->buttonCount(), 3);
        QCOMPARE(box->orientation(), orientation);
        // The buttons inside the panel's margins; the box's own margins may
        // reach into them.
        QVERIFY(window.contentsRect().contains(box->geometry() - box->contentsMargins()));
        QVERIFY(window.rect().contains(box->geometry()));
        // Every caption whole: the least size of the row fits the row.
        QVERIFY2(box->minimumSizeHintFor(orientation).width() <= box->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(box->minimumSizeHintFor(orientation).width()).arg(box->width())));
        const QString outside = buttonOutsideItsRow(box);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        if (orientation == Qt::Vertical) {
            for (int i = 1; i < box->buttonCount(); ++i) {
                QCOMPARE(box->buttonRect(i).width(), box->buttonRect(0).width());
                QVERIFY(box->buttonRect(i).top() > box->buttonRect(i - 1).bottom());
            }
            // Down leaves the column for the detail row only from its last button.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTRY_VERIFY(box->hasFocus());
            WindowKeys::press(&window, Qt::Key_Down);
            QCOMPARE(box->currentIndex(), 1);
            WindowKeys::press(&window, Qt::Key_Down);
            QVERIFY(box->hasFocus());
            WindowKeys::press(&window, Qt::Key_Down);
            QTRY_VERIFY(window.detailButtonBox()->hasFocus());
        }
        // The card asks for the whole row; at least it needs the column and
        // the detail row, so a list beside it can tell how far it may shrink.
        const QMargins margins = window.contentsMargins();
        const int sides = margins.left() + margins.right();
        QVERIFY(window.sizeHint().width() >= box->minimumSizeHintFor(Qt::Horizontal).width() + sides);
        QVERIFY(window.minimumSizeHint().width() >= box->minimumSizeHintFor(Qt::Vertical).width() + sides);
        QVERIFY(window.minimumSizeHint().width() >= window.detailButtonBox()->sizeHintFor(Qt::Horizontal).width() + sides);
        QVERIFY(window.minimumSizeHint().width() <= window.sizeHint().width());
        delete model;
        QVERIFY(useBundle(bundle, false));
    }

    // The movie's information stands inside its panel, clear of the
    // panel's edges as the programme card's texts are, at both resolutions.
    void informationKeepsOffItsPanelsEdges_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(560, 568);
        QTest::newRow("720x576") << false << QSize(454, 450);
    }
    void informationKeepsOffItsPanelsEdges()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition);
        QVERIFY(useBundle(bundle, true));
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        OrvZuMovieDetailsWindow window;
        QString failed;
        QVERIFY2(applyProgramStyles(&window, highDefinition, &failed), qPrintable(failed));
        window.resize(size);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OrvZuMovieInfoWidget *info = window.infoWidget();
        PaintRecorder recorder(info->size());
        info->render(&recorder);
        const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
        QVERIFY(!texts.isEmpty());
        const int inset = highDefinition ? 12 : 8;
        for (const PaintCommand &text : texts)
            QVERIFY2(text.rect.left() >= inset && text.rect.right() <= info->width() - inset,
                     qPrintable(QStringLiteral("\"%1\" at %2..%3 in a panel %4 wide")
                                    .arg(text.text).arg(text.rect.left()).arg(text.rect.right()).arg(info->width())));
        delete model;
        QVERIFY(useBundle(bundle, false));
    }

    // The card of a film to buy, in the room the films' screen gives it at
    // each resolution: the genres, the duration, the actors, the director
    // and the start of the description are all drawn, each whole.
    void detailsStandOnTheCard_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720) << QSize(762, 568);
        QTest::newRow("720x576") << false << QSize(720, 576) << QSize(432, 452);
    }
    void detailsStandOnTheCard()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, screen);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        if (OrvImageStorage *images = OrvImageStorage::instance())
            images->resourcesChanged();
        QStandardItemModel *model = detailedMovieModel(this);
        MovieCardModelDouble card;
        card.firstPurchase = true;
        card.secondPurchase = true;
        card.trailer = true;
        card.first.setText(QStringLiteral("Купить HD за 399 руб."));
        card.second.setText(QStringLiteral("Аренда за 99 руб."));
        // Beside the list of the films' screen.
        QWidget films;
        films.resize(screen);
        auto &window = *new OrvZuMovieDetailsWindow(&films);
        QVERIFY(look.apply(&window, size));
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        films.show();
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&films));
        OrvZuMovieInfoWidget *info = window.infoWidget();
        PaintRecorder recorder(info->size());
        info->render(&recorder);
        QString drawn;
        // The recorder gives a text its baseline as top and its ascent as
        // height: a line cut off has its glyphs past the block's edge.
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text)) {
            const QRectF glyphs(text.rect.left(), text.rect.top() - text.rect.height(), text.rect.width(), text.rect.height());
            QVERIFY2(info->rect().contains(glyphs.toAlignedRect()), qPrintable(QStringLiteral("\"%1\" cut off").arg(text.text)));
            drawn += text.text + QLatin1Char(' ');
        }
        for (const char *expected : {"Приключения", "01:25", "6+", "Актёры:", "Владимир", "Режиссёр:", "Оганесян", "Мрачный"}) {
            QVERIFY2(drawn.contains(QString::fromUtf8(expected)),
                     qPrintable(QStringLiteral("no \"%1\" in: %2").arg(QString::fromUtf8(expected), drawn)));
        }
        // What a viewer reads there, as the block tells it.
        QVERIFY(info->property("text").toString().contains(QStringLiteral("Оганесян")));
        delete model;
    }

    void pressesAreReported()
    {
        QStandardItemModel *model = movieModel(this);
        MovieCardModelDouble card;
        card.view = true;
        OrvZuMovieDetailsWindow window;
        window.resize(1280, 720);
        window.setPresentationModel(&card);
        window.setContentIndex(model->index(0, 0));
        QSignalSpy pressed(&window, qOverload<int, const QVariant &>(&OrvZuDetailsWindow::buttonPressed));
        window.open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.mainButtonBox()->hasFocus());
        WindowKeys::press(&window, Qt::Key_Return);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(SB::VIEW));
        delete model;
    }
};

QTEST_MAIN(tst_OrvZuMovieDetailsWindow)
#include "tst_orvzumoviedetailswindow.moc"
