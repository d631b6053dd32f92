#include "widgets/orvzumessagedialog.h"

#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzurejectkeys.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

OrvZuMessageDialog::OrvZuMessageDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_header(new QLabel(this))
    , m_message(new QLabel(this))
    , m_buttons(new OrvButtonBox(this))
    , m_buttonGap(new QSpacerItem(0, 24, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    setObjectName(QStringLiteral("OrvZuMessageDialog"));
    m_header->setObjectName(QStringLiteral("OrvZuMessageDialog_HeaderLabel"));
    m_message->setObjectName(QStringLiteral("OrvZuMessageDialog_MessageLabel"));
    for (QLabel *label : {m_header, m_message}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        // A dialog filled from a darker role (the notices') would otherwise
        // give its texts the dim colour Qt pairs with that role.
        label->setForegroundRole(QPalette::WindowText);
    }
    m_buttons->setObjectName(QStringLiteral("OrvZuMessageDialog_ButtonBox"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_message, 1);
    layout->addSpacerItem(m_buttonGap);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    // Focusing the dialog (as the window order changes) focuses its buttons,
    // so OK always reaches them.
    setFocusProxy(m_buttons);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, [this](int id) {
        accept();
        Q_EMIT accepted(id);
    });
}

OrvZuMessageDialog::~OrvZuMessageDialog()
{
    m_buttons->clearButtons();
    qDeleteAll(m_ownButtons);
}

void OrvZuMessageDialog::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuMessageDialog::headerText() const
{
    return m_header->text();
}

void OrvZuMessageDialog::setMessageText(const QString &text)
{
    m_messageText = text;
    // Line breaks after the last line would show as empty lines above the
    // buttons.
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == QLatin1Char('\n') || text.at(end - 1) == QLatin1Char('\r')))
        --end;
    m_message->setText(text.left(end));
}

QString OrvZuMessageDialog::messageText() const
{
    return m_messageText;
}

void OrvZuMessageDialog::setMessageTextAlignment(Qt::Alignment alignment)
{
    m_message->setAlignment(alignment);
}

void OrvZuMessageDialog::clearButtons()
{
    m_buttons->clearButtons();
    qDeleteAll(m_ownButtons);
    m_ownButtons.clear();
}

void OrvZuMessageDialog::addButton(int id, const QString &text)
{
    auto *button = new OrvButton(id, text);
    m_ownButtons.append(button);
    m_buttons->addButton(button);
    m_buttons->setFocus();
}

void OrvZuMessageDialog::setCurrentButton(int id)
{
    m_buttons->setCurrentButton(id);
}

OrvButtonBox *OrvZuMessageDialog::buttonBox() const
{
    return m_buttons;
}

int OrvZuMessageDialog::buttonSpacing() const
{
    return m_buttonGap->sizeHint().height();
}

void OrvZuMessageDialog::setButtonSpacing(int spacing)
{
    m_buttonGap->changeSize(0, qMax(0, spacing), QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
}

void OrvZuMessageDialog::keyPressEvent(QKeyEvent *event)
{
    if (orvZuIsRejectKey(event->key())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "moc_orvzumessagedialog.cpp"
