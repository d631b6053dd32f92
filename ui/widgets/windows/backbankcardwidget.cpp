#include "widgets/windows/backbankcardwidget.h"

#include "toolkit/orvlineedit.h"
#include "widgets/windows/bankcardpainting_p.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QLabel *backBankCardLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::ButtonText);
    return label;
}

} // namespace

namespace Zu {

BackBankCardWidget::BackBankCardWidget(QWidget *parent)
    : QWidget(parent),
      m_cvcCaption(backBankCardLabel(this, "BackBankCardWidget_CvcLabel")),
      m_description(backBankCardLabel(this, "BackBankCardWidget_CvcDescriptionLabel")),
      m_cvc(new OrvLineEdit(this))
{
    setObjectName(QStringLiteral("BackBankCardWidget"));
    setBankCardSizePolicy(this);
    m_cvc->setObjectName(QStringLiteral("BackBankCardWidget_CvcLineEdit"));
    m_cvc->setFocusPolicy(Qt::StrongFocus);
    m_cvc->setMaxLength(CvcLength);
    m_cvc->setPasswordMode(true);
    fitBankCardField(m_cvc, CvcLength);
    m_cvc->installEventFilter(this);
    m_description->setWordWrap(true);
    auto *row = new QHBoxLayout;
    row->addWidget(m_cvcCaption);
    row->addStretch(1);
    row->addWidget(m_cvc);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(BankCardMargin, BankCardMargin, BankCardMargin, BankCardMargin);
    layout->addLayout(row);
    layout->addWidget(m_description);
    layout->addStretch(1);
    setFocusProxy(m_cvc);
    placeBelowStripe();
}

BackBankCardWidget::~BackBankCardWidget()
{
    clear();
}

OrvLineEdit *BackBankCardWidget::cvcLineEdit() const
{
    return m_cvc;
}

void BackBankCardWidget::setCvcText(const QString &text)
{
    m_cvcCaption->setText(text);
}

void BackBankCardWidget::setCvcDescriptionText(const QString &text)
{
    m_description->setText(text);
}

void BackBankCardWidget::clear()
{
    m_cvc->clear();
}

bool BackBankCardWidget::hasHeightForWidth() const
{
    // The size hint already holds the wrapped description.
    return false;
}

QSize BackBankCardWidget::sizeHint() const
{
    return bankCardSizeHint(this, m_cvc);
}

bool BackBankCardWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cvc && (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)) {
        fitBankCardField(m_cvc, CvcLength);
        placeBelowStripe();
    }
    return QWidget::eventFilter(watched, event);
}

void BackBankCardWidget::paintEvent(QPaintEvent *)
{
    paintBankCardShape(this);
    QPainter painter(this);
    const int plainHeight = bankCardSizeHint(m_cvc).height();
    painter.fillRect(QRect(1, plainHeight / 10, width() - 2, plainHeight / 5), palette().color(QPalette::Shadow));
}

void BackBankCardWidget::placeBelowStripe()
{
    // The stripe lies across the top fifth of a card of the plain proportions.
    if (QLayout *box = layout()) {
        QMargins margins = box->contentsMargins();
        margins.setTop(bankCardSizeHint(m_cvc).height() * 3 / 10 + 12);
        box->setContentsMargins(margins);
    }
    updateGeometry();
}

void BackBankCardWidget::showEvent(QShowEvent *event)
{
    // A style applied while the card was hidden could not reach the
    // layout it sits in.
    updateGeometry();
    QWidget::showEvent(event);
}

void BackBankCardWidget::hideEvent(QHideEvent *event)
{
    clear();
    QWidget::hideEvent(event);
}

} // namespace Zu

#include "moc_backbankcardwidget.cpp"
