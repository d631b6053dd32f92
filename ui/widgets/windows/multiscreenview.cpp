#include "widgets/windows/multiscreenview.h"

#include "toolkit/orvstylemanager.h"
#include "widgets/windows/multiscreendevicesettingswidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"
#include "widgets/windows/multiscreenlistwidget.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/windowplacement_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

namespace Zu {

MultiScreenView::MultiScreenView(QWidget *parent)
    : QWidget(parent),
      m_header(new OrvZuHeaderWidget(this)),
      m_list(new MultiScreenListWidget(this)),
      m_settings(new MultiScreenDeviceSettingsWidget(this)),
      m_activation(new MultiScreenInputActivationWidget(this)),
      m_pages(new QStackedLayout)
{
    setObjectName(QStringLiteral("MultiScreenView"));
    m_header->setObjectName(QStringLiteral("MultiScreenView_Header"));
    auto *layout = new QVBoxLayout(this);
    // The style's margins are the panel's own: the layout adds none of its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addLayout(m_pages, 1);
    for (QWidget *page : {static_cast<QWidget *>(m_list), static_cast<QWidget *>(m_settings),
                          static_cast<QWidget *>(m_activation)}) {
        m_pages->addWidget(page);
        page->hide();
    }
    connect(m_list, &MultiScreenListWidget::activated, this, &MultiScreenView::deviceItemActivated);
    connect(m_settings, &MultiScreenDeviceSettingsWidget::activated, this, &MultiScreenView::actionItemActivated);
    connect(m_activation, &MultiScreenInputActivationWidget::buttonPressed, this,
            &MultiScreenView::activationButtonPressed);
    retranslate();
}

MultiScreenView::~MultiScreenView() = default;

MultiScreenListWidget *MultiScreenView::listDeviceWidget() const
{
    return m_list;
}

MultiScreenDeviceSettingsWidget *MultiScreenView::deviceSettingsWidget() const
{
    return m_settings;
}

MultiScreenInputActivationWidget *MultiScreenView::activationWidget() const
{
    return m_activation;
}

void MultiScreenView::setHeaderText(const QString &text)
{
    m_header->setHeaderText(text);
}

QString MultiScreenView::headerText() const
{
    return m_header->headerText();
}

void MultiScreenView::setSubHeaderText(const QString &text)
{
    m_header->setSubHeaderText(text);
}

QString MultiScreenView::subHeaderText() const
{
    return m_header->subHeaderText();
}

OrvZuHeaderWidget *MultiScreenView::headerWidget() const
{
    return m_header;
}

void MultiScreenView::hideCurrentWidget()
{
    if (m_current)
        m_current->hide();
}

void MultiScreenView::setCurrentWidget(QWidget *page)
{
    if (!page || m_pages->indexOf(page) < 0)
        return;
    m_current = page;
}

QWidget *MultiScreenView::currentWidget() const
{
    return m_current;
}

void MultiScreenView::showCurrentWidget()
{
    if (!m_current)
        return;
    // Only the current page is shown; the others stay hidden under it.
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *page = m_pages->widget(i);
        if (page != m_current)
            page->hide();
    }
    m_pages->setCurrentWidget(m_current);
    m_current->show();
    setFocusProxy(m_current);
    m_current->setFocus();
    if (QLayout *box = layout())
        box->activate();
    placeWindowByCustomAlignment(this);
}

bool MultiScreenView::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (int(event->type()) == OrvStyleManager::RelayoutEvent) {
        // The header's text starts where the pages' texts do: the style's
        // inset of headers is left out here.
        const QMargins header = m_header->contentsMargins();
        m_header->setContentsMargins(0, header.top(), 0, header.bottom());
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        placeWindowByCustomAlignment(this);
    return handled;
}

void MultiScreenView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MultiScreenView::retranslate()
{
    m_settings->setActivationNumberCaption(tr("DEVICE_SETTINGS_LOGIN_HEADER"));
    m_settings->setActivationCodeCaption(tr("DEVICE_SETTINGS_PASSWORD_HEADER"));
}

} // namespace Zu

#include "moc_multiscreenview.cpp"
