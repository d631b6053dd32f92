#include "windowkeys.h"
#include "../../toolkit/imagetesthelpers.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvtextrenderitem.h"
#include "widgets/windows/orvzumessagedetailswindow.h"

#include <QtCore/QDateTime>
#include <QtCore/QScopeGuard>
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QTest>

using Buttons = QList<OrvZuStandardButtons::StandardButton>;

// The contrast ratio of two colours, 1 (none) to 21.
static double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour a widget's text stands on: the first filled background under it.
static QColor backgroundUnder(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

static QStandardItemModel *messageWindowModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *item = new QStandardItem(QStringLiteral("Новый тариф «Всё включено»"));
    item->setData(QStringLiteral("С 1 марта <b>цены</b> меняются. Подробности в личном кабинете."), 33);
    item->setData(QStringLiteral("http://127.0.0.1:9/messages/tariff.png"), 40);
    item->setData(true, 42);
    item->setData(QDateTime(QDate(2026, 3, 1), QTime(9, 30)), 43);
    model->appendRow(item);
    return model;
}

class tst_OrvZuMessageDetailsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttons_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QString>("focused");

        QTest::newRow("main button reported")
            << QList<int>{Qt::Key_Return} << 0 << int(OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT)
            << QStringLiteral("OrvZuDetailsWindow_MainButtonBox");
        QTest::newRow("details opens mode 1")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << 1 << -1 << QStringLiteral("OrvZuDetailsWindow_ScrollButtonBox");
        QTest::newRow("back returns to mode 0") << QList<int>{Qt::Key_Down, Qt::Key_Return, Qt::Key_Return} << 0 << -1
                                                << QStringLiteral("OrvZuDetailsWindow_MainButtonBox");
        QTest::newRow("other details button reported")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return} << 0 << int(OrvZuStandardButtons::CANCEL)
            << QStringLiteral("OrvZuDetailsWindow_DetailButtonBox");
    }

    void buttons()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, mode);
        QFETCH(int, reported);
        QFETCH(QString, focused);

        QWidget top;
        top.resize(1000, 600);
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect());
        window->setMessageIndex(messageWindowModel(window)->index(0, 0));
        window->setMainButtons({OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT});
        window->setDetailsButtons({OrvZuStandardButtons::MESSAGE_DETAILS, OrvZuStandardButtons::CANCEL});
        QSignalSpy pressed(window, qOverload<int>(&OrvZuDetailsWindow::buttonPressed));
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->open();
        QTRY_VERIFY(window->mainButtonBox()->hasFocus());
        const int textTopWithRows = window->scrollArea()->geometry().top();
        for (int key : std::as_const(keys))
            WindowKeys::press(window, key);
        QTRY_COMPARE(int(window->mode()), mode);
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focused);
        QCOMPARE(pressed.count(), reported < 0 ? 0 : 1);
        if (reported >= 0)
            QCOMPARE(pressed.first().first().toInt(), reported);
        // The details page hides both rows and gives the text their room.
        const bool scrolling = mode == 1;
        QCOMPARE(window->mainButtonBox()->isVisible(), !scrolling);
        QCOMPARE(window->detailButtonBox()->isVisible(), !scrolling);
        QCOMPARE(window->scrollButtonBox()->isVisible(), scrolling);
        if (scrolling)
            QVERIFY(window->scrollArea()->geometry().top() < textTopWithRows);
        else
            QCOMPARE(window->scrollArea()->geometry().top(), textTopWithRows);
    }

    void emptyMainRowIsHidden()
    {
        QWidget top;
        top.resize(1000, 600);
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect());
        window->setDetailsButtons({OrvZuStandardButtons::MESSAGE_DETAILS, OrvZuStandardButtons::CANCEL});
        window->setMainButtons({});
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->open();
        QVERIFY(!window->mainButtonBox()->isVisible());
        QTRY_VERIFY(window->detailButtonBox()->hasFocus());
        // The details row moves up into the main row's place.
        const int detailsTop = window->detailButtonBox()->geometry().top();
        window->setMainButtons({OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT});
        QVERIFY(window->mainButtonBox()->isVisible());
        QCOMPARE(window->mainButtonBox()->geometry().top(), detailsTop);
        QVERIFY(window->detailButtonBox()->geometry().top() > detailsTop);
        window->mainButtonBox()->setFocus();
        QTRY_VERIFY(window->mainButtonBox()->hasFocus());
        window->setMainButtons({});
        QVERIFY(!window->mainButtonBox()->isVisible());
        QTRY_VERIFY(window->detailButtonBox()->hasFocus());

        window->setCurrentButton(OrvZuStandardButtons::CANCEL);
        QCOMPARE(window->currentButton(), int(OrvZuStandardButtons::CANCEL));
        QCOMPARE(window->detailButtonBox()->currentButton(), int(OrvZuStandardButtons::CANCEL));
    }

    void messageFields()
    {
        QWidget top;
        top.resize(1000, 600);
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect());
        QStandardItemModel *model = messageWindowModel(window);
        const QModelIndex index = model->index(0, 0);
        window->setMessageIndex(index);
        // Markup from the operator stays text.
        QCOMPARE(window->textLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(window->messageText(), index.data(33).toString());
        QVERIFY(window->creationTimeText().contains(QStringLiteral("09:30")));
        QVERIFY(window->isImageShown());
        QCOMPARE(window->imageUrl(), index.data(40).toString());
        const int shownWidth = window->textLabel()->width();

        // Hidden, the window ignores field changes.
        model->setData(index, QStringLiteral("Изменено"), 33);
        window->setMessageFieldData(index, 33);
        QVERIFY(window->messageText().contains(QStringLiteral("<b>цены</b>")));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        window->setMessageFieldData(index, 33);
        QCOMPARE(window->messageText(), QStringLiteral("Изменено"));
        model->setData(index, false, 42);
        window->setMessageFieldData(index, 42);
        QVERIFY(!window->isImageShown());
        // Without the picture the text takes its width.
        QVERIFY(window->textLabel()->width() > shownWidth);
    }

    void timeIsReadable_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("HD") << true;
        QTest::newRow("SD") << false;
    }
    // The message's time is secondary, yet readable from across the room on
    // the panel at either size.
    void timeIsReadable()
    {
        QFETCH(bool, hd);
        QWidget top;
        top.resize(hd ? QSize(1280, 720) : QSize(720, 576));
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect().adjusted(60, 40, -60, -40));
        window->setMessageIndex(messageWindowModel(window)->index(0, 0));
        OrvStyleManager manager;
        manager.addObjectRoot(&top);
        QVERIFY2(manager.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")),
                 qPrintable(manager.errorString()));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        const auto *time = window->findChild<QLabel *>(QStringLiteral("OrvZuMessageDetailsWindow_Time"));
        QVERIFY(time);
        QVERIFY(!time->text().isEmpty());
        const QColor text = time->palette().color(time->foregroundRole());
        const QColor under = backgroundUnder(time);
        QVERIFY2(contrastRatio(text, under) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), under.name()).arg(contrastRatio(text, under))));
    }

    // Button rows stay beside the picture while their captions fit there;
    // in a narrow window they go below it and take the whole width.
    void buttonRowsMakeRoomForTheirCaptions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        QTest::newRow("wide window") << QSize(1100, 600) << true;
        QTest::newRow("narrow window") << QSize(480, 480) << false;
    }

    void buttonRowsMakeRoomForTheirCaptions()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        QWidget top;
        top.resize(size);
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect());
        window->setMessageIndex(messageWindowModel(window)->index(0, 0));
        window->setMainButtons({OrvZuStandardButtons::VIEW_NOW, OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT});
        window->setDetailsButtons(
            {OrvZuStandardButtons::QUIT, OrvZuStandardButtons::NEXT, OrvZuStandardButtons::MESSAGE_DETAILS});
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QVERIFY(window->isImageShown());
        const QRect area = window->contentsRect();
        const int pictureLeft = area.right() - 240 + 1;
        const int pictureBottom = area.top() + 180 - 1;
        for (OrvButtonBox *box : {window->mainButtonBox(), window->detailButtonBox()}) {
            QVERIFY(box->isVisible());
            // Every caption whole.
            QVERIFY2(box->sizeHint().width() <= box->width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(box->sizeHint().width()).arg(box->width())));
            if (beside) {
                QVERIFY(box->geometry().right() < pictureLeft);
            } else {
                QVERIFY(box->geometry().top() > pictureBottom);
                QCOMPARE(box->width(), area.width());
            }
        }
        QVERIFY(window->mainButtonBox()->geometry().bottom() < window->detailButtonBox()->geometry().top());
    }

    // A long title wraps onto the lines the window has for it, the buttons
    // moving down, rather than ending in an ellipsis after a few words.
    void longTitleWraps_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("most");
        const QString longTitle = QStringLiteral("Новый пакет «Кино без границ» уже доступен всем абонентам");
        QTest::newRow("short title, one line") << QSize(1100, 600) << QStringLiteral("Новости") << true << 1;
        QTest::newRow("title filling one line")
            << QSize(1100, 600) << QStringLiteral("Новый пакет «Кино без границ» уже доступен") << true << 1;
        QTest::newRow("beside the picture") << QSize(560, 480) << longTitle << true << 3;
        QTest::newRow("no picture") << QSize(300, 480) << longTitle << false << 2;
        // 0: as many lines as the picture leaves above the buttons beside it.
        QTest::newRow("very long, beside the picture") << QSize(560, 480) << longTitle.repeated(8) << true << 0;
    }

    void longTitleWraps()
    {
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(bool, picture);
        QFETCH(int, most);
        QWidget top;
        top.resize(size);
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect());
        QStandardItemModel *model = messageWindowModel(window);
        model->item(0)->setText(title);
        model->item(0)->setData(picture, 42);
        window->setMessageIndex(model->index(0, 0));
        window->setMainButtons({OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT});
        window->setDetailsButtons({OrvZuStandardButtons::CANCEL});
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        OrvRenderLabel *name = window->nameLabel();
        const QFontMetrics metrics(name->font());
        const int needed =
            metrics.boundingRect(QRect(0, 0, name->width(), 100 * metrics.lineSpacing()), Qt::TextWordWrap, title).height();
        const int neededLines = (needed + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        auto *titleItem = dynamic_cast<OrvTextRenderItem *>(name->render()->item(QStringLiteral("text")));
        QVERIFY(titleItem);
        const int lines = most ? qBound(1, neededLines, most) : titleItem->lineCount();
        QCOMPARE(titleItem->lineCount(), lines);
        if (!most) {
            // More than the three lines of old, the buttons still beside the picture.
            QVERIFY2(lines > 3 && lines < neededLines, qPrintable(QString::number(lines)));
            QVERIFY(window->mainButtonBox()->geometry().bottom() <= window->contentsRect().top() + 180 - 1);
        }
        // A title on one line keeps the usual band: the buttons stay put.
        if (lines == 1)
            QCOMPARE(name->height(), qMax(48, metrics.lineSpacing()));
        QVERIFY2(name->height() >= lines * metrics.lineSpacing(),
                 qPrintable(QStringLiteral("%1 < %2 lines").arg(name->height()).arg(lines)));
        QVERIFY(window->mainButtonBox()->geometry().top() > name->geometry().bottom());
        QVERIFY(window->detailButtonBox()->geometry().top() > window->mainButtonBox()->geometry().bottom());
        QVERIFY(window->scrollArea()->geometry().top() > window->detailButtonBox()->geometry().bottom());
        // Beside the picture the title keeps clear of it.
        if (picture)
            QVERIFY(name->geometry().right() < window->contentsRect().right() - 240 + 1);
    }

    // A wide picture leaves no empty band under it: the rows that go below it
    // follow the height it is drawn at, also when it arrives after the
    // window is shown. The time and text keep clear of their box's edges.
    void rowsFollowThePicture_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<bool>("late");
        QTest::newRow("HD") << true << false;
        QTest::newRow("HD, picture arriving late") << true << true;
        QTest::newRow("SD") << false << false;
    }
    void rowsFollowThePicture()
    {
        QFETCH(bool, hd);
        QFETCH(bool, late);
        MapProvider provider;
        MainImageStore::setImageProvider(&provider);
        const auto restore = qScopeGuard([] { MainImageStore::setImageProvider(OrvImageStorage::instance()); });
        const QString url = QStringLiteral("http://127.0.0.1:9/messages/premiere.png");
        QImage wide(480, 270, QImage::Format_RGB32);
        wide.fill(Qt::darkMagenta);
        if (!late)
            provider.images.insert(url, wide);
        QWidget top;
        top.resize(hd ? QSize(1280, 720) : QSize(720, 576));
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(hd ? top.rect().adjusted(120, 60, -120, -60) : top.rect().adjusted(96, 48, -96, -48));
        QStandardItemModel *model = messageWindowModel(window);
        model->item(0)->setText(QStringLiteral("Премьера недели: «Мельница на Волге» & другие новинки"));
        model->item(0)->setData(url, 40);
        window->setMessageIndex(model->index(0, 0));
        window->setMainButtons({OrvZuStandardButtons::VIEW_NOW, OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT});
        window->setDetailsButtons(
            {OrvZuStandardButtons::QUIT, OrvZuStandardButtons::NEXT, OrvZuStandardButtons::MESSAGE_DETAILS});
        OrvStyleManager manager;
        manager.addObjectRoot(&top);
        QVERIFY2(manager.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")),
                 qPrintable(manager.errorString()));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        if (late) {
            QTRY_VERIFY(provider.asked.contains(url));
            provider.deliver(url, wide);
        }
        // The picture is drawn 240 wide: 135 high. The first part below it
        // starts just under it, the rest one under another at their usual
        // spacing.
        const int pictureBottom = window->contentsRect().top() + 135 - 1;
        const auto firstBelow = [window, pictureBottom] {
            for (const QWidget *part :
                 {static_cast<const QWidget *>(window->mainButtonBox()), static_cast<const QWidget *>(window->detailButtonBox()),
                  static_cast<const QWidget *>(window->scrollArea())}) {
                if (part->geometry().top() > pictureBottom)
                    return part->geometry().top();
            }
            return -1;
        };
        QTRY_VERIFY2(firstBelow() > pictureBottom && firstBelow() <= pictureBottom + 1 + 16 + 8,
                     qPrintable(QStringLiteral("%1 under the picture's end %2").arg(firstBelow()).arg(pictureBottom)));
        const QRect main = window->mainButtonBox()->geometry();
        const QRect details = window->detailButtonBox()->geometry();
        const QRect text = window->scrollArea()->geometry();
        QVERIFY(details.top() - main.bottom() <= 16);
        QVERIFY(text.top() - details.bottom() <= 24);
        const auto *time = window->findChild<QLabel *>(QStringLiteral("OrvZuMessageDetailsWindow_Time"));
        QVERIFY(time);
        const QPoint inset = time->mapTo(window->scrollArea(), QPoint());
        QVERIFY2(inset.x() >= 8 && inset.y() >= 8, qPrintable(QStringLiteral("%1,%2").arg(inset.x()).arg(inset.y())));
        QCOMPARE(window->textLabel()->x(), time->x());
    }

    void openKeepsTheMode()
    {
        QWidget top;
        top.resize(1000, 600);
        auto *window = new OrvZuMessageDetailsWindow(&top);
        window->setGeometry(top.rect());
        window->setDetailsButtons({OrvZuStandardButtons::MESSAGE_DETAILS});
        window->hide();
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->setMode(OrvZuDetailsWindow::ScrollMode);
        QVERIFY(!window->isVisible());
        window->open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->mode(), OrvZuDetailsWindow::ScrollMode);
        QVERIFY(window->scrollButtonBox()->isVisible());
        QTRY_VERIFY(window->scrollButtonBox()->hasFocus());
        WindowKeys::press(window, Qt::Key_Return);
        QTRY_COMPARE(window->mode(), OrvZuDetailsWindow::ButtonsMode);
        QTRY_VERIFY(window->detailButtonBox()->hasFocus());
    }
};

QTEST_MAIN(tst_OrvZuMessageDetailsWindow)
#include "tst_orvzumessagedetailswindow.moc"
