// Pages of the operator message window and the questionnaire form as their
// controllers set them up: buttons chosen from the message, the form's
// pages with their buttons, in the "views" group.

#include "gallery.h"

#include "demomedia.h"

#include "account/orvquestioningform.h"
#include "catalogue/views/messagecardviewparts.h"
#include "catalogue/views/orvmessagewidgetcontroller.h"
#include "catalogue/views/orvquestionarywidgetcontroller.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "models/messagelistmodel.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/orvzumessagedetailswindow.h"
#include "widgets/windows/orvzuquestionarywidget.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// A poster for the messages, written once into a folder of the process.
QString viewPagesPosterFolder()
{
    static QTemporaryDir folder;
    static bool written = false;
    if (!written && folder.isValid()) {
        QImage poster(640, 360, QImage::Format_RGB32);
        QPainter painter(&poster);
        QLinearGradient glow(0, 0, 640, 360);
        glow.setColorAt(0, QColor(QStringLiteral("#3a0ca3")));
        glow.setColorAt(1, QColor(QStringLiteral("#f72585")));
        painter.fillRect(poster.rect(), glow);
        painter.setPen(QColor(QStringLiteral("#ffffff")));
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40, QFont::Bold));
        painter.drawText(poster.rect(), Qt::AlignCenter, QStringLiteral("ПРЕМЬЕРА"));
        painter.end();
        written = poster.save(folder.filePath(QStringLiteral("premiere.png")));
    }
    return folder.path();
}

OrvDataStorageItem viewPagesMessage(int id, const QString &name, const QString &text,
                                    const QList<QPair<const char *, QVariant>> &fields)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", id);
    item.insert("name", name);
    item.insert("text", text);
    item.insert("status", 0);
    item.insert("creationDate", 1772355000);
    for (const auto &field : fields)
        item.insert(field.first, field.second);
    return item;
}

// The window and its controller on the page, showing the row.
void showMessage(QWidget *page, const Screen &screen, int row)
{
    auto *model = new Zu::Messages::MessageListModel(page);
    model->setConnectedToDataSource(false);
    model->setImageLargePrefix(QStringLiteral("file://") + viewPagesPosterFolder() + QLatin1Char('/'));
    model->setItemsAndReset(
        {viewPagesMessage(1, QStringLiteral("Обновление ПО 2.4.1 готово к установке"),
                          QStringLiteral("С новой версией телегид открывается быстрее, а звук на некоторых каналах "
                                         "исправлен. Приставка перезагрузится, это займёт около двух минут."),
                          {{"fwUpdateVersion", QStringLiteral("2.4.1")}}),
         viewPagesMessage(2, QStringLiteral("Премьера недели: «Мельница на Волге» & другие новинки"),
                          Gallery::sampleArticle(),
                          {{"linkedId", 5}, {"linkedDescriminator", QStringLiteral("VideoMovie")},
                           {"linkName", QStringLiteral("Смотреть фильм")}, {"mediaUrl", QStringLiteral("http://media/2.ts")},
                           {"logo", QStringLiteral("premiere.png")}})});
    Zu::MessageCardViewParts parts;
    auto *window = static_cast<OrvZuMessageDetailsWindow *>(parts.createMessageDetailsWindow(page));
    window->setGeometry(page->rect().adjusted(screen.px(120), screen.px(60), -screen.px(120), -screen.px(60)));
    auto *controller = new OrvMessageWidgetController(window, model);
    window->installEventFilter(controller);
    controller->setMessageIndex(model->index(row, 0));
    Gallery::afterStyles([controller] { controller->orvShow(); });
}

void linkedMessagePage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    showMessage(page, screen, 1);
}

void firmwareMessagePage(QWidget *page, const Screen &screen)
{
    showMessage(page, screen, 0);
}

// The questionnaire as the platform would send it.
OrvDataStorageItem viewPagesQuestion(int id, const char *type, int order, int next, bool required, const QString &text,
                                     const QStringList &options)
{
    OrvDataStorageItem page(new OrvMutableDataSchema);
    page.insert("id", QString::number(id));
    page.insert("type", QString::fromLatin1(type));
    page.insert("orderNumber", QString::number(order));
    page.insert("text", text);
    page.insert("required", required ? QStringLiteral("true") : QStringLiteral("false"));
    // Each page with its picture on the operator's host.
    page.insert("logo", Gallery::demoPicture(DemoMedia::Poster, 1000 + id));
    if (next >= 0)
        page.insert("next", QString::number(next));
    QList<OrvDataStorageItem> entries;
    int sort = 0;
    for (const QString &option : options) {
        OrvDataStorageItem value(new OrvMutableDataSchema);
        value.insert("id", QString::number(id * 10 + sort + 1));
        value.insert("text", option);
        value.insert("sortOrder", QString::number(sort++));
        value.insert("isRight", sort == 2 ? QStringLiteral("true") : QStringLiteral("false"));
        OrvDataStorageItem entry(new OrvMutableDataSchema);
        entry.insertNoSqueeze("option", value);
        entries << entry;
    }
    if (!entries.isEmpty())
        page.insertNoSqueeze("options", entries);
    OrvDataStorageItem entry(new OrvMutableDataSchema);
    entry.insertNoSqueeze("question", page);
    return entry;
}

OrvDataStorageItem viewPagesForm()
{
    OrvDataStorageItem form(new OrvMutableDataSchema);
    form.insert("id", QStringLiteral("42"));
    form.insert("name", QStringLiteral("Викторина «Кино & мы»: выиграйте месяц пакета «Кино без границ»"));
    form.insert("isCompetition", QStringLiteral("true"));
    form.insert("rightCnt", QStringLiteral("1"));
    QList<OrvDataStorageItem> questions{
        viewPagesQuestion(8, "startpage", 0, 1, false,
                          QStringLiteral("Ответьте на три вопроса о новинках месяца и получите шанс выиграть подписку. "
                                         "Вопросов всего три, ответы можно менять до конца недели."),
                          {}),
        viewPagesQuestion(1, "radio", 1, 2, true, QStringLiteral("Кто снял фильм «Мельница на Волге»?"),
                          {QStringLiteral("Анна Королёва"), QStringLiteral("Александр Петров"), QStringLiteral("John Carter"),
                           QStringLiteral("Никто из них — это документальный фильм о реставрации мельницы")}),
        viewPagesQuestion(2, "free", 2, -1, true, QStringLiteral("Какой фильм вы хотели бы увидеть в каталоге?"),
                          {QStringLiteral("text")}),
        viewPagesQuestion(9, "finishpage", 9, -1, false, QStringLiteral("Приз — месяц пакета «Кино без границ» (299 ₽ в подарок)"),
                          {})};
    form.insertNoSqueeze("questions", questions);
    return form;
}

// A form filled from the record above instead of the platform.
class GalleryQuestionnaire : public OrvQuestioningForm
{
public:
    using OrvQuestioningForm::load;
    bool load(int, OrvDataStorageItem *record) override
    {
        const OrvDataStorageItem form = viewPagesForm();
        if (record)
            *record = form;
        return fill(form);
    }
};

// The controller on the page with the form opened, moved on by the steps
// before it is shown: "next", "mark <row>", "text <text>", "help".
void showQuestionary(QWidget *page, const Screen &screen, const QStringList &steps)
{
    Gallery::inRussian(page);
    new OrvQuestioningEngine(Sdp::ClientTypedLayer::programLayer()->gateway()->client(),
                             [] { return new GalleryQuestionnaire; }, page);
    auto *controller = new OrvQuestionaryWidgetController(page);
    OrvZuQuestionaryWidget *form = controller->questionaryWidget();
    form->setGeometry(page->rect().adjusted(screen.px(100), screen.px(80), -screen.px(100), -screen.px(80)));
    auto *forms = new QStandardItemModel(page);
    auto *item = new QStandardItem;
    item->setData(42, 32);
    forms->appendRow(item);
    if (!controller->setFormIndex(item->index()))
        return;
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("next") && controller->form()->next()) {
            // Reopened where the form now is.
            controller->setFormIndex(item->index());
        } else if (verb == QLatin1String("mark")) {
            OrvListView *list = form->view(OrvQuestionaryWidgetController::SingleChoicePage)->findChild<OrvListView *>();
            const QModelIndex option = list->model()->index(argument.toInt(), 0);
            list->model()->setData(option, true, 39);
            list->setCurrentIndex(option);
        } else if (verb == QLatin1String("text")) {
            qobject_cast<OrvLineEdit *>(form->view(OrvQuestionaryWidgetController::FreeTextPage))->setText(argument);
        } else if (verb == QLatin1String("help")) {
            controller->setState(OrvQuestionaryWidgetController::HelpState);
        }
    }
    form->setFocus();
    // The picture read, as a moment after the form opens.
    Gallery::afterStyles([page] { Gallery::loadListPictures(page); });
}

void questionaryStartPage(QWidget *page, const Screen &screen)
{
    showQuestionary(page, screen, {});
}

void questionaryChoicePage(QWidget *page, const Screen &screen)
{
    showQuestionary(page, screen, {"next", "mark 1"});
}

void questionaryTextPage(QWidget *page, const Screen &screen)
{
    showQuestionary(page, screen, {"next", "mark 1", "next", "text Документальное кино о путешествиях & природе"});
}

void questionaryFinishPage(QWidget *page, const Screen &screen)
{
    showQuestionary(page, screen, {"next", "mark 1", "next", "next"});
}

void questionaryHelpPage(QWidget *page, const Screen &screen)
{
    showQuestionary(page, screen, {"help"});
}

Gallery::GroupPages messageQuestionaryPages()
{
    return {
        {QStringLiteral("views-message-linked"), linkedMessagePage},
        {QStringLiteral("views-message-firmware"), firmwareMessagePage},
        {QStringLiteral("views-questionary-start"), questionaryStartPage},
        {QStringLiteral("views-questionary-choice"), questionaryChoicePage},
        {QStringLiteral("views-questionary-text"), questionaryTextPage},
        {QStringLiteral("views-questionary-finish"), questionaryFinishPage},
        {QStringLiteral("views-questionary-help"), questionaryHelpPage},
    };
}

const bool messageQuestionaryPagesRegistered = Gallery::registerPageGroup("views", messageQuestionaryPages);

} // namespace
