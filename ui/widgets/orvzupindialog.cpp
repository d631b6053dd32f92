#include "widgets/orvzupindialog.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/orvuishell.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzurejectkeys.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

OrvZuPinDialog::OrvZuPinDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_header(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_edit(new OrvLineEdit(this))
    , m_wrongEntry(new QLabel(this))
{
    setObjectName(QStringLiteral("OrvZuPinDialog"));
    m_header->setObjectName(QStringLiteral("OrvZuPinDialog_HeaderLabel"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setWordWrap(true);
    m_header->setAlignment(Qt::AlignCenter);
    // What follows the prompt's first line reads as text under its heading.
    m_hint->setObjectName(QStringLiteral("OrvZuPinDialog_HintLabel"));
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->hide();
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
    layout->addWidget(m_hint);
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
    m_prompt = header;
    m_header->setText(header.section(QLatin1Char('\n'), 0, 0));
    const QString hint = header.section(QLatin1Char('\n'), 1);
    m_hint->setText(hint);
    m_hint->setVisible(!hint.isEmpty());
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
    int width = over->width() * WidthSixteenths / 16;
    // On a small screen a long prompt widens the dialog, up to the safe
    // area, rather than piling up lines.
    const QMargins outer = contentsMargins();
    const QMargins inner = layout()->contentsMargins();
    const int sides = outer.left() + outer.right() + inner.left() + inner.right();
    const auto lines = [&](const QLabel *label, int w) {
        if (label->isHidden())
            return 0;
        return label->heightForWidth(qMax(1, w - sides)) / qMax(1, QFontMetrics(label->font()).lineSpacing());
    };
    const auto headerLines = [&](int w) { return lines(m_header, w) + lines(m_hint, w); };
    const int step = qMax(1, QFontMetrics(m_header->font()).lineSpacing());
    const int widest = safeAreaRect(over->size()).width();
    while (width < widest && headerLines(width) > MostHeaderLines)
        width = qMin(widest, width + step);
    // As high as the prompt needs at that width: the size hint of a narrower
    // dialog would leave its labels stretched over blank lines.
    const int height = qMax(minimumSizeHint().height(), hasHeightForWidth() ? heightForWidth(width) : sizeHint().height());
    QRect place(0, 0, width, height);
    place.moveCenter(QRect(over->mapToGlobal(QPoint(0, 0)), over->size()).center());
    setGeometry(place);
}

std::optional<QString> OrvZuPinDialog::askPin(const QString &header, bool retry)
{
    preparePrompt(header, retry);
    placeOverParent();
    // The screen under the prompt is dimmed, and its key hints, which name
    // what its keys would do, go until it takes the keys again.
    if (OrvUiShell *shell = OrvUiShell::instance())
        shell->showKeyHintToolTip({}, false);
    // Also leaves no window active: the screen under it takes the keys and
    // shows its focus again, as after a closed notice.
    const int result = execDialog(this);
    const QString typed = m_edit->text();
    m_edit->clear();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return typed;
}

QString OrvZuPinDialog::headerText() const
{
    return m_prompt;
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
