#ifndef ORVQUESTIONARYWIDGETCONTROLLER_H
#define ORVQUESTIONARYWIDGETCONTROLLER_H

#include "catalogue/orvwidgetcontroller.h"

#include <QtCore/QModelIndex>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <memory>

class OrvQuestioningForm;
class OrvQuestionaryWidgetControllerPrivate;
class OrvZuQuestionaryWidget;

// Shows one questionnaire form page by page in a questionnaire widget
// (view "question", made on the parent) with its six answer pages: help,
// single choice, multiple choice, free text, start and finish page. It
// records the answers in the form, commits the finished form through the
// program's questioning engine and reports the closing buttons
// (QUESTIONARY_CLOSE, QUESTIONARY_OK, QUESTIONARY_FINISH) through
// buttonClicked(). Without an open form the widget is hidden. GUI thread
// only.
class OrvQuestionaryWidgetController : public OrvWidgetController
{
    Q_OBJECT
public:
    enum State {
        HelpState = 0,
        FormState = 1
    };

    // The form widget's pages by number.
    enum Page {
        HelpPage = 0,
        SingleChoicePage = 1,
        MultipleChoicePage = 2,
        FreeTextPage = 3,
        StartPage = 4,
        FinishPage = 5
    };

    explicit OrvQuestionaryWidgetController(QWidget *parent);
    ~OrvQuestionaryWidgetController() override;

    // Opens the form whose id the row holds (role 32) at its last
    // question; false for an invalid row or an unknown form.
    bool setFormIndex(const QModelIndex &index);
    void setState(int state);
    int state() const;
    // Null while no form is open.
    OrvQuestioningForm *form() const;
    OrvZuQuestionaryWidget *questionaryWidget() const;

    // Forgets the form, which stays in the engine, and hides the widget.
    void close();
    // Removes the form from the engine first.
    void closeAndRemove();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void buttonClicked(int id);

private Q_SLOTS:
    void buttonPressed(int id);
    void answerActivated();
    void updateGeometryFrames(const QRect &rect);
    void onLineEditPressed();
    void onTextChanged(const QString &text);
    void onModelReset();

private:
    friend class OrvQuestionaryWidgetControllerPrivate;
    std::unique_ptr<OrvQuestionaryWidgetControllerPrivate> d;
};

#endif // ORVQUESTIONARYWIDGETCONTROLLER_H
