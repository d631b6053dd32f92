#include "widgets/orvzupindialog.h"

#include "toolkit/orvlineedit.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzurejectkeys.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

OrvZuPinDialog::OrvZuPinDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_header(new QLabel(this))
    , m_edit(new OrvLineEdit(this))
    , m_wrongEntry(new QLabel(this))
{
    setObjectName(QStringLiteral("OrvZuPinDialog"));
    m_header->setObjectName(QStringLiteral("OrvZuPinDialog_HeaderLabel"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setWordWrap(true);
    m_header->setAlignment(Qt::AlignCenter);
    m_edit->setFocusPolicy(Qt::StrongFocus);
    m_edit->setObjectName(QStringLiteral("OrvZuPinDialog_LineEdit"));
    m_edit->setPasswordMode(true);
    m_edit->setInputMethodHints(m_edit->inputMethodHints() | Qt::ImhDigitsOnly);
    m_edit->setMaxLength(MaxPinLength);
    m_wrongEntry->setObjectName(QStringLiteral("OrvZuPinDialog_WrongEntryLabel"));
    m_wrongEntry->setTextFormat(Qt::PlainText);
    m_wrongEntry->setAlignment(Qt::AlignCenter);
    m_wrongEntry->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_edit, 0, Qt::AlignHCenter);
    layout->addWidget(m_wrongEntry);
    connect(m_edit, &OrvLineEdit::returnPressed, this, &QDialog::accept);
    retranslate();
}

OrvZuPinDialog::~OrvZuPinDialog()
{
    if (OrvPinPrompt::instance() == this)
        OrvPinPrompt::setInstance(nullptr);
}

void OrvZuPinDialog::preparePrompt(const QString &header, bool retry)
{
    m_header->setText(header);
    m_wrongEntry->setVisible(retry);
    m_edit->clear();
    m_edit->setFocus();
}

void OrvZuPinDialog::placeOverParent()
{
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!over)
        return;
    // With the style's fonts, as the layout will size it when shown.
    ensurePolished();
    layout()->activate();
    const int width = over->width() * WidthSixteenths / 16;
    const int height =
        std::max({sizeHint().height(), minimumSizeHint().height(), hasHeightForWidth() ? heightForWidth(width) : 0});
    QRect place(0, 0, width, height);
    place.moveCenter(QRect(over->mapToGlobal(QPoint(0, 0)), over->size()).center());
    setGeometry(place);
}

std::optional<QString> OrvZuPinDialog::askPin(const QString &header, bool retry)
{
    preparePrompt(header, retry);
    placeOverParent();
    const int result = exec();
    const QString typed = m_edit->text();
    m_edit->clear();
    // Nothing hands the activation back to the window under the prompt:
    // without it no widget there would show the focus or take the keys.
    OrvSubwindowManager::instance()->notifySubwindowOrderChanged();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return typed;
}

QString OrvZuPinDialog::headerText() const
{
    return m_header->text();
}

bool OrvZuPinDialog::isWrongEntryShown() const
{
    return !m_wrongEntry->isHidden();
}

OrvLineEdit *OrvZuPinDialog::lineEdit() const
{
    return m_edit;
}

void OrvZuPinDialog::retranslate()
{
    m_wrongEntry->setText(tr("WRONG_PIN"));
}

void OrvZuPinDialog::keyPressEvent(QKeyEvent *event)
{
    if (orvZuIsRejectKey(event->key())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "moc_orvzupindialog.cpp"
