#ifndef ORVZUQUESTIONARYWIDGET_H
#define ORVZUQUESTIONARYWIDGET_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvImageDecorator;
class QLabel;

// The questionnaire form: a cover picture at the top left (its placeholder
// styled from the widget's properties), a caption beside it, the answer
// area below the caption showing one of the numbered pages, and a row of
// buttons at the bottom. Down from the page goes to the buttons, Up back.
class OrvZuQuestionaryWidget : public QWidget
{
    Q_OBJECT
    // The gap between the cover and the text column, and above and below
    // the answer area.
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
public:
    enum Focus {
        PageFocus = 0,
        ButtonsFocus = 1
    };
    Q_ENUM(Focus)

    explicit OrvZuQuestionaryWidget(QWidget *parent = nullptr);
    ~OrvZuQuestionaryWidget() override;

    // Reparented into the answer area and hidden until it is the current view.
    void setView(int number, QWidget *page);
    QWidget *view(int number) const;
    void setCurrentView(int number);
    int currentView() const;
    QWidget *currentPage() const;

    void setImageUrl(const QString &url);
    QString imageUrl() const;
    void setCaptionText(const QString &text);
    QString captionText() const;
    int spacing() const;
    void setSpacing(int spacing);

    void setActiveButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons, int currentId);
    OrvButtonBox *buttonBox() const;
    void updateFocus(Focus focus);
    Focus focusTarget() const;

    // In widget coordinates.
    QRect answerRect() const;
    QRect coverRect() const;
    const OrvImageDecorator *coverPlaceholder() const;

Q_SIGNALS:
    void answerActivated();
    void buttonPressed(int id);
    void geometryUpdated(const QRect &answerRect);

public Q_SLOTS:
    // The cover arrived from the image storage.
    void updateImageRect();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    bool holdsFocusNow() const;
    void moveFocus(bool take);

    QMap<int, QPointer<QWidget>> m_pages;
    int m_current = -1;
    int m_spacing = 24;
    Focus m_focus = PageFocus;
    QLabel *m_caption;
    OrvButtonBox *m_buttons;
    std::unique_ptr<OrvImageDecorator> m_placeholder;
    QString m_imageUrl;
    QRect m_coverRect;
    QRect m_answerRect;
};

#endif // ORVZUQUESTIONARYWIDGET_H
