#include "settings/account/promocodewindow.h"

#include "toolkit/orvbalancedlabel.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvfocuschain.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/windows/windowplacement_p.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int PromoCodeWindowBackKey = 0x0101000C;

QLabel *promoCodeWindowLabel(QWidget *parent)
{
    auto *label = new OrvBalancedLabel(parent);
    // Object names and platform texts are shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

} // namespace

namespace Zu {

class PromoCodeWindowPrivate
{
public:
    explicit PromoCodeWindowPrivate(PromoCodeWindow *q)
        : owner(q)
        , text(promoCodeWindowLabel(q))
        , header(promoCodeWindowLabel(q))
        , codeEdit(new OrvLineEdit(q))
        , buttons(new OrvButtonBox(q))
    { }

    PromoCodeWindow *owner;
    QLabel *text;
    QLabel *header;
    OrvLineEdit *codeEdit;
    OrvButtonBox *buttons;
    OrvFocusChain focusChain;
    PromoCodeWindow::Mode mode = PromoCodeWindow::EntryMode;
};

PromoCodeWindow::PromoCodeWindow(QWidget *parent) : QWidget(parent), d(new PromoCodeWindowPrivate(this))
{
    setObjectName(QStringLiteral("PromoCodeWindow"));
    setWindowFlags(windowFlags() | Qt::SubWindow);
    d->text->setObjectName(QStringLiteral("PromoCodeWindow_TextLabel"));
    d->text->setWordWrap(true);
    d->header->setObjectName(QStringLiteral("PromoCodeWindow_HeaderLabel"));
    d->codeEdit->setObjectName(QStringLiteral("PromoCodeWindow_CodeEdit"));
    d->codeEdit->setMaxLength(CodeLength);
    d->codeEdit->setFocusPolicy(Qt::StrongFocus);
    d->buttons->setObjectName(QStringLiteral("PromoCodeWindow_ButtonBox"));
    d->buttons->setAlignment(Qt::AlignHCenter);
    d->buttons->setButtonAlignment(Qt::AlignCenter);
    d->buttons->setMode(OrvButtonBox::Mode_TextOnly);
    d->focusChain.add(d->codeEdit);
    d->focusChain.add(d->buttons);
    d->focusChain.setOrientation(Qt::Vertical);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("PromoCodeWindow_VBoxLayout"));
    layout->addWidget(d->header);
    layout->addWidget(d->text);
    layout->addWidget(d->codeEdit, 0, Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(d->buttons);

    connect(d->codeEdit, &OrvLineEdit::textChanged, this, &PromoCodeWindow::onCodeChanged);
    // The box presses its current button even when it is disabled.
    connect(d->buttons, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed), this,
            [this](int id, const QVariant &userData) {
                if (d->buttons->isButtonEnabled(id))
                    Q_EMIT buttonPressed(id, userData);
            });
    setFocusProxy(d->codeEdit);
}

PromoCodeWindow::~PromoCodeWindow() = default;

QString PromoCodeWindow::code() const
{
    return d->codeEdit->text();
}

void PromoCodeWindow::setMode(Mode mode)
{
    d->mode = mode;
    const bool entry = mode == EntryMode;
    if (entry)
        d->codeEdit->clear();
    d->codeEdit->setVisible(entry);
    QWidget *focus = entry && code().size() < CodeLength ? static_cast<QWidget *>(d->codeEdit) : d->buttons;
    setFocusProxy(focus);
    setFocusInSubWindow(focus);
    if (QLayout *box = layout())
        box->activate();
    placeWindowByCustomAlignment(this);
}

PromoCodeWindow::Mode PromoCodeWindow::mode() const
{
    return d->mode;
}

void PromoCodeWindow::setText(const QString &text)
{
    d->text->setText(text);
}

QString PromoCodeWindow::text() const
{
    return d->text->text();
}

void PromoCodeWindow::setHeader(const QString &text)
{
    d->header->setText(text);
}

QString PromoCodeWindow::header() const
{
    return d->header->text();
}

void PromoCodeWindow::setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    setStandardButtons(d->buttons, buttons);
    d->buttons->updateGeometry();
}

void PromoCodeWindow::setButtonEnabled(OrvZuStandardButtons::StandardButton button, bool enabled)
{
    d->buttons->setButtonEnabled(button, enabled);
}

OrvLineEdit *PromoCodeWindow::codeEdit() const
{
    return d->codeEdit;
}

OrvButtonBox *PromoCodeWindow::buttonBox() const
{
    return d->buttons;
}

void PromoCodeWindow::onCodeChanged(const QString &text)
{
    const bool complete = text.size() == CodeLength;
    d->buttons->setButtonEnabled(OrvZuStandardButtons::ACTIVATE, complete);
    if (complete && d->codeEdit->isVisible()) {
        d->buttons->setCurrentButton(OrvZuStandardButtons::ACTIVATE);
        setFocusProxy(d->buttons);
        setFocusInSubWindow(d->buttons);
    }
}

bool PromoCodeWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The layout has answered the request when we get here.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        placeWindowByCustomAlignment(this);
    return handled;
}

void PromoCodeWindow::keyPressEvent(QKeyEvent *event)
{
    if (d->focusChain.processKey(event->key())) {
        event->accept();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Home || key == PromoCodeWindowBackKey)
        event->ignore();
    else
        event->accept();
}

void PromoCodeWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Shadow));
    drawFrame(&painter, this);
}

} // namespace Zu

#include "moc_promocodewindow.cpp"
