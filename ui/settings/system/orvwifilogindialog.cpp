#include "settings/system/orvwifilogindialog.h"

#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvfocuschain.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucombobox.h"

#include <QtCore/QEvent>
#include <QtCore/QModelIndex>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace {

// The authentication choices: shown text (the names of the methods, and a
// text id for none) and the join operation's code.
struct WifiAuthRow
{
    const char *text;
    int value;
};
const WifiAuthRow WifiAuthRows[] = {
    {QT_TRANSLATE_NOOP("OrvWiFiLoginDialog", "OPEN"), 0},
    {"WEP", 1},
    {"WPA PSK", 4},
    {"WPA2 PSK", 6},
};

QLabel *wifiLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

} // namespace

class OrvWiFiLoginDialogPrivate
{
public:
    explicit OrvWiFiLoginDialogPrivate(OrvWiFiLoginDialog *dialog);

    void setButtons();
    void relayout();
    void retranslate();
    void setCredentialsVisible(bool visible);
    void showHeader();
    int contentHeight() const;

    OrvWiFiLoginDialog *owner;
    QLabel *headerLabel;
    QLabel *infoLabel;
    QLabel *loginLabel;
    QLabel *passwordLabel;
    QLabel *encryptionLabel;
    OrvLineEdit *loginEdit;
    OrvLineEdit *passwordEdit;
    OrvZuComboBox *authBox;
    OrvButtonBox *buttonBox;
    OrvFocusChain focusChain;
    OrvCircleHourglass *hourglass;
    bool configured = false;
    int contentsSpacing = 0;
    // The network's name; empty for a hidden one.
    QString ssid;
    QString header;
};

OrvWiFiLoginDialogPrivate::OrvWiFiLoginDialogPrivate(OrvWiFiLoginDialog *dialog)
    : owner(dialog),
      headerLabel(wifiLabel(dialog, "OrvWiFiLoginDialog_HeaderLabel")),
      infoLabel(wifiLabel(dialog, "OrvWiFiLoginDialog_Label")),
      loginLabel(wifiLabel(dialog, "OrvWiFiLoginDialog_Label")),
      passwordLabel(wifiLabel(dialog, "OrvWiFiLoginDialog_Label")),
      encryptionLabel(wifiLabel(dialog, "OrvWiFiLoginDialog_Label")),
      loginEdit(new OrvLineEdit(dialog)),
      passwordEdit(new OrvLineEdit(dialog)),
      authBox(new OrvZuComboBox(dialog)),
      buttonBox(new OrvButtonBox(dialog)),
      hourglass(new OrvCircleHourglass(dialog))
{
    infoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    infoLabel->setWordWrap(true);
    infoLabel->hide();
    for (OrvLineEdit *edit : {loginEdit, passwordEdit}) {
        edit->setObjectName(QStringLiteral("OrvWiFiLoginDialog_LineEdit"));
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->setAttribute(Qt::WA_InputMethodEnabled);
        edit->installEventFilter(dialog);
    }
    passwordEdit->setPasswordMode(true);
    authBox->setObjectName(QStringLiteral("OrvWiFiLoginDialog_AuthComboBox"));
    authBox->setViewObjectName(QStringLiteral("OrvWiFiLoginDialog_AuthComboBoxView"));
    for (const WifiAuthRow &row : WifiAuthRows)
        authBox->addItem(OrvWiFiLoginDialog::tr(row.text), row.value);
    authBox->setCurrentIndex(0);
    buttonBox->setObjectName(QStringLiteral("OrvWiFiLoginDialog_ButtonBox"));
    buttonBox->setButtonAlignment(Qt::AlignCenter);
    buttonBox->setMode(OrvButtonBox::Mode(0));
    QObject::connect(buttonBox, qOverload<int>(&OrvButtonBox::buttonPressed), dialog, &OrvWiFiLoginDialog::onButtonPressed);
    focusChain.add(loginEdit);
    focusChain.add(passwordEdit);
    focusChain.add(authBox);
    focusChain.add(buttonBox);
    focusChain.setOrientation(Qt::Vertical);
    hourglass->setObjectName(QStringLiteral("OrvWiFiLoginDialog_Hourglass"));
    hourglass->hide();
}

void OrvWiFiLoginDialogPrivate::setButtons()
{
    QList<OrvZuStandardButtons::StandardButton> ids{OrvZuStandardButtons::CONNECT_NETWORK};
    if (configured)
        ids << OrvZuStandardButtons::FORGET_NETWORK;
    ids << OrvZuStandardButtons::CLOSE;
    setStandardButtons(buttonBox, ids);
    buttonBox->resize(buttonBox->sizeHint());
    alignWidget(buttonBox, Qt::AlignBottom | Qt::AlignHCenter);
}

void OrvWiFiLoginDialogPrivate::setCredentialsVisible(bool visible)
{
    loginLabel->setVisible(visible);
    loginEdit->setVisible(visible);
    passwordLabel->setVisible(visible);
    passwordEdit->setVisible(visible);
    infoLabel->setVisible(!visible);
}

void OrvWiFiLoginDialogPrivate::showHeader()
{
    headerLabel->setText(
        QFontMetrics(headerLabel->font()).elidedText(header, Qt::ElideRight, headerLabel->width()));
}

void OrvWiFiLoginDialogPrivate::relayout()
{
    const QRect r = owner->contentsRect();
    const int s = contentsSpacing;
    alignWidget(hourglass, Qt::AlignTop | Qt::AlignRight);
    // Clear of the hourglass in the corner.
    headerLabel->resize(qMax(0, r.width() - hourglass->width() - s), QFontMetrics(headerLabel->font()).lineSpacing());
    alignWidget(headerLabel, Qt::AlignTop | Qt::AlignLeft);
    showHeader();
    buttonBox->resize(buttonBox->sizeHint());
    alignWidget(buttonBox, Qt::AlignBottom | Qt::AlignHCenter);

    int y = r.top() + headerLabel->height() + 2 * s;
    infoLabel->setGeometry(QRect(QPoint(r.left(), y), QPoint(r.right(), r.bottom() - buttonBox->height() - s)));
    const auto placeRow = [&](QLabel *label, OrvLineEdit *edit) {
        label->move(r.left(), y);
        edit->resize(edit->width(), QFontMetrics(edit->font()).lineSpacing());
        alignWidget(edit, Qt::AlignRight);
        edit->move(edit->x(), y);
        label->resize(qMax(0, edit->x() - r.left() - s), edit->height());
        y += edit->height() + s;
    };
    placeRow(loginLabel, loginEdit);
    placeRow(passwordLabel, passwordEdit);
    QSize box = authBox->sizeHint();
    // In the column of the fields above it and as tall, so its label and
    // its longest choice are not cut.
    box = QSize(qMax(box.width(), passwordEdit->width()), qMax(box.height(), passwordEdit->height()));
    box.setWidth(qMin(box.width(), r.width()));
    authBox->resize(box);
    encryptionLabel->setGeometry(r.left(), y, qMax(0, r.width() - authBox->width()), authBox->height());
    alignWidget(authBox, Qt::AlignRight);
    authBox->move(authBox->x(), y);
}

int OrvWiFiLoginDialogPrivate::contentHeight() const
{
    const int s = contentsSpacing;
    int height = QFontMetrics(headerLabel->font()).lineSpacing() + 2 * s;
    if (configured) {
        height += infoLabel->heightForWidth(owner->contentsRect().width());
    } else {
        height += loginEdit->height() + s + passwordEdit->height();
        if (!authBox->isHidden())
            height += s + authBox->height();
    }
    return height + s + buttonBox->height();
}

void OrvWiFiLoginDialogPrivate::retranslate()
{
    header = ssid.isEmpty() ? OrvWiFiLoginDialog::tr("WIFI_INPUT_HEADER") : ssid;
    showHeader();
    loginLabel->setText(OrvWiFiLoginDialog::tr("WIFI_LOGIN_LABEL_TEXT"));
    passwordLabel->setText(OrvWiFiLoginDialog::tr("WIFI_PASSWORD_LABEL_TEXT"));
    encryptionLabel->setText(OrvWiFiLoginDialog::tr("WIFI_CRYPTO__LABEL_TEXT"));
    infoLabel->setText(OrvWiFiLoginDialog::tr("WIFI_NETWORK_HAS_PASSWORD"));
}

OrvWiFiLoginDialog::OrvWiFiLoginDialog(QWidget *parent)
    : QDialog(parent, Qt::SubWindow | Qt::FramelessWindowHint), d(new OrvWiFiLoginDialogPrivate(this))
{
    setObjectName(QStringLiteral("OrvWiFiLoginDialog"));
    // Sizes until the style sets its own.
    resize(640, 360);
    d->loginEdit->resize(360, d->loginEdit->sizeHint().height());
    d->passwordEdit->resize(360, d->passwordEdit->sizeHint().height());
    d->hourglass->resize(40, 40);
    d->retranslate();
    d->setButtons();
}

OrvWiFiLoginDialog::~OrvWiFiLoginDialog() = default;

void OrvWiFiLoginDialog::setWiFiModelIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const bool hidden = index.data(HiddenRole).toBool();
    reset();
    d->ssid = hidden ? QString() : index.data(Qt::DisplayRole).toString();
    setHeaderText(networkTitle());
    if (!hidden)
        d->loginEdit->setText(d->ssid);
    d->passwordEdit->setText(index.data(PasswordRole).toString());
    d->configured = index.data(ConfiguredRole).toBool();
    d->setCredentialsVisible(!d->configured);
    d->setButtons();
    if (d->configured) {
        d->encryptionLabel->hide();
        d->authBox->hide();
        d->setButtons();
        d->buttonBox->setFocus();
        return;
    }
    // The list announces the type of a visible network; only a typed one needs it.
    d->encryptionLabel->setVisible(hidden);
    d->authBox->setVisible(hidden);
    (hidden ? d->loginEdit : d->passwordEdit)->setFocus();
}

void OrvWiFiLoginDialog::reset()
{
    setApplyHourglassEnabled(false);
    d->loginEdit->clear();
    d->passwordEdit->clear();
}

void OrvWiFiLoginDialog::clearPassword()
{
    d->passwordEdit->clear();
}

void OrvWiFiLoginDialog::setHeaderText(const QString &text)
{
    d->header = text;
    d->showHeader();
}

void OrvWiFiLoginDialog::setLoginLabelText(const QString &text)
{
    d->loginLabel->setText(text);
}

void OrvWiFiLoginDialog::setPasswordLabelText(const QString &text)
{
    d->passwordLabel->setText(text);
}

void OrvWiFiLoginDialog::setLogin(const QString &login)
{
    d->loginEdit->setText(login);
}

void OrvWiFiLoginDialog::setApplyHourglassEnabled(bool enabled)
{
    d->buttonBox->setButtonEnabled(OrvZuStandardButtons::CONNECT_NETWORK, !enabled);
    d->hourglass->setVisible(enabled);
    if (enabled)
        d->hourglass->raise();
}

int OrvWiFiLoginDialog::contentsSpacing() const
{
    return d->contentsSpacing;
}

void OrvWiFiLoginDialog::setContentsSpacing(int spacing)
{
    d->contentsSpacing = spacing;
}

bool OrvWiFiLoginDialog::isConfigured() const
{
    return d->configured;
}

QString OrvWiFiLoginDialog::headerText() const
{
    return d->header;
}

QString OrvWiFiLoginDialog::networkTitle() const
{
    return d->ssid.isEmpty() ? tr("WIFI_INPUT_HEADER") : d->ssid;
}

QSize OrvWiFiLoginDialog::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(width(), margins.top() + d->contentHeight() + margins.bottom());
}

QLabel *OrvWiFiLoginDialog::infoLabel() const
{
    return d->infoLabel;
}

OrvLineEdit *OrvWiFiLoginDialog::loginEdit() const
{
    return d->loginEdit;
}

OrvLineEdit *OrvWiFiLoginDialog::passwordEdit() const
{
    return d->passwordEdit;
}

OrvZuComboBox *OrvWiFiLoginDialog::authenticationBox() const
{
    return d->authBox;
}

OrvButtonBox *OrvWiFiLoginDialog::buttonBox() const
{
    return d->buttonBox;
}

OrvCircleHourglass *OrvWiFiLoginDialog::hourglass() const
{
    return d->hourglass;
}

void OrvWiFiLoginDialog::onButtonPressed(int button)
{
    switch (button) {
    case OrvZuStandardButtons::CONNECT_NETWORK: {
        if (d->hourglass->isVisible()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << QStringLiteral("\"%1\" Wait wifi connection!").arg(d->loginEdit->text());
            return;
        }
        setApplyHourglassEnabled(true);
        if (d->configured) {
            Q_EMIT connectToWifiClicked();
            return;
        }
        const QVariant value = d->authBox->itemData(d->authBox->currentIndex());
        Q_EMIT authorizationWifiRequired(d->loginEdit->text(), d->passwordEdit->text(), value.isValid() ? value.toInt() : 0);
        return;
    }
    case OrvZuStandardButtons::FORGET_NETWORK:
        Q_EMIT forgetButtonClicked();
        return;
    case OrvZuStandardButtons::CLOSE:
        setApplyHourglassEnabled(false);
        reject();
        return;
    default:
        return;
    }
}

bool OrvWiFiLoginDialog::event(QEvent *event)
{
    if (event->type() == QEvent::Type(OrvStyleManager::RelayoutEvent))
        d->relayout();
    return QDialog::event(event);
}

bool OrvWiFiLoginDialog::eventFilter(QObject *watched, QEvent *event)
{
    // OK on a field opens the on-screen keyboard; the field still gets the key.
    if (event->type() == QEvent::KeyPress && (watched == d->loginEdit || watched == d->passwordEdit)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
        openSoftwareInputPanel();
    return QDialog::eventFilter(watched, event);
}

void OrvWiFiLoginDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Home || key == Orv::Key_Back) {
        reject();
        return;
    }
    d->focusChain.processKey(key);
    // Unused keys stop here too.
    event->accept();
}

void OrvWiFiLoginDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter, this);
}

void OrvWiFiLoginDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    d->relayout();
}

void OrvWiFiLoginDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QDialog::changeEvent(event);
}

#include "moc_orvwifilogindialog.cpp"
