#include "widgets/windows/frontbankcardwidget.h"

#include "toolkit/orvlineedit.h"
#include "widgets/windows/bankcardpainting_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

OrvLineEdit *frontBankCardField(QWidget *parent, const char *name, int maxLength)
{
    auto *field = new OrvLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFocusPolicy(Qt::StrongFocus);
    field->setMaxLength(maxLength);
    return field;
}

QLabel *frontBankCardCaption(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::ButtonText);
    return label;
}

} // namespace

namespace Zu {

FrontBankCardWidget::FrontBankCardWidget(QWidget *parent)
    : QWidget(parent),
      m_numberCaption(frontBankCardCaption(this, "FrontBankCardWidget_CardNumberLabel")),
      m_expirationCaption(frontBankCardCaption(this, "FrontBankCardWidget_ExpirationDateLabel")),
      m_number(frontBankCardField(this, "FrontBankCardWidget_CardNumberLineEdit", CardNumberMaxLength)),
      m_month(frontBankCardField(this, "FrontBankCardWidget_ExpirationMonthLineEdit", ExpirationFieldLength)),
      m_year(frontBankCardField(this, "FrontBankCardWidget_ExpirationYearLineEdit", ExpirationFieldLength))
{
    setObjectName(QStringLiteral("FrontBankCardWidget"));
    setBankCardSizePolicy(this);
    auto *slash = new QLabel(QStringLiteral("/"), this);
    slash->setForegroundRole(QPalette::ButtonText);
    auto *expiry = new QHBoxLayout;
    expiry->addWidget(m_month);
    expiry->addWidget(slash);
    expiry->addWidget(m_year);
    expiry->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(BankCardMargin, BankCardMargin, BankCardMargin, BankCardMargin);
    layout->addStretch(1);
    layout->addWidget(m_numberCaption);
    layout->addWidget(m_number);
    layout->addSpacing(8);
    layout->addWidget(m_expirationCaption);
    layout->addLayout(expiry);
    for (OrvLineEdit *field : {m_month, m_year}) {
        fitBankCardField(field, ExpirationFieldLength);
        field->installEventFilter(this);
    }
    fitCardNumberField();
    m_number->installEventFilter(this);
    setTabOrder(m_number, m_month);
    setTabOrder(m_month, m_year);
    setFocusProxy(m_number);
    // Deleting a digit behind a group's blank takes the blank along.
    connect(m_number, &OrvLineEdit::textEdited, this, [this](const QString &text) {
        if (text.endsWith(QLatin1Char(' ')))
            m_number->deleteLastChar();
    });
}

FrontBankCardWidget::~FrontBankCardWidget()
{
    clear();
}

OrvLineEdit *FrontBankCardWidget::cardNumberLineEdit() const
{
    return m_number;
}

OrvLineEdit *FrontBankCardWidget::expirationMonthLineEdit() const
{
    return m_month;
}

OrvLineEdit *FrontBankCardWidget::expirationYearLineEdit() const
{
    return m_year;
}

void FrontBankCardWidget::setCardNumberText(const QString &text)
{
    m_numberCaption->setText(text);
}

void FrontBankCardWidget::setExpirationDateText(const QString &text)
{
    m_expirationCaption->setText(text);
}

void FrontBankCardWidget::clear()
{
    m_number->clear();
    m_month->clear();
    m_year->clear();
}

bool FrontBankCardWidget::hasHeightForWidth() const
{
    // The size hint already holds what the captions need.
    return false;
}

QSize FrontBankCardWidget::sizeHint() const
{
    return bankCardSizeHint(this, m_number);
}

bool FrontBankCardWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The card's width follows the number field's font and margins.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        if (watched == m_month || watched == m_year)
            fitBankCardField(static_cast<QWidget *>(watched), ExpirationFieldLength);
        else if (watched == m_number)
            fitCardNumberField();
    }
    return QWidget::eventFilter(watched, event);
}

void FrontBankCardWidget::fitCardNumberField()
{
    // However little room the card is given, a whole number shows.
    m_number->setMinimumWidth(bankCardNumberFieldWidth(m_number));
    updateGeometry();
}

void FrontBankCardWidget::paintEvent(QPaintEvent *)
{
    paintBankCardShape(this);
}

void FrontBankCardWidget::showEvent(QShowEvent *event)
{
    // A style applied while the card was hidden could not reach the
    // layout it sits in.
    updateGeometry();
    QWidget::showEvent(event);
}

void FrontBankCardWidget::hideEvent(QHideEvent *event)
{
    clear();
    QWidget::hideEvent(event);
}

} // namespace Zu

#include "moc_frontbankcardwidget.cpp"
