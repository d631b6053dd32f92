#include "widgets/windows/multiscreendevicesettingswidget.h"

#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QLabel *deviceSettingsLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A row until the style gives the render its height.
const int DeviceSettingsRowHeight = 56;

} // namespace

namespace Zu {

MultiScreenDeviceSettingsWidget::MultiScreenDeviceSettingsWidget(QWidget *parent)
    : BaseMultiScreenWidget(parent),
      m_list(new OrvListView(this)),
      m_numberCaption(deviceSettingsLabel(this, "MultiScreenDeviceSettingsWidget_ActivationNumberCaption")),
      m_number(deviceSettingsLabel(this, "MultiScreenDeviceSettingsWidget_ActivationNumber")),
      m_codeCaption(deviceSettingsLabel(this, "MultiScreenDeviceSettingsWidget_ActivationCodeCaption")),
      m_code(deviceSettingsLabel(this, "MultiScreenDeviceSettingsWidget_ActivationCode"))
{
    setObjectName(QStringLiteral("MultiScreenDeviceSettingsWidget"));
    m_list->setObjectName(QStringLiteral("MultiScreenDeviceSettingsWidget_ListView"));
    m_list->setFocusPolicy(Qt::StrongFocus);
    OrvItemRender *render = Renders::createRender(m_list, initListPageRender, QStringLiteral("SettingsTreePageRender"));
    render->setHeight(DeviceSettingsRowHeight);
    m_list->setItemRender(render);
    m_selectionFrame = std::make_unique<OrvRectDecorator>();
    m_list->setSelectionFrame(m_selectionFrame.get());
    m_list->setMinimumHeight(3 * DeviceSettingsRowHeight + 20);
    auto *activation = new QGridLayout;
    activation->addWidget(m_numberCaption, 0, 0);
    activation->addWidget(m_number, 0, 1);
    activation->addWidget(m_codeCaption, 1, 0);
    activation->addWidget(m_code, 1, 1);
    activation->setColumnStretch(1, 1);
    contentLayout()->addWidget(m_list, 1);
    contentLayout()->addLayout(activation);
    setFocusProxy(m_list);
    connect(m_list, &OrvListView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT activated(index);
    });
}

MultiScreenDeviceSettingsWidget::~MultiScreenDeviceSettingsWidget()
{
    // The list only borrows the frame.
    m_list->setSelectionFrame(nullptr);
}

void MultiScreenDeviceSettingsWidget::setModel(QAbstractItemModel *model)
{
    if (m_list->model() != model)
        m_list->setModel(model);
    if (model && !m_list->currentIndex().isValid() && model->rowCount() > 0)
        m_list->setCurrentIndex(model->index(0, 0));
}

QAbstractItemModel *MultiScreenDeviceSettingsWidget::model() const
{
    return m_list->model();
}

QModelIndex MultiScreenDeviceSettingsWidget::currentIndex() const
{
    return m_list->currentIndex();
}

void MultiScreenDeviceSettingsWidget::setActivationNumber(const QString &number)
{
    m_number->setText(number);
}

QString MultiScreenDeviceSettingsWidget::activationNumber() const
{
    return m_number->text();
}

void MultiScreenDeviceSettingsWidget::setActivationCode(const QString &code)
{
    m_code->setText(code);
}

QString MultiScreenDeviceSettingsWidget::activationCode() const
{
    return m_code->text();
}

void MultiScreenDeviceSettingsWidget::setActivationNumberCaption(const QString &text)
{
    m_numberCaption->setText(text);
}

void MultiScreenDeviceSettingsWidget::setActivationCodeCaption(const QString &text)
{
    m_codeCaption->setText(text);
}

OrvListView *MultiScreenDeviceSettingsWidget::listView() const
{
    return m_list;
}

} // namespace Zu

#include "moc_multiscreendevicesettingswidget.cpp"
