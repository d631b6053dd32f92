#include "widgets/orvzulogindialog.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzurejectkeys.h"

#include <QtCore/QtMath>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

bool confirms(int id)
{
    return id == OrvZuStandardButtons::Ok || id == OrvZuStandardButtons::ACCEPT || id == OrvZuStandardButtons::CONTINUE;
}

// A field's label asks for its text's one line where that is short (up to
// forty average characters): the dialog widens for it rather than leaving
// the label's last word alone on a second line.
class FieldLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        const QSize hint = QLabel::sizeHint();
        const QFontMetrics metrics = fontMetrics();
        const QMargins margins = contentsMargins();
        // The text's whole width, its fraction of a pixel included.
        const int line = qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + margins.left() + margins.right() + 2 * margin();
        if (line <= hint.width() || line > metrics.averageCharWidth() * 40)
            return hint;
        return QSize(line, heightForWidth(line));
    }
};

QLabel *plainLabel(QWidget *parent, const char *name, bool field = false)
{
    auto *label = field ? new FieldLabel(parent) : new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

OrvZuLoginDialog::OrvZuLoginDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_header(plainLabel(this, "OrvZuLoginDialog_HeaderLabel")),
      m_loginLabel(plainLabel(this, "OrvZuLoginDialog_LoginLabel", true)),
      m_passwordLabel(plainLabel(this, "OrvZuLoginDialog_PasswordLabel", true)),
      m_login(new OrvLineEdit(this)),
      m_password(new OrvLineEdit(this)),
      m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("OrvZuLoginDialog"));
    m_header->setAlignment(Qt::AlignCenter);
    m_login->setFocusPolicy(Qt::StrongFocus);
    m_login->setObjectName(QStringLiteral("OrvZuLoginDialog_LoginEdit"));
    m_password->setFocusPolicy(Qt::StrongFocus);
    m_password->setObjectName(QStringLiteral("OrvZuLoginDialog_PasswordEdit"));
    m_login->setMaxLength(MaxFieldLength);
    m_password->setMaxLength(MaxFieldLength);
    m_password->setPasswordMode(true);
    m_buttons->setObjectName(QStringLiteral("OrvZuLoginDialog_ButtonBox"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_loginLabel);
    layout->addWidget(m_login);
    layout->addWidget(m_passwordLabel);
    layout->addWidget(m_password);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    setTabOrder(m_login, m_password);
    setTabOrder(m_password, m_buttons);
    connect(m_login, &OrvLineEdit::returnPressed, m_password, qOverload<>(&QWidget::setFocus));
    connect(m_password, &OrvLineEdit::returnPressed, this, &OrvZuLoginDialog::confirm);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvZuLoginDialog::onButtonPressed);
    setActionButtons({OrvZuStandardButtons::ACCEPT, OrvZuStandardButtons::CANCEL});
    setLoginLabelText(tr("LOGIN"));
    setPasswordLabelText(tr("PASSWORD"));
}

OrvZuLoginDialog::~OrvZuLoginDialog() = default;

void OrvZuLoginDialog::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuLoginDialog::headerText() const
{
    return m_header->text();
}

void OrvZuLoginDialog::setLoginLabelText(const QString &text)
{
    m_loginLabel->setText(text);
}

void OrvZuLoginDialog::setPasswordLabelText(const QString &text)
{
    m_passwordLabel->setText(text);
}

void OrvZuLoginDialog::setRejectKeysEnabled(bool enabled)
{
    m_rejectKeys = enabled;
}

bool OrvZuLoginDialog::rejectKeysEnabled() const
{
    return m_rejectKeys;
}

void OrvZuLoginDialog::setActionButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    setStandardButtons(m_buttons, buttons);
}

void OrvZuLoginDialog::setConfirmCallback(const OrvCallback &callback)
{
    m_callback = callback;
}

QString OrvZuLoginDialog::login() const
{
    return m_login->text();
}

OrvLineEdit *OrvZuLoginDialog::loginEdit() const
{
    return m_login;
}

OrvLineEdit *OrvZuLoginDialog::passwordEdit() const
{
    return m_password;
}

OrvButtonBox *OrvZuLoginDialog::buttonBox() const
{
    return m_buttons;
}

void OrvZuLoginDialog::reset()
{
    m_login->clear();
    m_password->clear();
    m_login->setFocus();
}

void OrvZuLoginDialog::clearPassword()
{
    m_password->clear();
}

void OrvZuLoginDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (orvZuIsRejectKey(key)) {
        if (m_rejectKeys)
            reject();
        return;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        focusNextPrevChild(key == Qt::Key_Down);
        return;
    }
    QDialog::keyPressEvent(event);
}

void OrvZuLoginDialog::confirm()
{
    Q_EMIT confirmed();
    if (m_callback.isValid())
        m_callback.invoke(Q_ARG(QString, m_login->text()), Q_ARG(QString, m_password->text()));
}

void OrvZuLoginDialog::onButtonPressed(int id)
{
    if (confirms(id))
        confirm();
    else
        reject();
}

#include "moc_orvzulogindialog.cpp"
