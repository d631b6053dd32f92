#include "widgets/orvzualphanumerickeyboardpanel.h"

#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzurejectkeys.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

OrvZuAlphaNumericKeyboardPanel::OrvZuAlphaNumericKeyboardPanel(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_edit(new OrvLineEdit(this))
    , m_keyboard(new OrvKeyboard(this))
    , m_controller(new OrvZuKeyboardController(this))
{
    setObjectName(QStringLiteral("OrvZuAlphaNumericKeyboardPanel"));
    m_title->setObjectName(QStringLiteral("OrvZuAlphaNumericKeyboardPanel_TitleLabel"));
    m_title->setTextFormat(Qt::PlainText);
    // Without a title the field opens the panel: no empty line above it.
    m_title->hide();
    m_edit->setObjectName(QStringLiteral("OrvZuAlphaNumericKeyboardPanel_LineEdit"));
    m_edit->setFocusPolicy(Qt::NoFocus);
    m_keyboard->setObjectName(QStringLiteral("OrvZuAlphaNumericKeyboardPanel_Keyboard"));
    m_keyboard->setButtonSearchFlags(OrvKeyboard::WrapInRow | OrvKeyboard::NearestInRow);
    setFocusProxy(m_keyboard);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_edit);
    layout->addWidget(m_keyboard, 1);
    m_controller->setKeyboard(m_keyboard);
    m_controller->setActionButtonText(QCoreApplication::translate("QObject", "OK"));
    m_controller->setCurrentLayout(OrvZuKeyboardController::Russian);
    connect(m_controller, &OrvZuKeyboardController::layoutChanged, this, &OrvZuAlphaNumericKeyboardPanel::fitKeyboard);
    connect(m_controller, &OrvZuKeyboardController::keyPressed, this, [this](const QString &typed) {
        if (m_edit->appendText(typed))
            Q_EMIT textChanged(m_edit->text());
    });
    const auto deleteLast = [this] {
        if (m_edit->deleteLastChar())
            Q_EMIT textChanged(m_edit->text());
    };
    connect(m_controller, &OrvZuKeyboardController::backspacePressed, this, deleteLast);
    connect(m_controller, &OrvZuKeyboardController::lastCharDeleted, this, deleteLast);
    connect(m_keyboard, &OrvKeyboard::buttonPressed, this, [this](const OrvKeyboardButton &button) {
        if (button.code() == OrvZuKeyboardController::ActionCode)
            Q_EMIT inputFinished(m_edit->text());
    });
    hide();
}

OrvZuAlphaNumericKeyboardPanel::~OrvZuAlphaNumericKeyboardPanel() = default;

void OrvZuAlphaNumericKeyboardPanel::setText(const QString &text)
{
    m_edit->setText(text);
}

QString OrvZuAlphaNumericKeyboardPanel::text() const
{
    return m_edit->text();
}

void OrvZuAlphaNumericKeyboardPanel::setTitleText(const QString &text)
{
    m_title->setText(text);
    m_title->setVisible(!text.isEmpty());
}

QString OrvZuAlphaNumericKeyboardPanel::titleText() const
{
    return m_title->text();
}

void OrvZuAlphaNumericKeyboardPanel::setButtonText(const QString &text)
{
    m_controller->setActionButtonText(text);
}

void OrvZuAlphaNumericKeyboardPanel::setEnabledButtonGroups(OrvKeyboardButton::ButtonGroups groups)
{
    m_keyboard->setEnabledGroups(groups);
}

void OrvZuAlphaNumericKeyboardPanel::setPasswordMode(bool on)
{
    m_edit->setPasswordMode(on);
}

void OrvZuAlphaNumericKeyboardPanel::setMaximumInputTextLength(int length)
{
    m_edit->setMaxLength(length);
}

void OrvZuAlphaNumericKeyboardPanel::setCurrentLayout(OrvZuKeyboardController::KeyboardLayout layout)
{
    m_controller->setCurrentLayout(layout);
}

OrvZuKeyboardController::KeyboardLayout OrvZuAlphaNumericKeyboardPanel::currentLayout() const
{
    return m_controller->currentLayout();
}

OrvKeyboard *OrvZuAlphaNumericKeyboardPanel::keyboard() const
{
    return m_keyboard;
}

OrvLineEdit *OrvZuAlphaNumericKeyboardPanel::lineEdit() const
{
    return m_edit;
}

OrvZuKeyboardController *OrvZuAlphaNumericKeyboardPanel::controller() const
{
    return m_controller;
}

void OrvZuAlphaNumericKeyboardPanel::fitKeyboard()
{
    // As tall as its rows of keys; on a panel given less, the room left
    // under the title and the field: the keys grow shorter, none cut.
    const int full = OrvZuKeyboardController::keyboardHeight(m_keyboard);
    int keys = full;
    if (testAttribute(Qt::WA_Resized) && layout()) {
        // What the title, the field, the spacing and the margins take.
        const int others = layout()->totalMinimumSize().height() - m_keyboard->minimumHeight();
        const int room = height() - others;
        if (room > 0)
            keys = qMin(full, room);
    }
    if (m_keyboard->minimumHeight() != keys)
        m_keyboard->setMinimumHeight(keys);
}

void OrvZuAlphaNumericKeyboardPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitKeyboard();
}

void OrvZuAlphaNumericKeyboardPanel::open()
{
    // Sized for all its keys first.
    m_keyboard->setMinimumHeight(OrvZuKeyboardController::keyboardHeight(m_keyboard));
    if (QWidget *parent = parentWidget()) {
        const QSize size = sizeHint().expandedTo(QSize(parent->width() * 2 / 3, parent->height() / 2)).boundedTo(parent->size());
        setGeometry(QRect(QPoint((parent->width() - size.width()) / 2, (parent->height() - size.height()) / 2), size));
    }
    fitKeyboard();
    show();
    raise();
    m_keyboard->setCurrentButton(0, 0);
    m_keyboard->setFocus();
}

void OrvZuAlphaNumericKeyboardPanel::keyPressEvent(QKeyEvent *event)
{
    if (orvZuIsRejectKey(event->key())) {
        hide();
        Q_EMIT closed();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_orvzualphanumerickeyboardpanel.cpp"
