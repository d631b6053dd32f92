#ifndef ZU_ARBITRARYCARDPAYMENTWINDOW_H
#define ZU_ARBITRARYCARDPAYMENTWINDOW_H

#include <QtWidgets/QWidget>

class OrvButtonBox;
class QLabel;

namespace Zu {

class BackBankCardWidget;
class FrontBankCardWidget;

// The card entry window of a payment by any bank card: a header, the
// card's front (number and expiry) and back (CVC) side by side, and a row
// of buttons. The fields are read as typed and never logged; the card
// widgets empty them when the window closes.
class ArbitraryCardPaymentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ArbitraryCardPaymentWindow(QWidget *parent = nullptr);
    ~ArbitraryCardPaymentWindow() override;

    FrontBankCardWidget *frontCardWidget() const { return m_front; }
    BackBankCardWidget *backCardWidget() const { return m_back; }
    OrvButtonBox *buttonBox() const { return m_buttons; }

    // The number as typed, separators included.
    QString cardNumberText() const;
    // The field read as a decimal integer; 0 when it is not one.
    int cardExpirationMonth() const;
    int cardExpirationYear() const;
    int cardCvv() const;
    QString strCardCvv() const;
    QString cardExpirationMonthText() const;
    QString cardExpirationYearText() const;
    void clearCardInfo();
    void setDefaultFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_header;
    QLabel *m_frontLabel;
    QLabel *m_backLabel;
    FrontBankCardWidget *m_front;
    BackBankCardWidget *m_back;
    OrvButtonBox *m_buttons;
};

} // namespace Zu

#endif // ZU_ARBITRARYCARDPAYMENTWINDOW_H
