// Pages of the message details window (message page and details page),
// the questionnaire, the built-in manual and the picture viewer with its
// navigation chart and zoom indicator. Pictures come from the platform
// simulator over loopback, stored as a disk would hold them.

#include "gallery.h"

#include "catalogue/messagelayouts.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "sdpsimulator.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"
#include "widgets/windows/orvzuimagenavigationchart.h"
#include "widgets/windows/orvzuimageviewer.h"
#include "widgets/windows/orvzumanualframe.h"
#include "widgets/windows/orvzumessagedetailswindow.h"
#include "widgets/windows/orvzuquestionarywidget.h"
#include "widgets/windows/orvzuzoomindicator.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// A landscape photo as a camera would store it.
QByteArray detailPagesPhoto()
{
    QImage photo(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, 700);
    sky.setColorAt(0, QColor(QStringLiteral("#1d4e89")));
    sky.setColorAt(1, QColor(QStringLiteral("#f4a259")));
    painter.fillRect(photo.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#ffe29a")));
    painter.drawEllipse(QPoint(1380, 420), 110, 110);
    painter.setBrush(QColor(QStringLiteral("#2d6a4f")));
    painter.drawPolygon(QPolygon({QPoint(0, 1080), QPoint(0, 700), QPoint(520, 520), QPoint(980, 760), QPoint(1400, 600),
                                  QPoint(1920, 780), QPoint(1920, 1080)}));
    painter.setBrush(QColor(QStringLiteral("#1b4332")));
    painter.drawPolygon(
        QPolygon({QPoint(0, 1080), QPoint(0, 900), QPoint(700, 820), QPoint(1300, 940), QPoint(1920, 880), QPoint(1920, 1080)}));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 85);
    return bytes;
}

// The photo served by the simulator, fetched over loopback and kept in a
// folder of the process: the path of the file, or empty.
QString detailPagesPhotoPath()
{
    return Gallery::servedFile(QStringLiteral("/media/photos/DSC_0412.jpg"), detailPagesPhoto());
}

QStandardItemModel *detailPagesMessage(QObject *parent, bool withPicture)
{
    auto *model = new QStandardItemModel(parent);
    auto *item = new QStandardItem(QStringLiteral("Новый пакет «Кино без границ» уже доступен"));
    QStringList paragraphs;
    paragraphs << QStringLiteral("Уважаемый абонент! С 1 марта в пакете «Кино без границ» появились двенадцать новых "
                                 "каналов: премьеры, классика и сериалы в высоком качестве.")
               << QStringLiteral("Подключить пакет можно на этом экране или в личном кабинете. Первые семь дней "
                                 "просмотра бесплатны, затем 299 ₽ в месяц.")
               << QStringLiteral("В пакет входят и фильмы на языке оригинала с субтитрами; список каналов — "
                                 "в телегиде, в разделе «Кино».");
    for (int i = 0; i < 3; ++i)
        paragraphs << paragraphs.at(i);
    item->setData(paragraphs.join(QStringLiteral("\n\n")), 33);
    item->setData(detailPagesPhotoPath(), 40);
    item->setData(withPicture, 42);
    item->setData(QDateTime(QDate(2026, 3, 1), QTime(9, 30)), 43);
    model->appendRow(item);
    return model;
}

OrvZuMessageDetailsWindow *messageWindowOn(QWidget *page, const Screen &screen, bool withPicture)
{
    auto *window = new OrvZuMessageDetailsWindow(page);
    window->setGeometry(page->rect().adjusted(screen.px(120), screen.px(60), -screen.px(120), -screen.px(60)));
    window->setMessageIndex(detailPagesMessage(window, withPicture)->index(0, 0));
    window->setMainButtons({OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT});
    window->setDetailsButtons({OrvZuStandardButtons::MESSAGE_DETAILS, OrvZuStandardButtons::CANCEL});
    return window;
}

void messagePage(QWidget *page, const Screen &screen)
{
    OrvZuMessageDetailsWindow *window = messageWindowOn(page, screen, true);
    Gallery::afterStyles([window] { window->open(); });
}

void messageDetailsPage(QWidget *page, const Screen &screen)
{
    OrvZuMessageDetailsWindow *window = messageWindowOn(page, screen, false);
    window->setMainButtons({});
    Gallery::afterStyles([window] {
        window->setMode(OrvZuDetailsWindow::ScrollMode);
        window->open();
    });
}

void questionaryPage(QWidget *page, const Screen &screen)
{
    auto *form = new OrvZuQuestionaryWidget(page);
    form->setGeometry(page->rect().adjusted(screen.px(100), screen.px(80), -screen.px(100), -screen.px(80)));
    form->setImageUrl(QStringLiteral("file://") + detailPagesPhotoPath());
    form->setCaptionText(QStringLiteral("Вопрос 2 из 5. Как часто вы смотрите фильмы в высоком разрешении? "
                                        "Выберите ответ, который подходит вам больше всего."));
    auto *answers = new QStandardItemModel(form);
    const char *options[] = {"Каждый день", "Несколько раз в неделю", "Только по выходным", "Реже одного раза в месяц"};
    for (int i = 0; i < 4; ++i) {
        auto *item = new QStandardItem;
        item->setData(QString::fromUtf8(options[i]), 37);
        const QString icon =
            QStringLiteral(":/style/pix/%1.png").arg(i == 1 ? QStringLiteral("checkbox_on") : QStringLiteral("checkbox_off"));
        item->setData(icon, 40);
        item->setData(icon, 41);
        answers->appendRow(item);
    }
    // The answers' list as the questionnaire's controller makes it: rows
    // as tall as their answers.
    OrvListView *list = createNotUniformListView(nullptr);
    list->setObjectName(QStringLiteral("QuestionaryAnswers"));
    list->setItemRender(Renders::createRender(list, initCheckboxQuestionRender, QStringLiteral("QuestionRender")));
    list->setModel(answers);
    // As the questionnaire's controller marks the chosen answer.
    static OrvRectDecorator answerFrame;
    initQuestionSelectionFrame(&answerFrame);
    list->setSelectionFrame(&answerFrame);
    form->setView(0, list);
    form->setCurrentView(0);
    form->setActiveButtons({OrvZuStandardButtons::QUESTIONARY_PREVIOUS, OrvZuStandardButtons::QUESTIONARY_NEXT},
                           OrvZuStandardButtons::QUESTIONARY_NEXT);
    form->show();
    Gallery::afterStyles([list, answers] { list->setCurrentIndex(answers->index(1, 0)); });
    form->setFocus();
}

void manualPage(QWidget *page, const Screen &screen)
{
    auto *frame = new OrvZuManualFrame(page);
    frame->setGeometry(page->rect().adjusted(screen.px(60), screen.px(60), -screen.px(60), -screen.px(60)));
    auto *sections = new QStandardItemModel(frame);
    for (const char *name : {"Первое включение приставки", "Программа передач и напоминания", "Родительский контроль и PIN-коды",
                             "Видео по запросу", "Вопросы и ответы"})
        sections->appendRow(new QStandardItem(QString::fromUtf8(name)));
    frame->setItemRender(Renders::createRender(frame, initManualRender, QStringLiteral("ManualRender")));
    frame->setModel(sections);
    frame->setScrollBarStep(25);
    frame->addText(QStringLiteral("Подключите приставку к телевизору кабелем HDMI и включите её кнопкой на пульте. "
                                  "Через минуту на экране появится главное меню."));
    frame->addText(QString(QChar(0x2028)));
    frame->addImage(QStringLiteral("file://") + detailPagesPhotoPath());
    frame->addText(QString(QChar(0x2028)));
    frame->addText(QStringLiteral("Если изображения нет, выберите вход HDMI пультом телевизора."));
    frame->setVideoAvailable(true);
    Gallery::afterStyles([frame, sections] { frame->setCurrentIndex(sections->index(0, 0)); });
    frame->listView()->setFocus();
}

void imageViewerPage(QWidget *page, const Screen &screen)
{
    auto *viewer = new OrvZuImageViewer(page);
    viewer->setGeometry(page->rect());
    const QString url = QStringLiteral("file://") + detailPagesPhotoPath();
    viewer->setImageUrl(url);
    viewer->setImageName(QStringLiteral("DSC_0412.jpg — Летний вечер"));
    auto *chart = new OrvZuImageNavigationChart(viewer);
    const QRect safe = safeAreaRect(page->size());
    chart->setGeometry(safe.right() + 1 - screen.px(192), safe.top(), screen.px(192), screen.px(108));
    chart->setImageUrl(url);
    auto *zoom = new OrvZuZoomIndicator(viewer);
    zoom->move(safe.topLeft());
    QObject::connect(viewer, &OrvZuImageViewer::imageLoaded, chart, &OrvZuImageNavigationChart::setImageSize);
    QObject::connect(viewer, &OrvZuImageViewer::sourceRectChanged, chart, &OrvZuImageNavigationChart::setImageSourceRect);
    viewer->setFocus();
    Gallery::afterStyles([viewer, zoom, chart] {
        viewer->zoomIn();
        // As the file browser shows it: the factor, grown to its text.
        zoom->setText(QString::number(int(viewer->currentZoomFactor())) + QLatin1Char('x'));
        resizeToSizeHint(zoom);
        // As the file browser does: a picture already decoded was reported
        // before the chart listened.
        chart->setImageSize(viewer->imageSize());
        chart->setImageSourceRect(viewer->sourceRect());
    });
}

Gallery::GroupPages detailWindowPages()
{
    return {
        {QStringLiteral("windows-message"), messagePage},
        {QStringLiteral("windows-message-details"), messageDetailsPage},
        {QStringLiteral("windows-questionary"), questionaryPage},
        {QStringLiteral("windows-manual"), manualPage},
        {QStringLiteral("windows-image-viewer"), imageViewerPage},
    };
}

const bool detailWindowPagesRegistered = Gallery::registerPageGroup("windows", detailWindowPages);

} // namespace
