#include "widgets/windows/basemultiscreenwidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Zu {

BaseMultiScreenWidget::BaseMultiScreenWidget(QWidget *parent)
    : QWidget(parent), m_description(new QLabel(this)), m_content(new QVBoxLayout)
{
    m_description->setObjectName(QStringLiteral("BaseMultiScreenWidget_DescriptionLabel"));
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    m_description->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_description);
    layout->addLayout(m_content, 1);
}

BaseMultiScreenWidget::~BaseMultiScreenWidget() = default;

void BaseMultiScreenWidget::setDescription(const QString &text)
{
    m_description->setText(text);
    m_description->setVisible(!text.isEmpty());
}

QString BaseMultiScreenWidget::description() const
{
    return m_description->text();
}

QVBoxLayout *BaseMultiScreenWidget::contentLayout() const
{
    return m_content;
}

} // namespace Zu

#include "moc_basemultiscreenwidget.cpp"
