#ifndef ZU_FRONTBANKCARDWIDGET_H
#define ZU_FRONTBANKCARDWIDGET_H

#include <QtWidgets/QWidget>

class OrvLineEdit;
class QLabel;

namespace Zu {

// The front of a bank card drawn as a card: the number field with its
// caption, and the expiry as a month and a year field of two characters
// each under their caption. The number field is the focus proxy; a
// validator installed on it (Zu::CardNumberValidator) formats the number.
// The fields are emptied when the widget is hidden (its window closed) or
// destroyed; their texts are never logged.
class FrontBankCardWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CardNumberMaxLength = 19;
    static constexpr int ExpirationFieldLength = 2;

    explicit FrontBankCardWidget(QWidget *parent = nullptr);
    ~FrontBankCardWidget() override;

    OrvLineEdit *cardNumberLineEdit() const;
    OrvLineEdit *expirationMonthLineEdit() const;
    OrvLineEdit *expirationYearLineEdit() const;
    // Captions.
    void setCardNumberText(const QString &text);
    void setExpirationDateText(const QString &text);
    // Empties the three fields.
    void clear();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fitCardNumberField();

    QLabel *m_numberCaption;
    QLabel *m_expirationCaption;
    OrvLineEdit *m_number;
    OrvLineEdit *m_month;
    OrvLineEdit *m_year;
};

} // namespace Zu

#endif // ZU_FRONTBANKCARDWIDGET_H
