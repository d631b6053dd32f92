#include "../../toolkit/imagetesthelpers.h"
#include "catalogue/views/accountviewfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "tvscreens/widgets/newsdetailwindow.h"
#include "tvscreens/widgets/orvzuugcdetailswindow.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzumessagedetailswindow.h"
#include "widgets/windows/orvzuquestionarywidget.h"

#include "teststbbase.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using TextWindowMaker = std::function<OrvTextBrowserWindow *(QWidget *)>;
using FrameMaker = std::function<OrvZuContentFrame *(QWidget *, QWidget *)>;

// One row with a distinct text in each role the windows show.
QStandardItemModel *accountRow(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *item = new QStandardItem(QStringLiteral("Пакет «Кино» — Premium Movies"));
    for (int role = 32; role <= 35; ++role)
        item->setData(QStringLiteral("text of role %1").arg(role), role);
    model->appendRow(item);
    return model;
}

// The window at 600x400 over the account row, under the title where one
// is given; then the styles arrive and the render makes its items, as on
// start.
template <typename Window>
void showTitledRow(Window *window, const QString &title)
{
    window->setContentsMargins(10, 20, 10, 10);
    window->resize(600, 400);
    QStandardItemModel *model = accountRow(window);
    if (!title.isEmpty())
        model->item(0)->setText(title);
    window->setContentIndex(model->index(0, 0));
    QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
    QCoreApplication::sendEvent(window, &styled);
}

QString renderName(const OrvRender *render)
{
    return render ? render->objectName() : QString();
}

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget)
    {
        widget->installEventFilter(this);
        widget->update();
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(TextWindowMaker)
Q_DECLARE_METATYPE(FrameMaker)

class tst_AccountViewFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The string connections the makers rely on must all resolve.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No such (signal|slot)")));
        m_top = new QWidget;
        m_top->resize(1280, 720);
    }
    void cleanup()
    {
        delete m_top;
        m_top = nullptr;
    }

    void textWindows_data()
    {
        QTest::addColumn<TextWindowMaker>("maker");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("textName");
        QTest::addColumn<QString>("render");
        QTest::addColumn<int>("textRole");
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<bool>("subWindow");
        QTest::newRow("service details")
            << TextWindowMaker(createServiceDetailWidget) << "ServiceDetailWidget"
            << "ServiceDetailWidget_TextBrowser" << "ServiceDetailsRender" << 33 << true << false;
        QTest::newRow("notification details")
            << TextWindowMaker(createNotificationDetailsWindow) << "NotificationDetailsWindow"
            << "NotificationDetailsWindow_TextBrowser" << "NotificationDetailsRender" << 34 << false << false;
        QTest::newRow("pop-up banner")
            << TextWindowMaker([](QWidget *parent) {
                   return createPopupBannerWindow(parent, QStringLiteral("PopupBannerRender"));
               })
            << "PopupBannerWindow" << "PopupBannerWindow_TextBrowser" << "PopupBannerRender" << 32 << true << true;
        QTest::newRow("pop-up banner, other layout")
            << TextWindowMaker([](QWidget *parent) {
                   return createPopupBannerWindow(parent, QStringLiteral("TutorialBannerRender"));
               })
            << "PopupBannerWindow" << "PopupBannerWindow_TextBrowser" << "TutorialBannerRender" << 32 << true << true;
    }
    void textWindows()
    {
        QFETCH(TextWindowMaker, maker);
        QFETCH(QString, objectName);
        QFETCH(QString, textName);
        QFETCH(QString, render);
        QFETCH(int, textRole);
        QFETCH(bool, dynamic);
        QFETCH(bool, subWindow);

        OrvTextBrowserWindow *window = maker(m_top);
        QCOMPARE(window->parentWidget(), m_top);
        QCOMPARE(window->objectName(), objectName);
        QCOMPARE(window->textBrowser()->objectName(), textName);
        QCOMPARE(renderName(window->render()), render);
        QCOMPARE(window->render()->parent(), window);
        QVERIFY(window->autoFillBackground());
        QCOMPARE(window->backgroundRole(), QPalette::Shadow);
        QCOMPARE(window->hasDynamicLayout(), dynamic);
        QCOMPARE(window->windowFlags().testFlag(Qt::SubWindow), subWindow);
        // The row's text of the window's role is what it shows.
        QStandardItemModel *model = accountRow(window);
        window->setContentIndex(model->index(0, 0));
        QCOMPARE(window->text(), QStringLiteral("text of role %1").arg(textRole));
    }

    // The text starts under the title: one line for a short one, three for
    // a long one, which then ends in an ellipsis.
    void textStaysClearOfTheHeader_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("short title") << QString() << 1;
        QTest::newRow("long title") << QStringLiteral("Программа «Вечерние новости» начнётся через 5 минут, ").repeated(4)
                                    << 3;
    }
    void textStaysClearOfTheHeader()
    {
        QFETCH(QString, title);
        QFETCH(int, lines);
        OrvTextBrowserWindow *window = createNotificationDetailsWindow(m_top);
        showTitledRow(window, title);
        const OrvRenderItem *name = window->render()->item(QStringLiteral("name"));
        QVERIFY(name);
        const QRect header = name->boundingRect(window->renderOptions());
        const int lineSpacing = QFontMetrics(window->renderOptions().font).lineSpacing();
        QVERIFY2(header.height() >= lines * lineSpacing - 2 && header.height() < (lines + 1) * lineSpacing - 2,
                 qPrintable(QStringLiteral("%1 for %2 lines of %3").arg(header.height()).arg(lines).arg(lineSpacing)));
        QCOMPARE(window->textBrowser()->geometry().top(), header.bottom() + 1);
        QVERIFY(header.top() >= 20);
        QCOMPARE(window->textBrowser()->geometry().left(), 10);
    }

    // The style's gaps: the picture keeps off the title above it, the
    // offer's text off the picture.
    void bannerPictureKeepsItsGaps()
    {
        OrvTextBrowserWindow *window = createPopupBannerWindow(m_top, QStringLiteral("PopupBannerRender"));
        window->render()->setProperty("imageSize", QSize(300, 100));
        window->render()->setProperty("imageSpacing", 12);
        window->setProperty("areaSpacing", 8);
        showTitledRow(window, QStringLiteral("Караоке-вечеринка"));
        const OrvRenderItem *name = window->render()->item(QStringLiteral("name"));
        const OrvRenderItem *image = window->render()->item(QStringLiteral("image"));
        QVERIFY(name && image);
        const QRect title = name->boundingRect(window->renderOptions());
        const QRect picture = image->boundingRect(window->renderOptions());
        QCOMPARE(picture.height(), 100);
        QCOMPARE(picture.top(), title.bottom() + 1 + 12);
        QCOMPARE(window->textBrowser()->geometry().top(), picture.bottom() + 1 + 8);
    }

    // A picture of other proportions than its place is drawn at its own;
    // the offer's text starts under the picture, not under an empty band
    // below it, also when the picture arrives after the window shows.
    void bannerTextFollowsThePictureAsDrawn_data()
    {
        QTest::addColumn<bool>("late");
        QTest::newRow("picture at hand") << false;
        QTest::newRow("picture arriving late") << true;
    }
    void bannerTextFollowsThePictureAsDrawn()
    {
        QFETCH(bool, late);
        MapProvider provider;
        MainImageStore::setImageProvider(&provider);
        const auto restore = qScopeGuard([] { MainImageStore::setImageProvider(OrvImageStorage::instance()); });
        const QString url = QStringLiteral("http://127.0.0.1:9/banners/premiere.png");
        QImage wide(480, 200, QImage::Format_RGB32);
        wide.fill(Qt::darkMagenta);
        if (!late)
            provider.images.insert(url, wide);
        OrvTextBrowserWindow *window = createPopupBannerWindow(m_top, QStringLiteral("PopupBannerRender"));
        window->render()->setProperty("imageSize", QSize(560, 315));
        window->render()->setProperty("imageSpacing", 12);
        window->setProperty("areaSpacing", 8);
        window->setContentsMargins(10, 20, 10, 10);
        window->resize(600, 560);
        QStandardItemModel *model = accountRow(window);
        model->item(0)->setData(url, 1);
        window->setContentIndex(model->index(0, 0));
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(window, &styled);
        m_top->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_top));
        if (late) {
            QTRY_VERIFY(provider.asked.contains(url));
            provider.deliver(url, wide);
        }
        const OrvRenderItem *name = window->render()->item(QStringLiteral("name"));
        const OrvRenderItem *image = window->render()->item(QStringLiteral("image"));
        QVERIFY(name && image);
        QTRY_COMPARE(image->boundingRect(window->renderOptions()).size(), QSize(480, 200));
        const QRect title = name->boundingRect(window->renderOptions());
        const QRect picture = image->boundingRect(window->renderOptions());
        QCOMPARE(picture.top(), title.bottom() + 1 + 12);
        QVERIFY(qAbs(picture.center().x() - window->contentsRect().center().x()) <= 1);
        QCOMPARE(window->textBrowser()->geometry().top(), picture.bottom() + 1 + 8);
    }

    void popupBannerIsCentredWithItsButtonsAtTheBottom()
    {
        OrvTextBrowserWindow *window = createPopupBannerWindow(m_top, QStringLiteral("PopupBannerRender"));
        QCOMPARE(customAlignment(window), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(!window->isWindow());
        window->resize(600, 400);
        window->setStandardButtons({OrvZuStandardButtons::Ok, OrvZuStandardButtons::CLOSE}, 0);
        OrvButtonBox *box = window->buttonBox(0);
        // As tall as the style makes it: taller than its caption.
        box->setButtonHeight(3 * QFontMetrics(box->font()).height());
        m_top->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_top));
        QTRY_VERIFY(box->isVisible());
        const QRect boxRect = box->geometry();
        QVERIFY2(boxRect.bottom() > window->height() * 3 / 4, qPrintable(QStringLiteral("box at %1").arg(boxRect.y())));
        QVERIFY(qAbs(boxRect.center().x() - window->width() / 2) <= 1);
        // The buttons under the middle of the title and the picture, not at
        // the box's left end.
        const int rowLeft = box->mapTo(window, box->buttonRect(0).topLeft()).x();
        const int rowRight = box->mapTo(window, box->buttonRect(1).topRight()).x();
        QVERIFY2(qAbs((rowLeft + rowRight) / 2 - window->width() / 2) <= 2,
                 qPrintable(QStringLiteral("buttons %1..%2 in %3").arg(rowLeft).arg(rowRight).arg(window->width())));
        // The caption in the middle of its button, not at its bottom.
        const QRect button = box->buttonRect(0);
        const int captionTop = box->buttonTextPos(0).y();
        const int captionBottom = captionTop + QFontMetrics(box->font()).height();
        QVERIFY2(qAbs((captionTop - button.top()) - (button.bottom() + 1 - captionBottom)) <= 2,
                 qPrintable(QStringLiteral("caption %1..%2 in %3..%4")
                                .arg(captionTop)
                                .arg(captionBottom)
                                .arg(button.top())
                                .arg(button.bottom())));
    }

    void serviceButtonsShowTheirTextWhenSelected()
    {
        OrvTextBrowserWindow *window = createServiceDetailWidget(m_top);
        window->setStandardButtons({OrvZuStandardButtons::Ok}, 0);
        QCOMPARE(window->buttonBox(0)->mode(), OrvButtonBox::Mode_TextForSelected);
    }

    void languageSelectorFitsTheScreen_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("size");
        QTest::newRow("SD576") << int(OrvStb::SD576) << QSize(600, 450);
        QTest::newRow("HD720") << int(OrvStb::HD720) << QSize(1000, 600);
    }
    void languageSelectorFitsTheScreen()
    {
        QFETCH(int, resolution);
        QFETCH(QSize, size);
        TestStbBase stb;
        stb.resolution = OrvStb::GraphicResolution(resolution);
        OrvTextBrowserWindow *window = createLangSelectorWindow(m_top);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->contentsMargins(), QMargins(30, 100, 30, 100));
        QVERIFY(window->autoFillBackground());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(customAlignment(window), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(window->geometry().center(), m_top->rect().center());
    }

    void detailsWindows()
    {
        OrvZuUGCDetailswindow *upload = createUGCDetailsWindow(m_top);
        OrvZuMessageDetailsWindow *message = createMessageDetailsWindow(m_top);
        OrvZuQuestionaryWidget *form = createQuestionaryWidget(m_top);
        for (QWidget *window : QList<QWidget *>{upload, message, form}) {
            QCOMPARE(window->parentWidget(), m_top);
            QVERIFY(window->autoFillBackground());
            QCOMPARE(window->backgroundRole(), QPalette::Shadow);
        }
        QVERIFY(upload->isHidden());
        QVERIFY(message->isHidden());
        QCOMPARE(message->property("custom_alignment").toInt(), 132);
        QCOMPARE(form->property("custom_alignment").toInt(), 132);
        QVERIFY(!upload->property("custom_alignment").isValid());
        // The image storage's pictures reach the windows (init() fails on
        // a missing slot): the poster's arrival repaints, another's not.
        upload->setImageUrl(QStringLiteral("poster/7.png"));
        upload->setGeometry(100, 100, 800, 500);
        upload->show();
        m_top->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_top));
        PaintCounter paints(upload);
        QTRY_VERIFY(paints.count > 0);
        paints.count = 0;
        Q_EMIT OrvImageStorage::instance()->downloaded(QStringLiteral("poster/other.png"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        Q_EMIT OrvImageStorage::instance()->downloaded(QStringLiteral("poster/7.png"));
        QTRY_VERIFY(paints.count > 0);
    }

    void newsDetailWindowShowsTheFullText()
    {
        Zu::NewsDetailWindow *window = createNewsDetailWindow(m_top, QStringLiteral("OlympicsNewsDetailWindow"));
        QCOMPARE(window->objectName(), QStringLiteral("OlympicsNewsDetailWindow"));
        QCOMPARE(window->textRole(), 35);
        QVERIFY(window->autoFillBackground());
        QCOMPARE(window->backgroundRole(), QPalette::Window);
        QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::black));
        QStandardItemModel *model = accountRow(window);
        window->setContentIndex(model->index(0, 0));
        QCOMPARE(window->textBrowser()->text(), QStringLiteral("text of role 35"));
        QCOMPARE(renderName(window->render()), QStringLiteral("NewsHeaderRender"));
    }

    // The article starts under the time, below the title's one or two
    // lines, with no empty band between.
    void newsTextFollowsItsHeader_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("short title") << QString() << 1;
        QTest::newRow("long title") << QStringLiteral("Сборная России вышла в финал чемпионата Европы, ").repeated(4) << 2;
    }
    void newsTextFollowsItsHeader()
    {
        QFETCH(QString, title);
        QFETCH(int, lines);
        Zu::NewsDetailWindow *window = createNewsDetailWindow(m_top, QStringLiteral("NewsDetailWindow"));
        showTitledRow(window, title);
        OrvRenderOption option = window->renderOptions();
        option.rect.moveTopLeft(QPoint(0, 0));
        const QRect name = window->render()->item(QStringLiteral("title"))->boundingRect(option);
        const QRect time = window->render()->item(QStringLiteral("time-category"))->boundingRect(option);
        const int lineSpacing = QFontMetrics(option.font).lineSpacing();
        QVERIFY2(name.height() >= lines * lineSpacing - 2 && name.height() < (lines + 1) * lineSpacing - 2,
                 qPrintable(QStringLiteral("%1 for %2 lines of %3").arg(name.height()).arg(lines).arg(lineSpacing)));
        QVERIFY(time.top() > name.bottom());
        const int textTop = window->textBrowser()->geometry().top();
        QVERIFY2(textTop > 20 + time.bottom() && textTop <= 20 + time.bottom() + lineSpacing,
                 qPrintable(QStringLiteral("text at %1, time ends at %2").arg(textTop).arg(20 + time.bottom())));
        QCOMPARE(window->textBrowser()->geometry().bottom(), 400 - 10 - 1);
    }

    void newsFrameKeepsItsWindowBeside()
    {
        OrvZuContentFrame *frame = createNewsFrame(m_top);
        QCOMPARE(renderName(frame->itemRender()), QStringLiteral("NewsFeedRender"));
        auto *detail = qobject_cast<Zu::NewsDetailWindow *>(frame->detailWidget());
        QVERIFY(detail);
        QCOMPARE(detail->objectName(), QStringLiteral("NewsDetailWindow"));
        QCOMPARE(detail->parentWidget(), m_top);
        QVERIFY(detail->isHidden());
        QCOMPARE(detail->textRole(), 35);
    }

    // Its window ends the list on a whole story; choosing a story lower
    // down must not scroll the list to bring part of the next one in.
    void newsListEndsOnWholeStories()
    {
        QStandardItemModel model;
        for (int i = 0; i < 5; ++i) {
            auto *item = new QStandardItem(QStringLiteral("Эстафета олимпийского огня дошла до Волги %1").arg(i));
            item->setData(QStringLiteral("21:25, 2 марта"), 34);
            item->setData(QStringLiteral("Фильм рассказывает о молодом инженере, который возвращается домой."), 35);
            model.appendRow(item);
        }
        OrvZuContentFrame *frame = createNewsFrame(m_top);
        frame->setModel(&model);
        frame->setGeometry(0, 0, 400, 600);
        frame->show();
        m_top->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_top));
        OrvListView *list = frame->listView();
        const QRect first = list->visualRect(model.index(0, 0));
        const QRect second = list->visualRect(model.index(1, 0));
        QVERIFY(first.height() > 0);
        // Room for two stories and half the third.
        const int pitch = second.top() - first.top();
        frame->setGeometry(frame->wholeRowsGeometry(QRect(0, 0, 400, first.top() + 2 * pitch + pitch / 2)));
        frame->setCurrentAndSelectedIndex(model.index(1, 0));
        QCoreApplication::processEvents();
        int whole = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect r = list->visualRect(model.index(row, 0));
            QVERIFY2(!r.intersects(list->rect()) || list->rect().contains(r),
                     qPrintable(QStringLiteral("row %1 at %2..%3 of %4").arg(row).arg(r.top()).arg(r.bottom()).arg(list->height())));
            whole += list->rect().contains(r) ? 1 : 0;
        }
        m_top->hide();
        QCOMPARE(whole, 2);
        delete frame->detailWidget();
        delete frame;
    }

    void views_data()
    {
        QTest::addColumn<FrameMaker>("maker");
        QTest::addColumn<QString>("render");
        QTest::addColumn<QString>("infoRender");
        QTest::addColumn<bool>("info");
        QTest::newRow("messages") << FrameMaker([](QWidget *p, QWidget *d) { return createMessageView(p, d); })
                                  << "MessageListRender" << "MessageInfoRender" << true;
        QTest::newRow("notifications")
            << FrameMaker([](QWidget *p, QWidget *d) { return createNotificationView(p, d); })
            << "NotificationFeedRender" << "" << false;
        QTest::newRow("questionnaires")
            << FrameMaker([](QWidget *p, QWidget *d) { return createQuestionaryView(p, d); })
            << "QuestionaryFormRender" << "" << true;
    }
    void views()
    {
        QFETCH(FrameMaker, maker);
        QFETCH(QString, render);
        QFETCH(QString, infoRender);
        QFETCH(bool, info);

        OrvZuContentFrame *bare = maker(m_top, nullptr);
        QCOMPARE(bare->parentWidget(), m_top);
        QVERIFY(!bare->detailWidget());
        QCOMPARE(renderName(bare->itemRender()), render);
        QCOMPARE(renderName(bare->listView()->itemRender()), render);
        auto *infoFrame = qobject_cast<OrvZuContentInfoFrame *>(bare);
        QCOMPARE(infoFrame != nullptr, info);
        if (infoFrame)
            QCOMPARE(renderName(infoFrame->infoRenderWidget() ? infoFrame->infoRenderWidget()->render() : nullptr),
                     infoRender);

        auto *detail = new QWidget(m_top);
        OrvZuContentFrame *withDetail = maker(m_top, detail);
        QCOMPARE(withDetail->detailWidget(), detail);
        QVERIFY(detail->isHidden());
    }

    void messageInfoFollowsTheChosenRow()
    {
        OrvZuContentInfoFrame *frame = createMessageView(m_top);
        frame->resize(800, 500);
        QStandardItemModel *model = accountRow(frame);
        model->appendRow(new QStandardItem(QStringLiteral("Second message")));
        frame->setModel(model);
        QSignalSpy selected(frame, &OrvZuContentFrame::selectionChanged);
        frame->setCurrentAndSelectedIndex(model->index(1, 0));
        QTRY_VERIFY(!selected.isEmpty());
        QCOMPARE(selected.last().at(0).toModelIndex(), model->index(1, 0));
        QCOMPARE(frame->infoRenderWidget()->contentIndex(), model->index(1, 0));
    }

    void accountLists()
    {
        OrvZuContentFrame *history = createPurchaseHistoryView(m_top);
        // Purchases and the date separators between them.
        auto *compound = qobject_cast<OrvCompoundRender *>(history->listView()->itemRender());
        QVERIFY(compound);
        QCOMPARE(compound->parent(), history);
        QVERIFY(compound->findChild<OrvItemRender *>(QStringLiteral("PurchaseHistoryRender")));
        QVERIFY(compound->findChild<OrvItemRender *>(QStringLiteral("PurchaseHistorySeparatorRender")));
        QVERIFY(history->listView()->isFetchMoreEnabled());

        OrvZuContentInfoFrame *bills = createBillsView(m_top);
        QCOMPARE(renderName(bills->listView()->itemRender()), QStringLiteral("BillRender"));
        QCOMPARE(bills->listView()->itemRender()->parent(), bills);
        QVERIFY(!bills->listView()->isFetchMoreEnabled());
    }

private:
    QWidget *m_top = nullptr;
};

QTEST_MAIN(tst_AccountViewFactory)
#include "tst_accountviewfactory.moc"
