#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "tvscreens/widgets/orvzukeyboardpanel_p.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvkeyboardbutton.h"
#include "toolkit/orvlineedit.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QMetaObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>

OrvZuKeyboardPanelPrivate::OrvZuKeyboardPanelPrivate() = default;

OrvZuKeyboardPanelPrivate::~OrvZuKeyboardPanelPrivate() = default;

void OrvZuKeyboardPanelPrivate::init(OrvZuKeyboardPanel *panel)
{
    q_ptr = panel;
    using Panel = OrvZuKeyboardPanel;
    using Controller = OrvZuKeyboardController;

    keyboard = new OrvKeyboard(panel);
    keyboard->setObjectName(QStringLiteral("ZuKeyboard"));
    keyboard->setButtonSearchFlags(OrvKeyboard::NearestInRow);
    // The controller takes the keyboard's presses and, as its event filter,
    // the remote's digit keys.
    keyboardController.setKeyboard(keyboard);
    QObject::connect(keyboard, &OrvKeyboard::currentButtonChanged, &keyboardController, &Controller::delayInputFinish);
    QObject::connect(&keyboardController, &Controller::backspacePressed, panel, &Panel::deleteLastChar);
    QObject::connect(&keyboardController, &Controller::lastCharDeleted, panel, &Panel::deleteLastChar);
    QObject::connect(&keyboardController, &Controller::keyPressed, panel, &Panel::appendText);
    QObject::connect(&keyboardController, &Controller::inputFinished, panel, &Panel::onInputFinished);
    QObject::connect(&keyboardController, &Controller::layoutChanged, panel, [this] { fitKeyboard(); });

    buttonBox = new OrvButtonBox(panel);
    buttonBox->setObjectName(QStringLiteral("OrvZuKeyboardPanel_ButtonBox"));
    buttonBox->hide();
    QObject::connect(buttonBox, qOverload<int>(&OrvButtonBox::buttonPressed), panel,
                     qOverload<int>(&Panel::controlButtonPressed));

    lineEdit = new OrvLineEdit(panel);
    lineEdit->setObjectName(QStringLiteral("OrvZuKeyboardPanel_LineEdit"));
    lineEdit->setFocusPolicy(Qt::NoFocus);
    layout = new QVBoxLayout;
    layout->setObjectName(QStringLiteral("OrvZuKeyboardPanel_VLayout"));
    // The panel's own margins frame it; the style sets the spacing.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineEdit);
    layout->addWidget(keyboard);
    // The buttons keep their own width at the right.
    layout->addWidget(buttonBox, 0, Qt::AlignRight);
    // A panel as tall as the screen keeps the rest free below.
    layout->addStretch(1);
    panel->setLayout(layout);

    focusChain.add(keyboard);
    focusChain.add(buttonBox);
    focusChain.setOrientation(Qt::Vertical);

    panel->setBackgroundRole(QPalette::Shadow);
    panel->setAutoFillBackground(true);
    panel->setFocusProxy(keyboard);
    keyboardController.setCurrentLayout(Controller::Russian);
    layoutLanguage = panel->locale().language();
}

void OrvZuKeyboardPanelPrivate::fitKeyboard()
{
    keyboard->setMinimumHeight(OrvZuKeyboardController::keyboardHeight(keyboard));
}

void OrvZuKeyboardPanelPrivate::announceSoon()
{
    if (keyboardController.inputFinishDelay() > 0 || announcementPosted)
        return;
    announcementPosted = true;
    QMetaObject::invokeMethod(
        q_ptr,
        [this] {
            announcementPosted = false;
            q_ptr->onInputFinished();
        },
        Qt::QueuedConnection);
}

OrvZuKeyboardPanel::OrvZuKeyboardPanel(QWidget *parent) : OrvZuKeyboardPanel(*new OrvZuKeyboardPanelPrivate, parent)
{ }

OrvZuKeyboardPanel::OrvZuKeyboardPanel(OrvZuKeyboardPanelPrivate &dd, QWidget *parent) : QWidget(parent), d_ptr(&dd)
{
    d_ptr->init(this);
}

OrvZuKeyboardPanel::~OrvZuKeyboardPanel()
{
    // The controller goes with the private part, before the keyboard.
    d_ptr->keyboardController.setKeyboard(nullptr);
}

QString OrvZuKeyboardPanel::text() const
{
    return d_func()->lineEdit->text();
}

void OrvZuKeyboardPanel::setText(const QString &text)
{
    Q_D(OrvZuKeyboardPanel);
    d->lineEdit->setText(text);
    Q_EMIT textChanged(d->lineEdit->text());
}

OrvZuKeyboardController::KeyboardLayout OrvZuKeyboardPanel::currentLayout() const
{
    return d_func()->keyboardController.currentLayout();
}

void OrvZuKeyboardPanel::setCurrentLayout(OrvZuKeyboardController::KeyboardLayout layout)
{
    Q_D(OrvZuKeyboardPanel);
    d->keyboardController.setCurrentLayout(layout);
    d->layoutLanguage = locale().language();
}

void OrvZuKeyboardPanel::setInputFinishDelay(int ms)
{
    d_func()->keyboardController.setInputFinishDelay(ms);
}

int OrvZuKeyboardPanel::inputFinishDelay() const
{
    return d_func()->keyboardController.inputFinishDelay();
}

void OrvZuKeyboardPanel::finishDelayedInput()
{
    d_func()->keyboardController.finishDelayedInput();
}

void OrvZuKeyboardPanel::addControlButton(OrvButton *button)
{
    Q_D(OrvZuKeyboardPanel);
    d->buttonBox->addButton(button);
    d->buttonBox->show();
    d->buttonBox->resize(d->buttonBox->sizeHint());
    alignWidget(d->buttonBox, Qt::AlignRight);
}

void OrvZuKeyboardPanel::clearControlButtons()
{
    Q_D(OrvZuKeyboardPanel);
    d->buttonBox->clearButtons();
    d->buttonBox->hide();
}

OrvKeyboard *OrvZuKeyboardPanel::keyboard() const
{
    return d_func()->keyboard;
}

OrvLineEdit *OrvZuKeyboardPanel::lineEdit() const
{
    return d_func()->lineEdit;
}

OrvButtonBox *OrvZuKeyboardPanel::buttonBox() const
{
    return d_func()->buttonBox;
}

QSize OrvZuKeyboardPanel::sizeHint() const
{
    const QSize minimum = minimumSize();
    if (const QWidget *parent = parentWidget())
        return QSize(minimum.width(), parent->height());
    return minimum;
}

int OrvZuKeyboardPanel::partsHeight() const
{
    return layout() ? layout()->totalSizeHint().height() : height();
}

void OrvZuKeyboardPanel::onInputFinished()
{
    Q_EMIT textChanged(d_func()->lineEdit->text());
}

void OrvZuKeyboardPanel::deleteLastChar()
{
    Q_D(OrvZuKeyboardPanel);
    d->lineEdit->deleteLastChar();
    d->announceSoon();
}

void OrvZuKeyboardPanel::appendText(const QString &text)
{
    Q_D(OrvZuKeyboardPanel);
    d->lineEdit->appendText(text);
    d->announceSoon();
}

void OrvZuKeyboardPanel::keyPressEvent(QKeyEvent *event)
{
    if (d_func()->focusChain.processKey(event->key()))
        return;
    event->ignore();
}

void OrvZuKeyboardPanel::changeEvent(QEvent *event)
{
    // Translators installed again in the same language (a late-loaded
    // module's) keep the letters the user or the owner picked.
    if (event->type() == QEvent::LanguageChange && locale().language() != d_func()->layoutLanguage) {
        const QLocale::Language language = locale().language();
        if (language == QLocale::Russian)
            setCurrentLayout(OrvZuKeyboardController::Russian);
        else if (language == QLocale::English)
            setCurrentLayout(OrvZuKeyboardController::English);
        d_func()->layoutLanguage = language;
    }
    QWidget::changeEvent(event);
}

void OrvZuKeyboardPanel::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d_func()->fitKeyboard();
    QWidget::customEvent(event);
}

#include "moc_orvzukeyboardpanel.cpp"
