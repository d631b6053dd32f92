#ifndef ZU_CARDPAYMENTWINDOW_H
#define ZU_CARDPAYMENTWINDOW_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class OrvButtonBox;
class OrvLineEdit;
class QLabel;

namespace Zu {

// The window of the account top-up screens: a header, an information text,
// one entry field and a row of standard buttons. The mode says what the
// field takes: an amount (0), an SMS code (1) or nothing, the field hidden
// (2). Every mode change empties the field and focuses the mode's widget
// (the field, or the buttons in mode 2). Down or Right leaves the field for
// the buttons, Up goes back. What was typed is never logged and is emptied when
// the window is hidden or closed.
class CardPaymentWindow : public QWidget
{
    Q_OBJECT
public:
    enum Mode {
        AmountInputMode = 0,
        SmsCodeInputMode = 1,
        InformationMode = 2
    };
    Q_ENUM(Mode)

    explicit CardPaymentWindow(QWidget *parent = nullptr);
    ~CardPaymentWindow() override;

    // The field's text.
    QString text() const;
    void setHeaderText(const QString &text);
    QString headerText() const;
    void setInfoText(const QString &text);
    QString infoText() const;
    void setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    void setButtonEnabled(int id, bool enabled);
    void setCurrentButton(int id);
    void setMode(Mode mode);
    Mode mode() const;

    OrvLineEdit *lineEdit() const;
    OrvButtonBox *buttonBox() const;

    static constexpr int MaxInputLength = 16;

Q_SIGNALS:
    void buttonPressed(int id);
    void textEdited(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *modeFocusWidget() const;

    QLabel *m_header;
    QLabel *m_info;
    OrvLineEdit *m_edit;
    OrvButtonBox *m_buttons;
    Mode m_mode = AmountInputMode;
};

} // namespace Zu

// The top-up window, centred over its parent by its "custom_alignment".
Zu::CardPaymentWindow *createCardPaymentWindow(QWidget *parent);

#endif // ZU_CARDPAYMENTWINDOW_H
