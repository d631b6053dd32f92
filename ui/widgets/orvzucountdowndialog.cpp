#include "widgets/orvzucountdowndialog.h"

#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzurejectkeys.h"
#include "toolkit/orvbutton.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
int s_tickMs = 1000;
}

OrvZuCountdownDialog::OrvZuCountdownDialog(int seconds, int buttonId, const char *buttonTextId, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_seconds(seconds),
      m_left(seconds),
      m_buttonTextId(buttonTextId),
      m_button(std::make_unique<OrvButton>(buttonId, QString())),
      m_header(new QLabel(this)),
      m_text(new QLabel(this)),
      m_count(new QLabel(this)),
      m_buttons(new OrvButtonBox(this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("OrvZuCountdownDialog"));
    m_header->setObjectName(QStringLiteral("OrvZuCountdownDialog_HeaderLabel"));
    m_text->setObjectName(QStringLiteral("OrvZuCountdownDialog_TextLabel"));
    m_count->setObjectName(QStringLiteral("OrvZuCountdownDialog_CountLabel"));
    for (QLabel *label : {m_header, m_text, m_count}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
    }
    m_buttons->setObjectName(QStringLiteral("OrvZuCountdownDialog_ButtonBox"));
    m_buttons->addButton(m_button.get());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_text);
    layout->addWidget(m_count);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, [this](int id) {
        accept();
        Q_EMIT accepted(id);
    });
    m_timer->setInterval(s_tickMs);
    connect(m_timer, &QTimer::timeout, this, &OrvZuCountdownDialog::tick);
    retranslate();
}

OrvZuCountdownDialog::~OrvZuCountdownDialog()
{
    m_buttons->clearButtons();
}

void OrvZuCountdownDialog::setTickIntervalForTest(int ms)
{
    s_tickMs = ms;
}

void OrvZuCountdownDialog::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuCountdownDialog::headerText() const
{
    return m_header->text();
}

void OrvZuCountdownDialog::setText(const QString &text)
{
    m_text->setText(text);
}

QString OrvZuCountdownDialog::text() const
{
    return m_text->text();
}

void OrvZuCountdownDialog::setRejectOnTimeout(bool reject)
{
    m_rejectOnTimeout = reject;
}

int OrvZuCountdownDialog::secondsLeft() const
{
    return m_left;
}

OrvButtonBox *OrvZuCountdownDialog::buttonBox() const
{
    return m_buttons;
}

void OrvZuCountdownDialog::retranslate()
{
    m_button->setText(tr(m_buttonTextId));
    m_buttons->update();
    updateCountText();
}

void OrvZuCountdownDialog::restartCount()
{
    m_left = m_seconds;
    updateCountText();
    m_timer->setInterval(s_tickMs);
    m_timer->start();
    m_buttons->setFocus();
}

void OrvZuCountdownDialog::startCountdown()
{
    restartCount();
    show();
    raise();
    m_buttons->setFocus();
}

void OrvZuCountdownDialog::keyPressEvent(QKeyEvent *event)
{
    if (orvZuIsRejectKey(event->key())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OrvZuCountdownDialog::done(int result)
{
    m_timer->stop();
    QDialog::done(result);
}

void OrvZuCountdownDialog::updateCountText()
{
    m_count->setText(tr("COUNTDOWN_%1_SECONDS").arg(m_left));
}

void OrvZuCountdownDialog::tick()
{
    if (m_left > 0)
        --m_left;
    updateCountText();
    if (m_left > 0)
        return;
    m_timer->stop();
    Q_EMIT countIsOver();
    if (m_rejectOnTimeout)
        reject();
}

#include "moc_orvzucountdowndialog.cpp"
