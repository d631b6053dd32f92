#ifndef ORVQUESTIONNAIREFORM_H
#define ORVQUESTIONNAIREFORM_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvDataStorageItem;

// What the questionnaire engine asks of one questionnaire form, which the
// profiles subsystem implements.
class OrvQuestionnaireForm : public QObject
{
    Q_OBJECT
public:
    struct Option
    {
        int id = 0;
        QString text;
        bool active = false;
    };

    using QObject::QObject;

    // Loads the form of that id and fills the record; false on failure.
    virtual bool load(int formId, OrvDataStorageItem *record) = 0;
    virtual int formId() const = 0;
    virtual QString formName() const = 0;
    virtual int questionId() const = 0;
    virtual QString questionText() const = 0;
    virtual QString answerAsText() const = 0;
    virtual QList<Option> questionOptions() const = 0;
    virtual void setActiveOption(int optionId, bool active) = 0;

Q_SIGNALS:
    void questionChanged();
};

#endif // ORVQUESTIONNAIREFORM_H
