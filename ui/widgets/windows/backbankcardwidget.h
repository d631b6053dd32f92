#ifndef ZU_BACKBANKCARDWIDGET_H
#define ZU_BACKBANKCARDWIDGET_H

#include <QtWidgets/QWidget>

class OrvLineEdit;
class QLabel;

namespace Zu {

// The back of a bank card: the magnetic stripe, the CVC field (masked, at
// most three characters) with its caption, and a description of where the
// code is printed. The field is the focus proxy; it is emptied when the
// widget is hidden (its window closed) or destroyed and never logged.
class BackBankCardWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CvcLength = 3;

    explicit BackBankCardWidget(QWidget *parent = nullptr);
    ~BackBankCardWidget() override;

    OrvLineEdit *cvcLineEdit() const;
    // The caption of the field.
    void setCvcText(const QString &text);
    void setCvcDescriptionText(const QString &text);
    void clear();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeBelowStripe();

    QLabel *m_cvcCaption;
    QLabel *m_description;
    OrvLineEdit *m_cvc;
};

} // namespace Zu

#endif // ZU_BACKBANKCARDWIDGET_H
