#include "settings/account/arbitrarycardpaymentwindow.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/frontbankcardwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace {

QLabel *arbitraryCardPaymentLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

int arbitraryCardPaymentFieldValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString arbitraryCardPaymentText(const char *id)
{
    return QCoreApplication::translate("Zu::ArbitraryCardPaymentWindow", id);
}

} // namespace

namespace Zu {

ArbitraryCardPaymentWindow::ArbitraryCardPaymentWindow(QWidget *parent)
    : QWidget(parent, Qt::SubWindow)
    , m_header(arbitraryCardPaymentLabel(this, "ArbitraryCardPaymentWindow_HeaderLabel"))
    , m_frontLabel(arbitraryCardPaymentLabel(this, "ArbitraryCardPaymentWindow_FrontCardLabel"))
    , m_backLabel(arbitraryCardPaymentLabel(this, "ArbitraryCardPaymentWindow_BackCardLabel"))
    , m_front(new FrontBankCardWidget(this))
    , m_back(new BackBankCardWidget(this))
    , m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("ArbitraryCardPaymentWindow"));
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
    m_header->setAlignment(Qt::AlignCenter);
    m_buttons->setObjectName(QStringLiteral("ArbitraryCardPaymentWindow_Button"));
    m_buttons->setMode(OrvButtonBox::Mode_TextOnly);
    m_buttons->setButtonAlignment(Qt::AlignCenter);

    auto *front = new QVBoxLayout;
    front->setObjectName(QStringLiteral("ArbitraryCardPaymentWindow_FrontVBoxLayout"));
    front->addWidget(m_frontLabel, 0, Qt::AlignLeft);
    front->addWidget(m_front);
    auto *back = new QVBoxLayout;
    back->setObjectName(QStringLiteral("ArbitraryCardPaymentWindow_BackVBoxLayout"));
    back->addWidget(m_backLabel, 0, Qt::AlignLeft);
    back->addWidget(m_back);
    auto *cards = new QHBoxLayout;
    cards->setObjectName(QStringLiteral("ArbitraryCardPaymentWindow_CardHBoxLayout"));
    // Both sides share the room alike.
    cards->addLayout(front, 1);
    cards->addLayout(back, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("ArbitraryCardPaymentWindow_VBoxLayout"));
    layout->addWidget(m_header);
    layout->addLayout(cards);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    retranslate();
}

ArbitraryCardPaymentWindow::~ArbitraryCardPaymentWindow()
{
    clearCardInfo();
}

QString ArbitraryCardPaymentWindow::cardNumberText() const
{
    return m_front->cardNumberLineEdit()->text();
}

int ArbitraryCardPaymentWindow::cardExpirationMonth() const
{
    return arbitraryCardPaymentFieldValue(cardExpirationMonthText());
}

int ArbitraryCardPaymentWindow::cardExpirationYear() const
{
    return arbitraryCardPaymentFieldValue(cardExpirationYearText());
}

int ArbitraryCardPaymentWindow::cardCvv() const
{
    return arbitraryCardPaymentFieldValue(strCardCvv());
}

QString ArbitraryCardPaymentWindow::strCardCvv() const
{
    return m_back->cvcLineEdit()->text();
}

QString ArbitraryCardPaymentWindow::cardExpirationMonthText() const
{
    return m_front->expirationMonthLineEdit()->text();
}

QString ArbitraryCardPaymentWindow::cardExpirationYearText() const
{
    return m_front->expirationYearLineEdit()->text();
}

void ArbitraryCardPaymentWindow::clearCardInfo()
{
    m_front->clear();
    m_back->clear();
}

void ArbitraryCardPaymentWindow::setDefaultFocus()
{
    setFocusInSubWindow(m_front);
}

void ArbitraryCardPaymentWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter, this);
}

void ArbitraryCardPaymentWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ArbitraryCardPaymentWindow::retranslate()
{
    m_header->setText(arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "HEADER_LABEL")));
    m_frontLabel->setText(arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "FRONT_HEADER_LABEL")));
    m_backLabel->setText(arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "BACK_HEADER_LABEL")));
    m_front->setCardNumberText(
        arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "CARD_NUMBER_LABEL")));
    m_front->setExpirationDateText(
        arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "EXPIRATION_DATE_LABEL")));
    m_back->setCvcText(arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "CVC_LABEL")));
    m_back->setCvcDescriptionText(
        arbitraryCardPaymentText(QT_TRANSLATE_NOOP("Zu::ArbitraryCardPaymentWindow", "CVC_DESCRIPTION")));
}

} // namespace Zu

#include "moc_arbitrarycardpaymentwindow.cpp"
