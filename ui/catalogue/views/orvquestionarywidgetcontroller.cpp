#include "catalogue/views/orvquestionarywidgetcontroller.h"

#include "account/orvquestioningform.h"
#include "app/core/applicationcontext.h"
#include "catalogue/messagelayouts.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvquestionarylistmodel.h"
#include "platform/typed/orvquestioningengine.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvscrollbarwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzuquestionarywidget.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QKeyEvent>

namespace {

const char QuestionaryControllerTag[] = "QuestionaryWidgetController:";

// The free-text field is a band this many pixels high (less one) in the
// middle of the answer area.
const int FreeTextBandHeight = 39;

const int QuestionaryOptionIdRole = 36;
const int QuestionaryOptionActiveRole = 39;
const int QuestionaryFormIdRole = 32;

using QuestionaryButton = OrvZuStandardButtons::StandardButton;

QString questionaryFormIdText(const OrvQuestioningForm *form)
{
    return QString::number(form->formId());
}

} // namespace

class OrvQuestionaryWidgetControllerPrivate
{
public:
    explicit OrvQuestionaryWidgetControllerPrivate(OrvQuestionaryWidgetController *q) : q(q) { }

    void makePages(QWidget *parent);
    OrvScrollBarWidget *makeAnswerList(OrvItemRender::InitFunction init, QPointer<OrvListView> *list);

    int questionType() const { return form ? int(form->questionType()) : 0; }
    void buildPage();
    QString finishText() const;
    void rebuildButtons();
    QSet<OrvId> activeOptions() const;
    bool hasAnswer() const;
    bool recordAnswer();
    bool goNext();
    bool goPrevious();
    void moveOn();
    void finish();

    OrvQuestioningEngine *engine() const
    {
        Zu::ApplicationContext *context = appContext();
        return context ? context->questioningEngine() : OrvQuestioningEngine::instance();
    }
    OrvNotificationEngine *notificationEngine() const
    {
        Zu::ApplicationContext *context = appContext();
        return context ? context->notificationEngine() : OrvNotificationEngine::instance();
    }

    OrvQuestionaryWidgetController *q;
    OrvZuQuestionaryWidget *widget = nullptr;
    QPointer<OrvQuestioningForm> form;
    // Over the program's questioning engine.
    OrvQuestionaryListModel optionsModel;
    int state = OrvQuestionaryWidgetController::HelpState;
    OrvRectDecorator selectionFrame;
    bool committed = false;
    bool textEmpty = true;

    OrvTextBrowser *helpPage = nullptr;
    OrvScrollBarWidget *singleChoicePage = nullptr;
    QPointer<OrvListView> singleChoiceList;
    OrvScrollBarWidget *multipleChoicePage = nullptr;
    QPointer<OrvListView> multipleChoiceList;
    OrvLineEdit *freeTextPage = nullptr;
    OrvTextBrowser *startPage = nullptr;
    OrvTextBrowser *finishPage = nullptr;
};

OrvScrollBarWidget *OrvQuestionaryWidgetControllerPrivate::makeAnswerList(OrvItemRender::InitFunction init,
                                                                          QPointer<OrvListView> *list)
{
    OrvScrollBarWidget *frame = createScrollBarWidget(widget);
    OrvListView *view = createNotUniformListView(frame);
    view->setObjectName(QStringLiteral("QuestionaryListView"));
    view->setItemRender(Renders::createRender(view, init, QStringLiteral("QuestionRender")));
    view->setSelectionFrame(&selectionFrame);
    view->setModel(&optionsModel);
    frame->setItemView(view);
    frame->setFocusProxy(view);
    // The frames are the pages: OK on a row reaches the form widget as an
    // answer.
    QObject::connect(view, &OrvAbstractItemView::activated, widget, &OrvZuQuestionaryWidget::answerActivated);
    *list = view;
    return frame;
}

void OrvQuestionaryWidgetControllerPrivate::makePages(QWidget *parent)
{
    widget = createQuestionaryWidget(parent);
    widget->installEventFilter(q);

    initQuestionSelectionFrame(&selectionFrame);
    optionsModel.setMode(OrvQuestionaryListModel::QuestionMode);

    helpPage = new OrvTextBrowser(widget);
    singleChoicePage = makeAnswerList(initRadiobuttonQuestionRender, &singleChoiceList);
    multipleChoicePage = makeAnswerList(initCheckboxQuestionRender, &multipleChoiceList);
    freeTextPage = new OrvLineEdit(widget);
    freeTextPage->setAttribute(Qt::WA_InputMethodEnabled);
    freeTextPage->setMinimumHeight(FreeTextBandHeight + 1);
    startPage = new OrvTextBrowser(widget);
    finishPage = new OrvTextBrowser(widget);
    for (QWidget *browser : QList<QWidget *>{helpPage, startPage, finishPage})
        browser->hide();
    const QList<QWidget *> pages{helpPage, singleChoicePage, multipleChoicePage, freeTextPage, startPage, finishPage};
    for (int number = 0; number < pages.size(); ++number)
        widget->setView(number, pages.at(number));
    widget->hide();
}

QString OrvQuestionaryWidgetControllerPrivate::finishText() const
{
    if (!form->isCompetition())
        return OrvQuestionaryWidgetController::tr("QUESTIONARY_THANKS");
    // One multi-argument arg(): a "%1" in the operator's text stays text.
    if (form->wonPrize())
        return OrvQuestionaryWidgetController::tr("QUESTIONARY_WIN_ANSWERS_%1_%2")
            .arg(QString::number(form->rightAnswersCount()), form->questionText());
    return OrvQuestionaryWidgetController::tr("QUESTIONARY_LOSE_ANSWERS_%1_NEED_%2")
        .arg(QString::number(form->rightAnswersCount()), QString::number(form->needAnswersCount()));
}

void OrvQuestionaryWidgetControllerPrivate::buildPage()
{
    for (int number = OrvQuestionaryWidgetController::HelpPage; number <= OrvQuestionaryWidgetController::FinishPage; ++number) {
        if (QWidget *page = widget->view(number))
            page->hide();
    }
    int page = -1;
    if (state == OrvQuestionaryWidgetController::HelpState) {
        helpPage->setText(OrvQuestionaryWidgetController::tr("QUESTIONARY_INFO").replace(QLatin1Char('\n'), QChar(0x2028)));
        page = OrvQuestionaryWidgetController::HelpPage;
    } else if (state == OrvQuestionaryWidgetController::FormState && form) {
        widget->setCaptionText(form->captionText());
        switch (questionType()) {
        case OrvQuestioningForm::StartPage:
            startPage->setText(form->questionText());
            page = OrvQuestionaryWidgetController::StartPage;
            break;
        case OrvQuestioningForm::CheckBox: page = OrvQuestionaryWidgetController::MultipleChoicePage; break;
        case OrvQuestioningForm::Radio: page = OrvQuestionaryWidgetController::SingleChoicePage; break;
        case OrvQuestioningForm::FreeText:
            freeTextPage->setText(form->answerAsText());
            textEmpty = freeTextPage->text().isEmpty();
            page = OrvQuestionaryWidgetController::FreeTextPage;
            break;
        case OrvQuestioningForm::FinishPage:
            finishPage->setText(finishText());
            page = OrvQuestionaryWidgetController::FinishPage;
            break;
        default: break;
        }
    }
    if (page >= 0) {
        widget->setCurrentView(page);
        widget->setImageUrl(form ? form->imageUrl() : QString());
        const bool onButtons = page == OrvQuestionaryWidgetController::HelpPage
                               || page == OrvQuestionaryWidgetController::StartPage
                               || page == OrvQuestionaryWidgetController::FinishPage;
        widget->updateFocus(onButtons ? OrvZuQuestionaryWidget::ButtonsFocus : OrvZuQuestionaryWidget::PageFocus);
    }
    rebuildButtons();
    widget->update();
}

QSet<OrvId> OrvQuestionaryWidgetControllerPrivate::activeOptions() const
{
    QSet<OrvId> active;
    if (!form)
        return active;
    for (int row = 0; row < optionsModel.rowCount(); ++row) {
        const OrvId id(qint64(optionsModel.index(row, 0).data(QuestionaryOptionIdRole).toInt()));
        if (form->isActiveId(id))
            active.insert(id);
    }
    return active;
}

bool OrvQuestionaryWidgetControllerPrivate::hasAnswer() const
{
    switch (questionType()) {
    case OrvQuestioningForm::CheckBox:
    case OrvQuestioningForm::Radio: return !activeOptions().isEmpty();
    case OrvQuestioningForm::FreeText: return !freeTextPage->text().isEmpty();
    default: return false;
    }
}

void OrvQuestionaryWidgetControllerPrivate::rebuildButtons()
{
    QList<QuestionaryButton> buttons;
    int selected = OrvZuStandardButtons::QUESTIONARY_HELP;
    const int type = questionType();
    if (state == OrvQuestionaryWidgetController::HelpState) {
        buttons << OrvZuStandardButtons::QUESTIONARY_RETURN;
        selected = OrvZuStandardButtons::QUESTIONARY_RETURN;
    } else if (state != OrvQuestionaryWidgetController::FormState || !form) {
        // No buttons.
    } else if (type == OrvQuestioningForm::StartPage) {
        buttons << OrvZuStandardButtons::QUESTIONARY_HELP << OrvZuStandardButtons::QUESTIONARY_BEGIN
                << OrvZuStandardButtons::QUESTIONARY_CLOSE;
        selected = OrvZuStandardButtons::QUESTIONARY_BEGIN;
    } else if (type == OrvQuestioningForm::FinishPage) {
        buttons << OrvZuStandardButtons::QUESTIONARY_HELP << OrvZuStandardButtons::QUESTIONARY_OK;
        selected = OrvZuStandardButtons::QUESTIONARY_OK;
    } else if (type == OrvQuestioningForm::CheckBox || type == OrvQuestioningForm::Radio
               || type == OrvQuestioningForm::FreeText) {
        buttons << OrvZuStandardButtons::QUESTIONARY_HELP;
        if (form->hasPreviousQuestion())
            buttons << OrvZuStandardButtons::QUESTIONARY_PREVIOUS;
        if (form->hasNextQuestion()) {
            buttons << OrvZuStandardButtons::QUESTIONARY_NEXT;
            if (form->canQuestionBeSkiped())
                buttons << OrvZuStandardButtons::QUESTIONARY_POSTPONE;
            selected = OrvZuStandardButtons::QUESTIONARY_NEXT;
        } else if (form->canQuestionBeSkiped() || hasAnswer()) {
            buttons << OrvZuStandardButtons::QUESTIONARY_FINISH;
        }
        buttons << OrvZuStandardButtons::QUESTIONARY_CLOSE;
    } else {
        // A page of a kind the controller cannot show: the form can only be
        // left.
        buttons << OrvZuStandardButtons::QUESTIONARY_CLOSE;
        selected = OrvZuStandardButtons::QUESTIONARY_CLOSE;
    }
    widget->setActiveButtons(buttons, selected);
    // The widget gives the whole answer area to the page it shows at each
    // layout; the free-text field takes its band again.
    q->updateGeometryFrames(widget->answerRect());
}

bool OrvQuestionaryWidgetControllerPrivate::recordAnswer()
{
    if (!form)
        return false;
    switch (questionType()) {
    case OrvQuestioningForm::Radio: {
        // The first marked option in the list's order.
        for (int row = 0; row < optionsModel.rowCount(); ++row) {
            const OrvId id(qint64(optionsModel.index(row, 0).data(QuestionaryOptionIdRole).toInt()));
            if (form->isActiveId(id))
                return form->registerAnswer(id);
        }
        return false;
    }
    case OrvQuestioningForm::CheckBox: {
        const QSet<OrvId> active = activeOptions();
        return !active.isEmpty() && form->registerAnswer(active);
    }
    case OrvQuestioningForm::FreeText: {
        const QString text = freeTextPage->text();
        return !freeTextPage->isHidden() && !text.isEmpty() && form->registerAnswer(text);
    }
    default: return false;
    }
}

bool OrvQuestionaryWidgetControllerPrivate::goNext()
{
    if (!form || !form->hasNextPage() || !form->next())
        return false;
    optionsModel.updateData(true);
    buildPage();
    return true;
}

bool OrvQuestionaryWidgetControllerPrivate::goPrevious()
{
    if (!form || !form->hasPreviousPage() || !form->previous())
        return false;
    optionsModel.updateData(true);
    buildPage();
    return true;
}

void OrvQuestionaryWidgetControllerPrivate::moveOn()
{
    if (!form)
        return;
    if (!recordAnswer() && !form->canQuestionBeSkiped()) {
        addHighestNotification(OrvQuestionaryWidgetController::tr("NOTIFICATION_HEADER"),
                               OrvQuestionaryWidgetController::tr("MOVE_TO_NEXT_QUESTION_LOCKED"));
        return;
    }
    goNext();
}

void OrvQuestionaryWidgetControllerPrivate::finish()
{
    if (!form)
        return;
    recordAnswer();
    OrvQuestioningEngine *questions = engine();
    if (!questions || !questions->commitForm(OrvId(qint64(form->formId())))) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << QuestionaryControllerTag << "form" << form->formId() << "not committed";
        if (questions)
            questions->addToNotifications(OrvQuestionaryWidgetController::tr("REQUEST_FOR_REGISTRATION_QUESTIONARY"));
        return;
    }
    committed = true;
    questions->addToNotifications(OrvQuestionaryWidgetController::tr("ANSWER_ACCEPTED_THANKS"));
    if (goNext())
        return;
    q->closeAndRemove();
    Q_EMIT q->buttonClicked(OrvZuStandardButtons::QUESTIONARY_FINISH);
}

OrvQuestionaryWidgetController::OrvQuestionaryWidgetController(QWidget *parent)
    : OrvWidgetController(parent)
    , d(new OrvQuestionaryWidgetControllerPrivate(this))
{
    d->makePages(parent);
    setView(d->widget, QStringLiteral("question"));
    connect(d->widget, &OrvZuQuestionaryWidget::buttonPressed, this, &OrvQuestionaryWidgetController::buttonPressed);
    connect(d->widget, &OrvZuQuestionaryWidget::answerActivated, this, &OrvQuestionaryWidgetController::answerActivated);
    connect(d->widget, &OrvZuQuestionaryWidget::geometryUpdated, this, &OrvQuestionaryWidgetController::updateGeometryFrames);
    connect(d->freeTextPage, &OrvLineEdit::returnPressed, this, &OrvQuestionaryWidgetController::onLineEditPressed);
    connect(d->freeTextPage, &OrvLineEdit::textChanged, this, &OrvQuestionaryWidgetController::onTextChanged);
    connect(&d->optionsModel, &QAbstractItemModel::dataChanged, this, &OrvQuestionaryWidgetController::onModelReset);
}

OrvQuestionaryWidgetController::~OrvQuestionaryWidgetController()
{
    // The widget (and its list views over the options model and the
    // selection frame) goes with the parent, after this controller.
    for (OrvListView *list : {d->singleChoiceList.data(), d->multipleChoiceList.data()}) {
        if (!list)
            continue;
        list->setSelectionFrame(nullptr);
        list->setModel(nullptr);
    }
}

bool OrvQuestionaryWidgetController::setFormIndex(const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    OrvQuestioningEngine *questions = d->engine();
    const OrvId formId(qint64(index.data(QuestionaryFormIdRole).toInt()));
    OrvDataStorageItem record;
    auto *form = qobject_cast<OrvQuestioningForm *>(questions ? questions->form(formId, &record) : nullptr);
    if (!form) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << QuestionaryControllerTag << "no form with id" << formId.toInt();
        return false;
    }
    d->form = form;
    d->committed = false;
    form->setLastQuestion();
    d->optionsModel.updateData(true);
    d->widget->show();
    setState(FormState);
    if (OrvNotificationEngine *notifications = d->notificationEngine())
        notifications->remove(QStringLiteral("FORM_") + questionaryFormIdText(form));
    return true;
}

void OrvQuestionaryWidgetController::setState(int state)
{
    d->state = state;
    d->buildPage();
}

int OrvQuestionaryWidgetController::state() const
{
    return d->state;
}

OrvQuestioningForm *OrvQuestionaryWidgetController::form() const
{
    return d->form.data();
}

OrvZuQuestionaryWidget *OrvQuestionaryWidgetController::questionaryWidget() const
{
    return d->widget;
}

void OrvQuestionaryWidgetController::close()
{
    d->form = nullptr;
    d->widget->hide();
}

void OrvQuestionaryWidgetController::closeAndRemove()
{
    if (d->form) {
        const OrvId formId(qint64(d->form->formId()));
        // The engine deletes the form.
        d->form = nullptr;
        if (OrvQuestioningEngine *questions = d->engine())
            questions->removeForm(formId);
    }
    close();
}

bool OrvQuestionaryWidgetController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The finish page is left only with QUESTIONARY_OK.
        if (d->form && d->questionType() == OrvQuestioningForm::FinishPage && (key == Qt::Key_Home || key == Orv::Key_Back))
            return true;
        if (d->state == HelpState && watched == d->widget && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            if (key == Qt::Key_Up)
                d->helpPage->pageUp();
            else
                d->helpPage->pageDown();
            return true;
        }
    }
    return OrvWidgetController::eventFilter(watched, event);
}

void OrvQuestionaryWidgetController::buttonPressed(int id)
{
    switch (id) {
    case OrvZuStandardButtons::QUESTIONARY_HELP: setState(HelpState); break;
    case OrvZuStandardButtons::QUESTIONARY_RETURN: setState(FormState); break;
    case OrvZuStandardButtons::QUESTIONARY_BEGIN:
    case OrvZuStandardButtons::QUESTIONARY_NEXT: d->moveOn(); break;
    case OrvZuStandardButtons::QUESTIONARY_POSTPONE: d->goNext(); break;
    case OrvZuStandardButtons::QUESTIONARY_PREVIOUS: d->goPrevious(); break;
    case OrvZuStandardButtons::QUESTIONARY_CLOSE:
        d->recordAnswer();
        Q_EMIT buttonClicked(id);
        close();
        break;
    case OrvZuStandardButtons::QUESTIONARY_OK:
        closeAndRemove();
        Q_EMIT buttonClicked(id);
        break;
    case OrvZuStandardButtons::QUESTIONARY_FINISH: d->finish(); break;
    default: break;
    }
}

void OrvQuestionaryWidgetController::answerActivated()
{
    if (!d->form)
        return;
    QModelIndex current;
    switch (d->questionType()) {
    case OrvQuestioningForm::CheckBox: current = d->multipleChoiceList->currentIndex(); break;
    case OrvQuestioningForm::Radio: current = d->singleChoiceList->currentIndex(); break;
    default: return;
    }
    if (!current.isValid())
        return;
    const OrvId optionId(qint64(current.data(QuestionaryOptionIdRole).toInt()));
    d->optionsModel.setData(current, !d->form->isActiveId(optionId), QuestionaryOptionActiveRole);
}

void OrvQuestionaryWidgetController::updateGeometryFrames(const QRect &rect)
{
    const QList<QWidget *> areaPages{d->helpPage, d->singleChoicePage, d->multipleChoicePage, d->startPage, d->finishPage};
    for (QWidget *page : areaPages)
        page->setGeometry(rect);
    // The answer field in the middle of the room, as high as its style's
    // font needs, as the form lays it out too.
    const int band = qMin(rect.height(), qMax(d->freeTextPage->sizeHint().height(), d->freeTextPage->minimumHeight()));
    d->freeTextPage->setGeometry(QRect(rect.left(), rect.top() + (rect.height() - band) / 2, rect.width(), band));
}

void OrvQuestionaryWidgetController::onLineEditPressed()
{
    openSoftwareInputPanel();
}

void OrvQuestionaryWidgetController::onTextChanged(const QString &text)
{
    if (text.isEmpty() == d->textEmpty)
        return;
    d->textEmpty = text.isEmpty();
    d->rebuildButtons();
}

void OrvQuestionaryWidgetController::onModelReset()
{
    if (d->widget->isVisible() && !d->committed)
        d->rebuildButtons();
}

#include "moc_orvquestionarywidgetcontroller.cpp"
