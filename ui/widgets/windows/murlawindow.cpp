#include "widgets/windows/murlawindow.h"

#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/windows/windowplacement_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Zu {

MurlaWindow::MurlaWindow(QWidget *parent)
    : QWidget(parent), m_header(new QLabel(this)), m_description(new QLabel(this)), m_buttons(new OrvButtonBox(this)),
      m_authorization(std::make_unique<OrvButton>(AuthorizationButtonId, QString()))
{
    setObjectName(QStringLiteral("MurlaWindow"));
    m_header->setObjectName(QStringLiteral("MurlaWindow_HeaderLabel"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setAlignment(Qt::AlignCenter);
    m_description->setObjectName(QStringLiteral("MurlaWindow_DescriptionLabel"));
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    m_buttons->setObjectName(QStringLiteral("MurlaWindow_ButtonBox"));
    m_buttons->addButton(m_authorization.get());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_description, 1);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    setFocusProxy(m_buttons);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, [this](int id) {
        if (id == AuthorizationButtonId)
            Q_EMIT authorizationButtonPressed();
    });
    retranslate();
}

MurlaWindow::~MurlaWindow()
{
    // The box keeps a pointer to the button: empty it first.
    m_buttons->clearButtons();
}

QString MurlaWindow::headerText() const
{
    return m_header->text();
}

QString MurlaWindow::descriptionText() const
{
    return m_description->text();
}

OrvButtonBox *MurlaWindow::buttonBox() const
{
    return m_buttons;
}

bool MurlaWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        placeWindowByCustomAlignment(this);
    return handled;
}

void MurlaWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MurlaWindow::retranslate()
{
    m_header->setText(tr("MURLA_ACCOUNT"));
    m_description->setText(tr("MURLA_DESCRIPTION"));
    m_authorization->setText(tr("MURLA_AUTHORIZATION"));
    m_buttons->updateGeometry();
    m_buttons->update();
}

} // namespace Zu

#include "moc_murlawindow.cpp"
