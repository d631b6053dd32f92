#include "widgets/windows/cardpaymentwindow.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbalancedlabel.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/windows/windowplacement_p.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QLabel *cardPaymentWindowLabel(QWidget *parent, const char *name)
{
    // Wrapped on lines of even length: no amount left alone on the last.
    auto *label = new OrvBalancedLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Account numbers and operator texts are shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

namespace Zu {

CardPaymentWindow::CardPaymentWindow(QWidget *parent)
    : QWidget(parent),
      m_header(cardPaymentWindowLabel(this, "CardPaymentWindow_HeaderLabel")),
      m_info(cardPaymentWindowLabel(this, "CardPaymentWindow_InfoLabel")),
      m_edit(new OrvLineEdit(this)),
      m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("CardPaymentWindow"));
    m_header->setAlignment(Qt::AlignCenter);
    m_edit->setObjectName(QStringLiteral("CardPaymentWindow_LineEdit"));
    m_edit->setFocusPolicy(Qt::StrongFocus);
    m_edit->setMaxLength(MaxInputLength);
    m_buttons->setObjectName(QStringLiteral("CardPaymentWindow_ButtonBox"));
    m_buttons->setButtonAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("CardPaymentWindow_VBoxLayout"));
    layout->addWidget(m_header);
    layout->addWidget(m_info);
    layout->addWidget(m_edit);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    setTabOrder(m_edit, m_buttons);
    connect(m_edit, &OrvLineEdit::textEdited, this, &CardPaymentWindow::textEdited);
    connect(m_edit, &OrvLineEdit::returnPressed, this, [this] {
        if (!m_buttons->isEmpty())
            m_buttons->setFocus();
    });
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &CardPaymentWindow::buttonPressed);
    setFocusProxy(m_edit);
}

CardPaymentWindow::~CardPaymentWindow()
{
    m_edit->clear();
}

QString CardPaymentWindow::text() const
{
    return m_edit->text();
}

void CardPaymentWindow::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString CardPaymentWindow::headerText() const
{
    return m_header->text();
}

void CardPaymentWindow::setInfoText(const QString &text)
{
    m_info->setText(text);
}

QString CardPaymentWindow::infoText() const
{
    return m_info->text();
}

void CardPaymentWindow::setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    setStandardButtons(m_buttons, buttons);
    m_buttons->updateGeometry();
}

void CardPaymentWindow::setButtonEnabled(int id, bool enabled)
{
    m_buttons->setButtonEnabled(id, enabled);
}

void CardPaymentWindow::setCurrentButton(int id)
{
    m_buttons->setCurrentButton(id);
}

void CardPaymentWindow::setMode(Mode mode)
{
    m_mode = mode;
    m_edit->clear();
    m_edit->setVisible(mode != InformationMode);
    // A prompt starts where the field under it does; a message alone sits
    // centred between the centred header and buttons.
    const Qt::Alignment across = mode == InformationMode ? Qt::AlignHCenter : Qt::AlignLeft;
    m_info->setAlignment(across | (m_info->alignment() & Qt::AlignVertical_Mask));
    QWidget *focus = modeFocusWidget();
    setFocusProxy(focus);
    focus->setFocus();
    if (QLayout *box = layout())
        box->activate();
    placeWindowByCustomAlignment(this);
}

CardPaymentWindow::Mode CardPaymentWindow::mode() const
{
    return m_mode;
}

OrvLineEdit *CardPaymentWindow::lineEdit() const
{
    return m_edit;
}

OrvButtonBox *CardPaymentWindow::buttonBox() const
{
    return m_buttons;
}

QWidget *CardPaymentWindow::modeFocusWidget() const
{
    if (m_mode == InformationMode)
        return m_buttons;
    return m_edit;
}

bool CardPaymentWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The layout has answered the request when we get here.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        placeWindowByCustomAlignment(this);
    return handled;
}

void CardPaymentWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The field only appends and Left erases: Right, like Down, has nothing
    // to do in it and goes on to the buttons.
    if ((key == Qt::Key_Down || key == Qt::Key_Right) && m_edit->hasFocus() && !m_buttons->isEmpty()) {
        m_buttons->setFocus();
        return;
    }
    if (key == Qt::Key_Up && m_buttons->hasFocus() && m_edit->isVisible()) {
        m_edit->setFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CardPaymentWindow::hideEvent(QHideEvent *event)
{
    m_edit->clear();
    QWidget::hideEvent(event);
}

void CardPaymentWindow::closeEvent(QCloseEvent *event)
{
    m_edit->clear();
    QWidget::closeEvent(event);
}

} // namespace Zu

void Zu::CardPaymentWindow::paintEvent(QPaintEvent *)
{
    // The panel can be the colour of the screen beneath it: its outline
    // shows where it ends, so the screen's texts do not look cut.
    QPainter painter(this);
    drawFrame(&painter, this, 2);
}

Zu::CardPaymentWindow *createCardPaymentWindow(QWidget *parent)
{
    auto *window = new Zu::CardPaymentWindow(parent);
    setCustomAlignment(window, Qt::AlignCenter);
    return window;
}

#include "moc_cardpaymentwindow.cpp"
