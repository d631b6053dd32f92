#include "catalogue/episodelayouts.h"
#include "catalogue/messagelayouts.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/moviecardfactory.h"
#include "catalogue/views/searchframefactory.h"
#include "catalogue/views/tvviewfactory.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "resources/orvresourcepaths.h"
#include "settings/account/arbitrarycardpaymentwindow.h"
#include "toolkit/orvabstractslider.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvloadingbar.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvrichtextbrowser.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvscrollbarwidget.h"
#include "toolkit/orvscrolltextwidget.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvstatictext.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvprogressbar.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzucaptchadialog.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzutooltip.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/radiobuttonbox.h"
#include "widgets/zulisteditor.h"
#include "widgets/zumultilangugetextbrowserwindow.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/activationimagewidget.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/frontbankcardwidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"
#include "widgets/windows/multiscreenview.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/orvzuimagenavigationchart.h"
#include "widgets/windows/orvzuimageviewer.h"
#include "widgets/windows/orvzumanualframe.h"
#include "widgets/windows/orvzumessagedetailswindow.h"
#include "widgets/windows/orvzuquestionarywidget.h"
#include "widgets/windows/orvzuzoomindicator.h"
#include "widgets/windows/zuselectorwidget.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"

#include <QtCore/QDateTime>
#include <QtCore/QResource>
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextDocument>
#include <QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

#include <cmath>
#include <functional>

namespace {

using WidgetFactory = std::function<QWidget *(QWidget *)>;

template<typename T>
WidgetFactory make()
{
    return [](QWidget *parent) { return new T(parent); };
}

// Relative luminance and contrast ratio as the web's accessibility rules
// define them: 7:1 reads from across a room, 3:1 tells two areas apart.
double luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The smallest type a class may show: 24 px on 720 lines, 20 px on 576.
int smallestPixelSize(bool hd)
{
    return hd ? 24 : 20;
}

} // namespace

Q_DECLARE_METATYPE(WidgetFactory)

// The core style sets, read and applied as the program does at start-up
// (core files, then the local bundle over them).
class tst_CoreStyles : public QObject
{
    Q_OBJECT

    // A full screen's categorized window with one information frame and its
    // render, named for the program's styles.
    struct StyledInfoFrame
    {
        QWidget root;
        OrvZuCategorizedContentWindow *window = new OrvZuCategorizedContentWindow(&root);
        OrvZuContentInfoFrame *frame = new OrvZuContentInfoFrame;
        QWidget *info = new QWidget;
        OrvItemRender *render = new OrvItemRender(frame);

        StyledInfoFrame(const QString &frameName, const QString &renderName, const QString &windowName = QString())
        {
            window->setObjectName(windowName);
            frame->setObjectName(frameName);
            frame->setInfoWidget(info);
            render->setObjectName(renderName);
            window->setView(0, frame);
            window->setActiveViewIndex(0);
        }
        bool show(bool hd)
        {
            if (!applyInStartupOrder(&root, hd))
                return false;
            root.resize(hd ? 1280 : 720, hd ? 720 : 576);
            window->setGeometry(root.rect());
            root.show();
            QCoreApplication::sendPostedEvents();
            return true;
        }
    };

    static bool applyInStartupOrder(QObject *root, bool hd)
    {
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
        if (!QResource::registerResource(bundle))
            return false;
        const QString prefix = OrvResourcePaths::coreStylePrefix(hd);
        OrvStyleManager manager;
        manager.addObjectRoot(qApp);
        manager.addObjectRoot(root);
        bool ok = manager.loadStyle(prefix + QStringLiteral("data/loadingscreen.xml"));
        for (const QString &name : {prefix + QStringLiteral("data/loadingscreen.xml"), prefix + QStringLiteral("data/style.xml"),
                                    prefix + QStringLiteral("data/ugc.xml"), QStringLiteral(":/style/data/style.xml")})
            ok = manager.addStyle(name) && ok;
        manager.applyStyles(QString());
        manager.clear();
        return QResource::unregisterResource(bundle) && ok;
    }

    static void verifyReadable(const QPalette &palette, QPalette::ColorRole text, QPalette::ColorRole background)
    {
        const QColor fore = palette.color(QPalette::Active, text);
        const QColor back = palette.color(QPalette::Active, background);
        QVERIFY2(contrast(fore, back) >= 7.0, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                            .arg(fore.name(), back.name())
                                                            .arg(contrast(fore, back), 0, 'f', 1)));
    }

private Q_SLOTS:
    void everyWidgetClassLooksLikeTv_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<WidgetFactory>("factory");
        QTest::addColumn<bool>("showsText");
        const struct
        {
            const char *name;
            WidgetFactory factory;
            bool showsText;
        } classes[] = {
            {"OrvLineEdit", make<OrvLineEdit>(), true},
            {"OrvListView", make<OrvListView>(), true},
            {"OrvCenteredItemView", make<OrvCenteredItemView>(), true},
            {"OrvButtonBox", make<OrvButtonBox>(), true},
            {"OrvKeyboard", make<OrvKeyboard>(), true},
            {"OrvTextBrowser", make<OrvTextBrowser>(), true},
            {"OrvScrollTextWidget", make<OrvScrollTextWidget>(), true},
            {"OrvRichTextBrowser", make<OrvRichTextBrowser>(), true},
            {"OrvRenderWidget", make<OrvRenderWidget>(), true},
            {"OrvRenderLabel", make<OrvRenderLabel>(), true},
            {"OrvRenderButtonWidget", make<OrvRenderButtonWidget>(), true},
            {"Orv::ElidedLabel", make<Orv::ElidedLabel>(), true},
            {"OrvGui::OrvSimpleScrollArea", make<OrvGui::OrvSimpleScrollArea>(), true},
            {"OrvZuMenuWindow", make<OrvZuMenuWindow>(), true},
            {"OrvZuIconHint", make<OrvZuIconHint>(), true},
            {"OrvZuClockWidget", make<OrvZuClockWidget>(), true},
            {"OrvZuPinDialog", make<OrvZuPinDialog>(), true},
            {"OrvZuLoginDialog", make<OrvZuLoginDialog>(), true},
            {"OrvZuMessageDialog", make<OrvZuMessageDialog>(), true},
            {"FacebookDialog", make<FacebookDialog>(), true},
            {"OrvZuCaptchaDialog", make<OrvZuCaptchaDialog>(), true},
            {"OrvZuDateTimeDialog", make<OrvZuDateTimeDialog>(), true},
            {"OrvZuAlphaNumericKeyboardPanel", make<OrvZuAlphaNumericKeyboardPanel>(), true},
            {"OrvZuToolTip", make<OrvZuToolTip>(), true},
            {"OrvZuDetailsWindow", make<OrvZuDetailsWindow>(), true},
            {"ZuListEditor", make<ZuListEditor>(), true},
            {"Zu::ZuMultilangugeTextBrowserWindow", make<Zu::ZuMultilangugeTextBrowserWindow>(), true},
            {"OrvZuCategorizedContentWindow", make<OrvZuCategorizedContentWindow>(), true},
            {"OrvZuHeaderWidget", make<OrvZuHeaderWidget>(), true},
            {"ZuSelectorWidget", make<ZuSelectorWidget>(), true},
            {"OrvZuMessageDetailsWindow", make<OrvZuMessageDetailsWindow>(), true},
            {"OrvZuQuestionaryWidget", make<OrvZuQuestionaryWidget>(), true},
            {"OrvZuManualFrame", make<OrvZuManualFrame>(), true},
            {"OrvZuImageViewer", make<OrvZuImageViewer>(), true},
            {"OrvZuImageNavigationChart", make<OrvZuImageNavigationChart>(), false},
            {"OrvZuZoomIndicator", make<OrvZuZoomIndicator>(), true},
            {"OrvProgressBar", make<OrvProgressBar>(), false},
            {"OrvScrollBarWidget", make<OrvScrollBarWidget>(), false},
            {"OrvGui::OrvScrollBar", make<OrvGui::OrvScrollBar>(), false},
            {"OrvLoadingBar", make<OrvLoadingBar>(), false},
        };
        for (const bool hd : {true, false}) {
            for (const auto &entry : classes)
                QTest::addRow("%s %s", hd ? "hd" : "sd", entry.name) << hd << entry.factory << entry.showsText;
        }
    }
    void everyWidgetClassLooksLikeTv()
    {
        QFETCH(bool, hd);
        QFETCH(WidgetFactory, factory);
        QFETCH(bool, showsText);
        QWidget root;
        QWidget *widget = factory(&root);
        QVERIFY(applyInStartupOrder(&root, hd));

        const QPalette palette = widget->palette();
        // Dark panels, light type, and a focus colour that stands out from both.
        QVERIFY(luminance(palette.color(QPalette::Active, QPalette::Window)) < 0.05);
        verifyReadable(palette, QPalette::WindowText, QPalette::Window);
        verifyReadable(palette, QPalette::Text, QPalette::Base);
        verifyReadable(palette, QPalette::ButtonText, QPalette::Button);
        verifyReadable(palette, QPalette::HighlightedText, QPalette::Highlight);
        QVERIFY(contrast(palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Window)) >= 3.0);
        QVERIFY(contrast(palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Button)) >= 3.0);
        // A current item without the focus is marked, but not in the focus colour.
        QVERIFY(palette.color(QPalette::Inactive, QPalette::Highlight) != palette.color(QPalette::Active, QPalette::Highlight));
        // Placeholders and outlines of unfocused fields.
        QVERIFY(contrast(palette.color(QPalette::Active, QPalette::Midlight), palette.color(QPalette::Active, QPalette::Window)) >= 4.5);
        if (showsText) {
            QVERIFY2(QFontInfo(widget->font()).pixelSize() >= smallestPixelSize(hd),
                     qPrintable(QString::number(QFontInfo(widget->font()).pixelSize())));
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("DejaVu Sans"));
        }
    }

    void namedPartsAndTheMenuWindowList()
    {
        for (const bool hd : {true, false}) {
            QWidget root;
            auto *menu = new OrvZuMenuWindow(&root);
            // The roulette's menu renames its list: the same look, entries
            // as wide as their render rather than the list.
            auto *roulette = new OrvZuMenuWindow(&root);
            roulette->listView()->setObjectName(QStringLiteral("MovieRouletteMenu_ListView"));
            auto *hourglass = new OrvCircleHourglass(&root);
            auto *upload = new OrvLineEdit(&root);
            upload->setObjectName(QStringLiteral("OrvZuUgc_FileNameLineEdit"));
            auto *ugcRing = new OrvCircleHourglass(&root);
            ugcRing->setObjectName(QStringLiteral("OrvZuUgc_UploadHourglass"));
            QVERIFY(applyInStartupOrder(&root, hd));

            QListView *list = menu->listView();
            QVERIFY(QFontInfo(list->font()).pixelSize() >= smallestPixelSize(hd));
            QVERIFY(contrast(list->palette().color(QPalette::Text), list->palette().color(QPalette::Base)) >= 7.0);
            auto *header = menu->findChild<QLabel *>(QStringLiteral("OrvZuMenuWindow_Header"));
            QVERIFY(header);
            QVERIFY(QFontInfo(header->font()).pixelSize() >= smallestPixelSize(hd));
            QVERIFY(menu->autoFillBackground());
            QListView *rouletteList = roulette->listView();
            QVERIFY(rouletteList->isWrapping());
            QCOMPARE(rouletteList->frameShape(), list->frameShape());
            QCOMPARE(rouletteList->font(), list->font());
            QCOMPARE(rouletteList->palette().color(QPalette::Text), list->palette().color(QPalette::Text));
            QCOMPARE(rouletteList->palette().color(QPalette::Base), list->palette().color(QPalette::Base));
            QVERIFY(QFontInfo(upload->font()).pixelSize() >= smallestPixelSize(hd));
            QCOMPARE(upload->maxLength(), 64);
            // The loading screen's ring, the bundle's colour over it.
            QCOMPARE(hourglass->penWidth(), hd ? 10 : 6);
            QCOMPARE(hourglass->color(), QColor(0x4a, 0x6e, 0xa8));
            QCOMPARE(hourglass->minimumWidth(), hd ? 96 : 64);
            QCOMPARE(ugcRing->penWidth(), hd ? 8 : 4);
        }
    }

    // A message dialog's text keeps the dialog's room away from its
    // buttons, as it does from the dialog's edges.
    void messageStandsClearOfItsButtons_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void messageStandsClearOfItsButtons()
    {
        QFETCH(bool, hd);
        QWidget root;
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        auto *dialog = new OrvZuMessageDialog(&root);
        dialog->setWindowFlags(Qt::Widget);
        QVERIFY(applyInStartupOrder(&root, hd));
        dialog->setHeaderText(QStringLiteral("Уважаемый клиент"));
        dialog->setMessageText(QStringLiteral("У этого фильма есть субтитры и другие звуковые дорожки. Выберите их в настройках плеера"));
        dialog->addButton(1, QStringLiteral("Больше не показывать"));
        dialog->addButton(2, QStringLiteral("OK"));
        root.show();
        dialog->adjustSize();
        dialog->show();
        QCoreApplication::sendPostedEvents();
        const auto *message = dialog->findChild<QLabel *>(QStringLiteral("OrvZuMessageDialog_MessageLabel"));
        QVERIFY(message);
        const int gap = dialog->buttonBox()->geometry().top() - message->geometry().bottom() - 1;
        QVERIFY2(gap * 4 >= dialog->contentsMargins().top() * 3,
                 qPrintable(QStringLiteral("%1 px between the text and the buttons").arg(gap)));
    }

    // The PIN prompt's heading is a caption; the hint under it is text, in
    // the same type as the line about a wrong entry.
    void pinDialogHintReadsAsText_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void pinDialogHintReadsAsText()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *dialog = new OrvZuPinDialog(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        dialog->preparePrompt(QStringLiteral("Введите PIN-код\nЕсли PIN-код не менялся, используйте код из договора."), true);
        const auto label = [dialog](const char *name) { return dialog->findChild<QLabel *>(QLatin1String(name)); };
        QLabel *header = label("OrvZuPinDialog_HeaderLabel");
        QLabel *hint = label("OrvZuPinDialog_HintLabel");
        QLabel *wrong = label("OrvZuPinDialog_WrongEntryLabel");
        QVERIFY(header && hint && wrong);
        QCOMPARE(header->text(), QStringLiteral("Введите PIN-код"));
        QCOMPARE(hint->text(), QStringLiteral("Если PIN-код не менялся, используйте код из договора."));
        QVERIFY(header->font().bold());
        QCOMPARE(hint->font(), wrong->font());
        QVERIFY(!hint->font().bold());
        QVERIFY(QFontInfo(hint->font()).pixelSize() >= smallestPixelSize(hd));
    }

    // Sizes that make a remote-control screen: room around and between the
    // buttons, keys and rows at least one line of type high, a visible frame.
    void sizesScaleWithTheScreen_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void sizesScaleWithTheScreen()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *box = new OrvButtonBox(&root);
        auto *keyboard = new OrvKeyboard(&root);
        auto *edit = new OrvLineEdit(&root);
        auto *list = new OrvListView(&root);
        auto *slider = new OrvGui::OrvAbstractSlider(&root);
        auto *rich = new OrvRichTextBrowser(&root);
        slider->setPageStep(1);
        QVERIFY(applyInStartupOrder(&root, hd));

        const int line = QFontMetrics(box->font()).height();
        QVERIFY(box->spacing() >= line / 2);
        QVERIFY(box->buttonTextMargins().left >= line / 2);
        QVERIFY(box->buttonTextMargins().right >= line / 2);
        // The caption block is centred in the button: the height gives the room above and below.
        QVERIFY(box->buttonHeight() >= line * 3 / 2);
        QVERIFY(box->contentsMargins().left() > 0);
        QCOMPARE(box->textRole(), QPalette::ButtonText);
        QCOMPARE(box->highlightedTextRole(), QPalette::HighlightedText);
        QVERIFY(keyboard->buttonHeight() >= QFontMetrics(keyboard->font()).height() * 3 / 2);
        QVERIFY(keyboard->buttonSpacing() > 0);
        QVERIFY(edit->minimumHeight() >= QFontMetrics(edit->font()).height() * 3 / 2);
        QVERIFY(edit->outlineWidth() >= 2);
        QVERIFY(edit->contentsMargins().left() > 0);
        QVERIFY(list->spacing() > 0);
        QVERIFY(list->autoFillBackground());
        QCOMPARE(slider->pageStep(), 10);
        // The rich text takes the widget's type, not the application's.
        QCOMPARE(rich->document()->defaultFont().pointSize(), rich->font().pointSize());
        // The sd set is the hd set scaled to 576 lines.
        QCOMPARE(box->buttonHeight(), hd ? 64 : 52);
    }

    // The movie grid beside its information on a full screen: whole posters
    // fill the grid's width, the information stays on the screen, clear of
    // the posters by more than they are of each other, and the current
    // poster's outline has room inside the grid.
    void movieGridFitsBesideItsInformation_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<int>("columns");
        QTest::newRow("hd") << true << 3;
        QTest::newRow("sd") << false << 2;
    }
    void movieGridFitsBesideItsInformation()
    {
        QFETCH(bool, hd);
        QFETCH(int, columns);
        StyledInfoFrame styled(QStringLiteral("MovieFrame"), QStringLiteral("MovieCoverRender"), QStringLiteral("VodWindow"));
        // The category column is as wide as the catalogue's names.
        QStandardItemModel categories;
        for (const char *name : {"Все фильмы", "Новинки недели", "Документальные", "Приключения"})
            categories.appendRow(new QStandardItem(QString::fromUtf8(name)));
        styled.window->setCategoryModel(&categories);
        QVERIFY(styled.show(hd));
        OrvZuCategorizedContentWindow *window = styled.window;
        OrvZuContentInfoFrame *frame = styled.frame;
        QWidget *info = styled.info;
        OrvItemRender *cover = styled.render;

        const OrvListView *list = frame->listView();
        const int margin = list->margin() == -1 ? list->spacing() : list->margin();
        const int poster = cover->size().width();
        QVERIFY(poster > 0);
        const int room = list->contentsRect().width() - 2 * margin + list->spacing();
        QCOMPARE(room / (poster + list->spacing()), columns);
        // Not more than a poster's width left over beside the grid.
        QVERIFY(room % (poster + list->spacing()) < poster / 2);
        QVERIFY(info->mapTo(window, info->rect().bottomRight()).x() < window->width());
        QVERIFY(info->width() >= window->width() / 4);
        const int gridRight = list->mapTo(window, QPoint(list->contentsRect().left() + margin, 0)).x()
                              + columns * (poster + list->spacing()) - list->spacing() - 1;
        const int gap = info->mapTo(window, QPoint(0, 0)).x() - gridRight - 1;
        QVERIFY2(gap >= 3 * list->spacing() && gap >= 8, qPrintable(QString::number(gap)));
        QVERIFY(window->selectionFrameWidth() > 0);
        QVERIFY(margin >= window->selectionFrameWidth());
    }

    // The sports guides on a full screen: the programme list gets most of
    // the room beside the categories for the programme names, and the
    // information beside it still holds the programme picture on screen.
    void sportGuideListHasRoomForNames_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void sportGuideListHasRoomForNames()
    {
        QFETCH(bool, hd);
        StyledInfoFrame styled(QStringLiteral("SportEventFrame"), QStringLiteral("ProgramInfoPanelRender"));
        QVERIFY(styled.show(hd));
        OrvZuCategorizedContentWindow *window = styled.window;
        OrvZuContentInfoFrame *frame = styled.frame;
        QWidget *info = styled.info;
        OrvItemRender *panel = styled.render;

        const QSize poster = panel->property("posterSize").toSize();
        QVERIFY(poster.width() > 0);
        QVERIFY2(frame->listView()->width() * 5 >= frame->width() * 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(frame->listView()->width()).arg(frame->width())));
        QVERIFY(info->width() >= poster.width());
        QVERIFY(info->mapTo(window, info->rect().bottomRight()).x() < window->width());
    }

    // The search screen beside its categories: keys wide enough for their
    // letters, and three results whole in view, beside the keys or under
    // them, on the small screen too.
    void searchKeysAndResultsShareTheFrame_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void searchKeysAndResultsShareTheFrame()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *window = new OrvZuCategorizedContentWindow(&root);
        QStandardItemModel categories;
        for (const char *name : {"Все", "Передачи", "Фильмы"})
            categories.appendRow(new QStandardItem(QString::fromUtf8(name)));
        window->setCategoryModel(&categories);
        OrvZuContentSearchFrame *frame =
            createContentSearchFrame(window, initSearchResultRender, QStringLiteral("SearchResultRender"));
        QStandardItemModel results;
        for (int row = 1; row <= 6; ++row)
            results.appendRow(new QStandardItem(QStringLiteral("Москва %1").arg(row)));
        window->setView(0, frame);
        window->setContentModel(0, &results);
        window->setActiveViewIndex(0);
        // Results came: the list in the information's place, as the screen does.
        frame->setInfoVisible(false);
        QVERIFY(applyInStartupOrder(&root, hd));
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        window->setGeometry(root.rect());
        root.show();
        // In the frame, as Right from the categories puts the screen.
        window->setState(1);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        const OrvKeyboard *keys = frame->keyboardPanel()->keyboard();
        QVERIFY(!keys->buttonItems().isEmpty());
        const int keyWidth = keys->buttonItems().first().rect.width();
        const int letter = QFontMetrics(keys->font()).averageCharWidth();
        QVERIFY2(keyWidth >= 2 * letter, qPrintable(QStringLiteral("key %1, letter %2").arg(keyWidth).arg(letter)));
        OrvListView *list = frame->listView();
        QTRY_VERIFY(list->isVisible());
        const QRect third = list->visualRect(results.index(2, 0));
        QVERIFY2(list->rect().contains(third),
                 qPrintable(QStringLiteral("third row %1..%2 in %3").arg(third.top()).arg(third.bottom()).arg(list->height())));
        QVERIFY(list->mapTo(window, list->rect().bottomRight()).y() < window->height());
    }

    // The sports news on a full screen: a story with its whole description
    // stands apart from the next one's title.
    void newsStoriesStandApart_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void newsStoriesStandApart()
    {
        QFETCH(bool, hd);
        QWidget root;
        OrvZuContentFrame *frame = createNewsFrame(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        frame->setGeometry(0, 0, root.width() / 2, root.height() - 100);
        QStandardItemModel model;
        for (int row = 0; row < 3; ++row) {
            auto *story = new QStandardItem(QStringLiteral("Сборная вышла в полуфинал после серии пенальти"));
            story->setData(QStringLiteral("Подробности в полном тексте новости. ").repeated(6), 32);
            story->setData(QDateTime(QDate(2026, 6, 14), QTime(18, 30)), 34);
            model.appendRow(story);
        }
        frame->setModel(&model);
        root.show();
        QCoreApplication::sendPostedEvents();
        OrvListView *list = frame->listView();
        for (int row = 1; row < model.rowCount(); ++row) {
            const QRect above = list->visualRect(model.index(row - 1, 0));
            const QRect below = list->visualRect(model.index(row, 0));
            QVERIFY2(below.top() > above.bottom() + 1, qPrintable(QStringLiteral("row %1 at %2, the one above ends at %3")
                                                                     .arg(row)
                                                                     .arg(below.top())
                                                                     .arg(above.bottom())));
        }
    }

    // The programme's and the message's details title their window in the
    // movie card's type.
    void detailTitlesInOneType_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void detailTitlesInOneType()
    {
        QFETCH(bool, hd);
        QWidget root;
        OrvZuDetailsWindow *movie = createMovieDetailsWindow(&root);
        OrvZuDetailsWindow *programme = createEpgDetailsWindow(&root);
        auto *message = new OrvZuMessageDetailsWindow(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        const QFont caption = movie->nameLabel()->font();
        QVERIFY(caption.weight() > QFont::Normal);
        for (const OrvZuDetailsWindow *window : {programme, static_cast<OrvZuDetailsWindow *>(message)}) {
            QCOMPARE(window->nameLabel()->font(), caption);
            QCOMPARE(window->nameLabel()->palette().color(QPalette::WindowText),
                     movie->nameLabel()->palette().color(QPalette::WindowText));
        }
    }

    // A reminder's details: the title's lines of a like length (no word
    // alone on the last), the text under it kept apart from it.
    void notificationTitleStandsApart_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void notificationTitleStandsApart()
    {
        QFETCH(bool, hd);
        QWidget root;
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        OrvTextBrowserWindow *window = createNotificationDetailsWindow(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        window->setGeometry(root.rect().adjusted(root.width() / 8, root.height() / 6, -root.width() / 8, -root.height() / 6));
        QStandardItemModel model;
        auto *row = new QStandardItem(QStringLiteral("Программа «Вечерние новости» начнётся через 5 минут"));
        row->setData(QStringLiteral("Канал «Первый городской», 19:00. Чтобы переключиться, нажмите OK."), 34);
        model.appendRow(row);
        window->setContentIndex(model.index(0, 0));
        root.show();
        QCoreApplication::sendPostedEvents();
        auto *name = dynamic_cast<OrvTextRenderItem *>(window->render()->item(QStringLiteral("name")));
        QVERIFY(name);
        const QRect title = name->boundingRect(window->renderOptions());
        QVERIFY2(window->textBrowser()->geometry().top() > title.bottom() + 1,
                 qPrintable(QStringLiteral("text at %1, title ends at %2").arg(window->textBrowser()->y()).arg(title.bottom())));
        // Drawn, the title's lines: the last at least half as long as the first.
        window->grab();
        const OrvStaticText &text = name->staticText();
        QVERIFY(text.lineCount() >= 2);
        const qreal first = text.lineAt(0).naturalTextWidth();
        const qreal last = text.lineAt(text.lineCount() - 1).naturalTextWidth();
        QVERIFY2(last * 2 >= first, qPrintable(QStringLiteral("lines of %1 and %2 px").arg(first).arg(last)));
    }

    // The manual inside the safe area: each section name of the manual's
    // own contents shows whole in its row, on the lines the style gives it,
    // broken only between words.
    void manualSectionNamesShowWhole_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void manualSectionNamesShowWhole()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *frame = new OrvZuManualFrame(&root);
        frame->setItemRender(Renders::createRender(frame, initManualRender, QStringLiteral("ManualRender")));
        QStandardItemModel sections;
        for (const char *name : {"Первое включение приставки", "Программа передач и напоминания",
                                 "Родительский контроль и PIN-коды", "Видео по запросу"})
            sections.appendRow(new QStandardItem(QString::fromUtf8(name)));
        frame->setModel(&sections);
        QVERIFY(applyInStartupOrder(&root, hd));
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        const QMargins safe = hd ? QMargins(64, 36, 64, 36) : QMargins(36, 29, 36, 29);
        frame->setGeometry(root.rect() - safe);
        root.show();
        QCoreApplication::sendPostedEvents();
        OrvItemRender *render = frame->itemRender();
        QVERIFY(render);
        for (int row = 0; row < sections.rowCount(); ++row) {
            const QModelIndex index = sections.index(row, 0);
            OrvRenderOption option;
            option.initFrom(frame->listView());
            option.rect = QRect(QPoint(0, 0), frame->listView()->visualRect(index).size());
            option.index = index;
            render->relayout(option);
            const auto *text = dynamic_cast<const OrvTextRenderItem *>(render->item(QStringLiteral("text")));
            QVERIFY(text);
            QFont font = option.font;
            if (text->fontSize() > 0)
                font.setPointSize(text->fontSize());
            const QString name = index.data().toString();
            const int width = text->rect().width();
            OrvStaticText shown;
            shown.setFont(font);
            shown.setMaximumSize(width, text->rect().height());
            shown.setMaximumLinesCount(text->lineCount());
            shown.setText(name);
            const QString where = QStringLiteral("\"%1\" in %2x%3").arg(name).arg(width).arg(text->rect().height());
            QVERIFY2(shown.layoutText() == name, qPrintable(where));
            for (const QString &word : name.split(QLatin1Char(' ')))
                QVERIFY2(QFontMetrics(font).horizontalAdvance(word) <= width, qPrintable(where));
        }
    }

    // The multiscreen activation page on a full screen: the device's and its
    // activation screen's pictures at their styled size, the form with its
    // buttons inside the panel, the panel inside the safe area.
    void multiScreenActivationPicturesKeepTheirSize_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void multiScreenActivationPicturesKeepTheirSize()
    {
        QFETCH(bool, hd);
        QWidget root;
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        auto *view = new Zu::MultiScreenView(&root);
        view->setProperty("custom_alignment", int(Qt::AlignCenter));
        view->setHeaderText(QStringLiteral("Мультискрин"));
        view->setSubHeaderText(QStringLiteral("Мои устройства / Гостиная / Перенос в другую группу"));
        Zu::MultiScreenInputActivationWidget *entry = view->activationWidget();
        entry->setDescription(QStringLiteral("Номер и код активации показаны на планшете в разделе «Настройки»"));
        entry->setInformationText(QStringLiteral("Введите номер и код активации аккаунта, к которому переходит приставка"));
        entry->setActivationText(QStringLiteral("Номер активации"));
        entry->setPasswordText(QStringLiteral("Код активации"));
        entry->setDeviceImageUrl(QStringLiteral(":/no/such/device.png"));
        entry->setActivationImageUrl(QStringLiteral(":/no/such/screen.png"));
        entry->setButtons({OrvZuStandardButtons::CONNECT, OrvZuStandardButtons::CANCEL});
        entry->activationNumberLineEdit()->setText(QStringLiteral("770098765432"));
        QVERIFY(applyInStartupOrder(&root, hd));
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        view->hideCurrentWidget();
        view->setCurrentWidget(entry);
        view->showCurrentWidget();
        QCoreApplication::sendPostedEvents();

        const Zu::ActivationImageWidget *pictures = entry->pictures();
        QVERIFY(pictures->deviceImageSize().height() >= (hd ? 120 : 100));
        QCOMPARE(pictures->deviceImageRect().size(), pictures->deviceImageSize());
        QCOMPARE(pictures->activationImageRect().size(), pictures->activationImageSize());
        // Beside them the field shows a whole activation number.
        const OrvLineEdit *number = entry->activationNumberLineEdit();
        QVERIFY2(number->contentsRect().width() >= number->fontMetrics().horizontalAdvance(number->text()),
                 qPrintable(QString::number(number->contentsRect().width())));
        const QRect safe = hd ? QRect(64, 36, 1152, 648) : QRect(36, 29, 648, 518);
        QVERIFY2(safe.contains(view->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(view->x()).arg(view->y()).arg(view->width()).arg(view->height())));
        const QRect buttons(entry->buttonBox()->mapTo(view, QPoint(0, 0)), entry->buttonBox()->size());
        QVERIFY(view->contentsRect().contains(buttons));
        const QRect strip(pictures->mapTo(view, QPoint(0, 0)), pictures->size());
        QVERIFY(view->contentsRect().contains(strip));
    }

    // The card entry of a payment by any card, sized by its styled
    // contents: its frame and both card sides inside the safe area.
    void cardEntryKeepsTheSafeArea_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void cardEntryKeepsTheSafeArea()
    {
        QFETCH(bool, hd);
        QWidget root;
        root.resize(hd ? 1280 : 720, hd ? 720 : 576);
        auto *window = new Zu::ArbitraryCardPaymentWindow(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        window->resize(window->sizeHint());
        alignWidget(window, Qt::AlignCenter);
        QCoreApplication::sendPostedEvents();
        const QRect safe = hd ? QRect(64, 36, 1152, 648) : QRect(36, 29, 648, 518);
        QVERIFY2(safe.contains(window->geometry()),
                 qPrintable(
                     QStringLiteral("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())));
        for (const QWidget *side :
             {static_cast<QWidget *>(window->frontCardWidget()), static_cast<QWidget *>(window->backCardWidget())}) {
            const QRect place(side->mapTo(window, QPoint(0, 0)), side->size());
            QVERIFY(window->contentsRect().contains(place));
            QVERIFY(side->width() >= side->minimumSizeHint().width());
            // Every caption and field whole on its side.
            for (const QWidget *part : side->findChildren<QWidget *>()) {
                QVERIFY2(side->rect().contains(part->geometry()), qPrintable(part->objectName()));
                if (const auto *label = qobject_cast<const QLabel *>(part); label && !label->wordWrap())
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                             qPrintable(label->text()));
            }
        }
        // The two sides of one card are one size.
        QCOMPARE(window->backCardWidget()->size(), window->frontCardWidget()->size());
        const OrvLineEdit *number = window->frontCardWidget()->cardNumberLineEdit();
        QVERIFY(number->fontMetrics().horizontalAdvance(QStringLiteral("0000 0000 0000 0000"))
                <= number->contentsRect().width());
    }

    // Pictures the screens name by their bundle path are in both bundles.
    void namedPicturesAreInTheBundle_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QString>("path");
        for (const bool hd : {true, false}) {
            for (const char *path : {":/style/pix/standardbuttons/About_off.png", ":/style/pix/standardbuttons/About_on.png",
                                     ":/style/pix/mainmenu/profile_user_icon.png", ":/style/pix/internet/twitter_icon.png",
                                     ":/style/pix/internet/facebook_icon.png", ":/style/pix/internet/vkontakte_icon.png",
                                     ":/style/pix/internet/mailru_icon.png", ":/style/pix/ratingviewer/Rating_Icon_Off.png",
                                     ":/style/pix/ratingviewer/Rating_Icon_On.png"})
                QTest::addRow("%s %s", hd ? "hd" : "sd", path) << hd << QString::fromLatin1(path);
        }
    }
    void namedPicturesAreInTheBundle()
    {
        QFETCH(bool, hd);
        QFETCH(QString, path);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
        QVERIFY(QResource::registerResource(bundle));
        const QImage picture(path);
        QVERIFY(QResource::unregisterResource(bundle));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.width(), picture.height());
    }

    // A focused button's picture lies on the focus bar beside the bar's dark
    // caption: it reads there as the caption does, not white on amber.
    void focusedButtonPicturesReadOnTheFocusBar_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void focusedButtonPicturesReadOnTheFocusBar()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *box = new OrvButtonBox(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        const QColor bar = box->palette().color(QPalette::Active, QPalette::Highlight);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
        QVERIFY(QResource::registerResource(bundle));
        // The standard buttons' and the bills' help button's.
        QStringList urls{QStringLiteral(":/style/pix/standardbuttons/About_on.png")};
        for (int id = 0; id < OrvZuStandardButtons::ButtonCount; ++id) {
            const OrvButton *button = OrvZuStandardButtons::instance()->button(id);
            if (button && !button->selectedImageUrl().isEmpty())
                urls << button->selectedImageUrl();
        }
        QStringList faults;
        int pictures = 0;
        for (const QString &url : std::as_const(urls)) {
            const QImage picture = QImage(url).convertToFormat(QImage::Format_ARGB32);
            if (picture.isNull()) {
                faults << url + QStringLiteral(": missing");
                continue;
            }
            ++pictures;
            // The picture's ink: the mean of its solid pixels.
            double red = 0, green = 0, blue = 0;
            int solid = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    if (pixel.alpha() < 200)
                        continue;
                    red += pixel.redF();
                    green += pixel.greenF();
                    blue += pixel.blueF();
                    ++solid;
                }
            }
            if (solid == 0)
                continue;
            const QColor ink = QColor::fromRgbF(float(red / solid), float(green / solid), float(blue / solid));
            if (contrast(ink, bar) < 4.5)
                faults << QStringLiteral("%1: %2 on %3, %4:1")
                              .arg(url, ink.name(), bar.name())
                              .arg(contrast(ink, bar), 0, 'f', 1);
        }
        QVERIFY(QResource::unregisterResource(bundle));
        QVERIFY(pictures > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The playback bar's picture qualities end in the same rounded corners
    // as the transport buttons beside them.
    void playerQualitiesRoundedLikeTheButtons_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void playerQualitiesRoundedLikeTheButtons()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *buttons = new OrvButtonBox(&root);
        auto *qualities = new Zu::RadioButtonBox(&root);
        qualities->setObjectName(QStringLiteral("PlayerWidget_AssetTypeButtonBox"));
        QVERIFY(applyInStartupOrder(&root, hd));
        QVERIFY(buttons->buttonCornerRadius() > 0);
        QCOMPARE(qualities->cornerRadius(), buttons->buttonCornerRadius());
    }

    // The barker's title band is its picture stretched to the texts' width:
    // the picture is covered edge to edge, so the band keeps square ends
    // and its full height at any width.
    void barkerBandIsSquareToItsEdges_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void barkerBandIsSquareToItsEdges()
    {
        QFETCH(bool, hd);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
        QVERIFY(QResource::registerResource(bundle));
        const QImage picture = QImage(QStringLiteral(":/style/pix/barker/barker_title.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(QResource::unregisterResource(bundle));
        QVERIFY(!picture.isNull());
        const int alpha = qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2));
        QVERIFY(alpha > 0);
        for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
                                    QPoint(picture.width() - 1, picture.height() - 1)})
            QCOMPARE(qAlpha(picture.pixel(corner)), alpha);
    }

    // A text box's scroll bar looks like every other scroll bar; with the
    // focus its handle takes the focus colour.
    void textScrollBarLikeTheOthers_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void textScrollBarLikeTheOthers()
    {
        QFETCH(bool, hd);
        QWidget root;
        auto *browser = new OrvTextBrowser(&root);
        auto *plain = new OrvGui::OrvScrollBar(Qt::Vertical, &root);
        QVERIFY(applyInStartupOrder(&root, hd));
        const QPalette bar = plain->palette();
        QCOMPARE(browser->grooveColor(), bar.color(QPalette::Active, QPalette::Base));
        QCOMPARE(browser->handleColor(), bar.color(QPalette::Active, QPalette::Light));
        QCOMPARE(browser->focusedGrooveColor(), bar.color(QPalette::Active, QPalette::Base));
        QCOMPARE(browser->focusedHandleColor(), browser->palette().color(QPalette::Active, QPalette::Highlight));
    }

    // The lines between the settings rows are drawn in the frame's colour
    // of the style, not the desktop's light grey the list was made with.
    void settingsRowLinesInTheFrameColour_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::newRow("hd") << true;
        QTest::newRow("sd") << false;
    }
    void settingsRowLinesInTheFrameColour()
    {
        QFETCH(bool, hd);
        QWidget root;
        OrvListView *list = createSettingListView(&root);
        QVERIFY(applyInStartupOrder(&root, hd));
        QVERIFY(list->showGrid());
        QCOMPARE(list->gridColor(), list->palette().color(QPalette::Active, QPalette::Mid));
        QCOMPARE(list->gridPen().width(), 2);
        // Seen on the page, yet quieter than the rows' texts.
        const QColor page = list->palette().color(QPalette::Shadow);
        QVERIFY(contrast(list->gridColor(), page) >= 3.0);
        QVERIFY(contrast(list->gridColor(), page) < contrast(list->palette().color(QPalette::WindowText), page));
    }
};

QTEST_MAIN(tst_CoreStyles)
#include "tst_corestyles.moc"
