#ifndef ORVQUESTIONINGFORM_H
#define ORVQUESTIONINGFORM_H

#include "core/orvid.h"
#include "platform/typed/orvquestionnaireform.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <memory>

class OrvDataStorageItem;
class OrvQuestioningFormPrivate;

// One questionnaire or quiz of the platform: its pages in order, a cursor
// that follows the pages' links (an option of a single-choice page may
// redirect it), the subscriber's selections and the answers sent. Loading
// and answering wait for the platform. Links that loop back are walked
// only once when going to the first page. GUI thread only.
class OrvQuestioningForm : public OrvQuestionnaireForm
{
    Q_OBJECT
public:
    enum QuestionType {
        StartPage = 1,
        CheckBox = 2,
        Radio = 3,
        FreeText = 4,
        FinishPage = 5
    };

    struct QuestionOption
    {
        int id = 0;
        QString text;
        bool selected = false;
        bool right = false;
        int sortOrder = -1;
    };

    OrvQuestioningForm();
    ~OrvQuestioningForm() override;

    bool load(const OrvId &formId, OrvDataStorageItem *record);
    bool load(int formId, OrvDataStorageItem *record) override;
    // Builds the pages from a form record as the platform answers it; false
    // when it has no answerable or plain page.
    bool fill(const OrvDataStorageItem &form);

    int formId() const override;
    QString formName() const override;
    int needAnswersCount() const;
    bool isCompetition() const;

    // The current page; neutral values while no page is current.
    int questionId() const override;
    QuestionType questionType() const;
    bool canQuestionBeSkiped() const;
    QString questionText() const override;
    QString captionText() const;
    QString imageUrl() const;
    QList<Option> questionOptions() const override;
    QList<QuestionOption> questionOptionDetails() const;
    QString questionOptionText(const OrvId &optionId) const;
    QString answerAsText() const override;
    QSet<OrvId> activeOptions() const;
    QSet<OrvId> checkedOptions() const;
    bool isActiveId(const OrvId &optionId) const;
    bool isStartPage() const;
    bool isFinishPage() const;

    bool next();
    bool previous();
    bool hasNextPage() const;
    bool hasPreviousPage() const;
    bool hasNextQuestion() const;
    bool hasPreviousQuestion() const;
    bool hasNextFinishPage() const;
    void setFirstQuestion();
    void setLastQuestion();

    bool setActiveOption(const OrvId &optionId, bool active);
    void setActiveOption(int optionId, bool active) override;
    bool registerAnswer(const OrvId &optionId);
    bool registerAnswer(const QSet<OrvId> &optionIds);
    bool registerAnswer(const QString &text);

    int rightAnswersCount() const;
    bool wonPrize() const;

private:
    std::unique_ptr<OrvQuestioningFormPrivate> d;
};

#endif // ORVQUESTIONINGFORM_H
