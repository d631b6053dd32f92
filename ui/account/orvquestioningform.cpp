#include "account/orvquestioningform.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

#include <QtCore/QMap>

#include <algorithm>

namespace {
const char FormRequest[] = "simplecache:Form/get_form?id=%1";
const char AnswerRequest[] = "Form/answer?serviceAccountNumber=%1&mac-address=%2&formId=%3&questionId=%4&optionId=%5&text=%6";
const int LoadTimeoutMs = 50000;

struct Question
{
    int id = 0;
    int orderNumber = 0;
    int type = 0;
    bool canBeSkipped = false;
    QString text;
    QString image;
    QList<OrvQuestioningForm::QuestionOption> options;
    QSet<OrvId> registered;
    QSet<OrvId> selected;
    QString answerText;
    // Option id to the order number of the page that follows it.
    QMap<OrvId, int> jumps;
    int nextOrder = -1;
    int nextId = 0;
    int previousId = 0;
};

int typeFromText(const QString &text)
{
    static const char *const names[] = {"startpage", "checkbox", "radio", "free", "finishpage"};
    const QString lower = text.toLower();
    for (int i = 0; i < 5; ++i) {
        if (lower == QLatin1String(names[i]))
            return i + 1;
    }
    return 0;
}

bool intOf(const OrvDataStorageItem &item, const char *name, int *value)
{
    bool ok = false;
    *value = item.valueAsString(name).trimmed().toInt(&ok);
    return ok;
}

// The cursor over the pages: every move sets the current and the last index.
class Iterator
{
public:
    explicit Iterator(QList<Question> &pages) : pages(pages) { }

    bool isValid() const { return index >= 0 && index < pages.size(); }
    Question *operator->() { return &pages[index]; }
    const Question *operator->() const { return &pages.at(index); }

    int indexOfId(int id) const
    {
        for (int i = 0; i < pages.size(); ++i) {
            if (pages.at(i).id == id)
                return i;
        }
        return -1;
    }
    bool isPageTypeOf(const OrvId &id, OrvQuestioningForm::QuestionType type) const
    {
        const int i = id.value() == 0 ? -1 : indexOfId(int(id.value()));
        return i >= 0 && pages.at(i).type == type;
    }
    bool isNextFinishPage() const { return isValid() && isPageTypeOf(OrvId((*this)->nextId), OrvQuestioningForm::FinishPage); }
    bool isPreviousStartPage() const
    {
        return isValid() && isPageTypeOf(OrvId((*this)->previousId), OrvQuestioningForm::StartPage);
    }

    void setQuestionNextId(Question &page) const
    {
        int order = page.nextOrder < 0 ? -1 : page.nextOrder;
        if (page.type == OrvQuestioningForm::Radio) {
            for (const OrvId &option : std::as_const(page.selected)) {
                if (page.jumps.contains(option)) {
                    order = page.jumps.value(option);
                    break;
                }
            }
        }
        page.nextId = 0;
        if (order < 0)
            return;
        for (const Question &candidate : pages) {
            if (candidate.orderNumber == order) {
                page.nextId = candidate.id;
                return;
            }
        }
    }
    void updateLastQuestion()
    {
        if (isValid() && lastIndex < pages.size())
            setQuestionNextId(pages[lastIndex]);
    }
    void updateNextQuestion(int i)
    {
        if (i >= 0 && i < pages.size())
            setQuestionNextId(pages[i]);
    }
    bool changeIndex(bool forward)
    {
        if (!isValid())
            return false;
        const int targetId = forward ? (*this)->nextId : (*this)->previousId;
        if (targetId == 0)
            return false;
        const int target = indexOfId(targetId);
        if (target < 0)
            return false;
        if (forward && target != index) {
            pages[target].previousId = (*this)->id;
            updateNextQuestion(target);
        }
        index = target;
        lastIndex = target;
        return true;
    }

    QList<Question> &pages;
    int index = 0;
    int lastIndex = 0;
};
} // namespace

class OrvQuestioningFormPrivate
{
public:
    OrvQuestioningFormPrivate() : cursor(pages) { }

    Question fromRecord(const OrvDataStorageItem &record) const;
    void link(Question *start, Question *finish);
    bool registerAnswer(int type, const QSet<OrvId> &options, const QString &text);

    OrvId formId;
    QString formName;
    bool competition = false;
    int rightCount = 0;
    QList<Question> pages;
    Iterator cursor;
};

Question OrvQuestioningFormPrivate::fromRecord(const OrvDataStorageItem &record) const
{
    Question page;
    page.id = int(OrvId(record.valueAsString("id")).value());
    page.orderNumber = record.valueAsString("orderNumber").trimmed().toInt();
    page.text = record.valueAsString("text");
    page.canBeSkipped = !record.valueAsBool("required");
    page.image = record.valueAsString("logo");
    if (!intOf(record, "next", &page.nextOrder))
        page.nextOrder = -1;
    page.type = typeFromText(record.valueAsString("type"));
    for (const OrvDataStorageItem &entry : record.valueAsItemsList("options")) {
        const OrvDataStorageItem option = entry.valueAsItem("option");
        OrvQuestioningForm::QuestionOption value;
        value.id = int(OrvId(option.valueAsString("id")).value());
        value.text = option.valueAsString("text");
        value.sortOrder = option.valueAsString("sortOrder").trimmed().toInt();
        value.right = option.valueAsBool("isRight");
        const QString next = option.valueAsString("next");
        if (!next.isEmpty())
            page.jumps.insert(OrvId(value.id), next.trimmed().toInt());
        page.options << value;
    }
    std::stable_sort(page.options.begin(), page.options.end(),
                     [](const OrvQuestioningForm::QuestionOption &a, const OrvQuestioningForm::QuestionOption &b) {
                         return a.sortOrder < b.sortOrder;
                     });
    return page;
}

void OrvQuestioningFormPrivate::link(Question *start, Question *finish)
{
    if (start)
        pages.prepend(*start);
    if (finish) {
        finish->orderNumber = pages.last().orderNumber + 1;
        for (Question &page : pages) {
            if (page.nextOrder == -1)
                page.nextOrder = finish->orderNumber;
        }
        pages.append(*finish);
    }
}

bool OrvQuestioningFormPrivate::registerAnswer(int type, const QSet<OrvId> &options, const QString &text)
{
    if (!cursor.isValid() || cursor->type != type)
        return false;
    if (type != OrvQuestioningForm::FreeText && options == cursor->registered)
        return true;
    OrvSDP *client = OrvSDP::instance();
    QStringList ids;
    for (const OrvId &id : options)
        ids << id.toString();
    const bool ok = client->execCommandBlockInput(OrvSDPAPI::fillRequest(
        QString::fromLatin1(AnswerRequest), {client->account().serviceAccountNumber, OrvSDPAPI::myDeviceUID(), formId.toString(),
                                             QString::number(cursor->id), ids.join(','), text}));
    if (ok) {
        if (type == OrvQuestioningForm::FreeText)
            cursor->answerText = text;
        else
            cursor->registered = options;
    }
    return ok;
}

OrvQuestioningForm::OrvQuestioningForm() : d(new OrvQuestioningFormPrivate)
{ }

OrvQuestioningForm::~OrvQuestioningForm() = default;

bool OrvQuestioningForm::load(int formId, OrvDataStorageItem *record)
{
    return load(OrvId(qint64(formId)), record);
}

bool OrvQuestioningForm::load(const OrvId &formId, OrvDataStorageItem *record)
{
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.loadFromReply(
        OrvSDP::instance()->execService(OrvSDPAPI::fillRequest(QString::fromLatin1(FormRequest), {formId.toString()})));
    loader.wait(LoadTimeoutMs);
    if (loader.isLoading() || loader.sdpAnswerCode() != 0 || storage.isEmpty())
        return false;
    const OrvDataStorageItem form = storage.findFirst();
    if (record)
        *record = form;
    return fill(form);
}

bool OrvQuestioningForm::fill(const OrvDataStorageItem &form)
{
    d->formId = OrvId(form.valueAsString("id"));
    d->formName = form.valueAsString("name");
    d->competition = form.valueAsBool("isCompetition");
    d->rightCount = form.valueAsString("rightCnt").trimmed().toInt();

    d->pages.clear();
    std::unique_ptr<Question> start;
    std::unique_ptr<Question> finish;
    for (const OrvDataStorageItem &entry : form.valueAsItemsList("questions")) {
        Question page = d->fromRecord(entry.valueAsItem("question"));
        if (page.type == StartPage)
            start.reset(new Question(page));
        else if (page.type == FinishPage)
            finish.reset(new Question(page));
        else if (page.type != 0)
            d->pages << page;
    }
    if (d->pages.isEmpty())
        return false;
    std::stable_sort(d->pages.begin(), d->pages.end(),
                     [](const Question &a, const Question &b) { return a.orderNumber < b.orderNumber; });
    d->link(start.get(), finish.get());
    return true;
}

int OrvQuestioningForm::formId() const
{
    return int(d->formId.value());
}

QString OrvQuestioningForm::formName() const
{
    return d->formName;
}

int OrvQuestioningForm::needAnswersCount() const
{
    return d->rightCount;
}

bool OrvQuestioningForm::isCompetition() const
{
    return d->competition;
}

int OrvQuestioningForm::questionId() const
{
    return d->cursor.isValid() ? d->cursor->id : 0;
}

OrvQuestioningForm::QuestionType OrvQuestioningForm::questionType() const
{
    return d->cursor.isValid() ? QuestionType(d->cursor->type) : CheckBox;
}

bool OrvQuestioningForm::canQuestionBeSkiped() const
{
    return d->cursor.isValid() && d->cursor->canBeSkipped;
}

QString OrvQuestioningForm::questionText() const
{
    return d->cursor.isValid() ? d->cursor->text : QString();
}

QString OrvQuestioningForm::captionText() const
{
    if (!d->cursor.isValid())
        return QString();
    return isStartPage() || isFinishPage() ? d->formName : d->cursor->text;
}

QString OrvQuestioningForm::imageUrl() const
{
    return d->cursor.isValid() ? d->cursor->image : QString();
}

QList<OrvQuestionnaireForm::Option> OrvQuestioningForm::questionOptions() const
{
    QList<Option> result;
    for (const QuestionOption &option : questionOptionDetails())
        result << Option{option.id, option.text, option.selected};
    return result;
}

QList<OrvQuestioningForm::QuestionOption> OrvQuestioningForm::questionOptionDetails() const
{
    return d->cursor.isValid() ? d->cursor->options : QList<QuestionOption>();
}

QString OrvQuestioningForm::questionOptionText(const OrvId &optionId) const
{
    for (const QuestionOption &option : questionOptionDetails()) {
        if (option.id == optionId.value())
            return option.text;
    }
    return QString();
}

QString OrvQuestioningForm::answerAsText() const
{
    return d->cursor.isValid() ? d->cursor->answerText : QString();
}

QSet<OrvId> OrvQuestioningForm::activeOptions() const
{
    return d->cursor.isValid() ? d->cursor->selected : QSet<OrvId>();
}

QSet<OrvId> OrvQuestioningForm::checkedOptions() const
{
    return d->cursor.isValid() ? d->cursor->registered : QSet<OrvId>();
}

bool OrvQuestioningForm::isActiveId(const OrvId &optionId) const
{
    return activeOptions().contains(optionId);
}

bool OrvQuestioningForm::isStartPage() const
{
    return d->cursor.isValid() && d->cursor->type == StartPage;
}

bool OrvQuestioningForm::isFinishPage() const
{
    return d->cursor.isValid() && d->cursor->type == FinishPage;
}

bool OrvQuestioningForm::next()
{
    return d->cursor.changeIndex(true);
}

bool OrvQuestioningForm::previous()
{
    return d->cursor.changeIndex(false);
}

bool OrvQuestioningForm::hasNextPage() const
{
    return d->cursor.isValid() && d->cursor->nextId != 0;
}

bool OrvQuestioningForm::hasPreviousPage() const
{
    return d->cursor.isValid() && d->cursor->previousId != 0;
}

bool OrvQuestioningForm::hasNextQuestion() const
{
    return hasNextPage() && !d->cursor.isNextFinishPage();
}

bool OrvQuestioningForm::hasPreviousQuestion() const
{
    return hasPreviousPage() && !d->cursor.isPreviousStartPage();
}

bool OrvQuestioningForm::hasNextFinishPage() const
{
    return d->cursor.isNextFinishPage();
}

void OrvQuestioningForm::setFirstQuestion()
{
    // Previous links can loop when an option jumped back: each page once.
    QSet<int> seen;
    if (d->cursor.isValid())
        seen.insert(d->cursor->id);
    while (hasPreviousQuestion()) {
        if (!previous() || seen.contains(d->cursor->id))
            break;
        seen.insert(d->cursor->id);
    }
    Q_EMIT questionChanged();
}

void OrvQuestioningForm::setLastQuestion()
{
    d->cursor.updateLastQuestion();
    Q_EMIT questionChanged();
}

bool OrvQuestioningForm::setActiveOption(const OrvId &optionId, bool active)
{
    if (!d->cursor.isValid())
        return false;
    Question &page = d->pages[d->cursor.index];
    const auto found = std::find_if(page.options.begin(), page.options.end(),
                                    [&optionId](const QuestionOption &option) { return option.id == optionId.value(); });
    if (found == page.options.end())
        return false;
    if (page.type == Radio) {
        page.selected.clear();
        for (QuestionOption &option : page.options)
            option.selected = false;
    } else {
        page.selected.remove(optionId);
    }
    found->selected = active;
    if (active)
        page.selected.insert(optionId);
    d->cursor.setQuestionNextId(page);
    return true;
}

void OrvQuestioningForm::setActiveOption(int optionId, bool active)
{
    setActiveOption(OrvId(qint64(optionId)), active);
}

bool OrvQuestioningForm::registerAnswer(const OrvId &optionId)
{
    return d->registerAnswer(Radio, {optionId}, QString());
}

bool OrvQuestioningForm::registerAnswer(const QSet<OrvId> &optionIds)
{
    return d->registerAnswer(CheckBox, optionIds, QString());
}

bool OrvQuestioningForm::registerAnswer(const QString &text)
{
    if (!d->cursor.isValid() || d->cursor->options.isEmpty())
        return false;
    return d->registerAnswer(FreeText, {OrvId(qint64(d->cursor->options.first().id))}, text);
}

int OrvQuestioningForm::rightAnswersCount() const
{
    int count = 0;
    for (const Question &page : d->pages) {
        for (const QuestionOption &option : page.options)
            count += option.selected && option.right ? 1 : 0;
    }
    return count;
}

bool OrvQuestioningForm::wonPrize() const
{
    return rightAnswersCount() >= needAnswersCount();
}

#include "moc_orvquestioningform.cpp"
