#include "widgets/windows/multiscreendevicesettingswidget.h"

#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"
#include "widgets/windows/loginpasswordinfowidget.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// A row until the style gives the render its height.
const int DeviceSettingsRowHeight = 56;

} // namespace

namespace Zu {

MultiScreenDeviceSettingsWidget::MultiScreenDeviceSettingsWidget(QWidget *parent)
    : BaseMultiScreenWidget(parent)
    , m_list(new OrvListView(this))
    , m_activation(new LoginPasswordInfoWidget(this))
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
    m_activation->setObjectName(QStringLiteral("MultiScreenDeviceSettingsWidget_Activation"));
    for (QLabel *label : {m_activation->loginHeaderLabel(), m_activation->passwordHeaderLabel(), m_activation->loginLabel(),
                          m_activation->passwordLabel()})
        label->setTextFormat(Qt::PlainText);
    contentLayout()->addWidget(m_list, 1);
    contentLayout()->addWidget(m_activation);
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
    m_activation->setLoginText(number);
    m_activation->updateGeometry();
}

QString MultiScreenDeviceSettingsWidget::activationNumber() const
{
    return m_activation->loginLabel()->text();
}

void MultiScreenDeviceSettingsWidget::setActivationCode(const QString &code)
{
    m_activation->setPasswordText(code);
    m_activation->updateGeometry();
}

QString MultiScreenDeviceSettingsWidget::activationCode() const
{
    return m_activation->passwordLabel()->text();
}

void MultiScreenDeviceSettingsWidget::setActivationNumberCaption(const QString &text)
{
    m_activation->setLoginHeader(text);
    m_activation->updateGeometry();
}

void MultiScreenDeviceSettingsWidget::setActivationCodeCaption(const QString &text)
{
    m_activation->setPasswordHeader(text);
    m_activation->updateGeometry();
}

LoginPasswordInfoWidget *MultiScreenDeviceSettingsWidget::activationTable() const
{
    return m_activation;
}

OrvListView *MultiScreenDeviceSettingsWidget::listView() const
{
    return m_list;
}

} // namespace Zu

#include "moc_multiscreendevicesettingswidget.cpp"
