#include "settings/account/servicesubscriptionoptionsmodule.h"

#include "settings/account/accountinstructions_p.h"

#include "catalogue/servicelayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvcallback.h"
#include "models/servicesubscriptionoptionsmodel.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservicesubscriptionoption.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtGui/QFontMetrics>

namespace Zu {

namespace {

// The selector is as wide as its longest option needs, within the screen;
// only an option wider than the screen still ends in an ellipsis.
class SubscriptionOptionsSelector : public ZuSelectorWidget
{
public:
    using ZuSelectorWidget::ZuSelectorWidget;

    QSize sizeHint() const override
    {
        QSize hint = ZuSelectorWidget::sizeHint();
        const QAbstractItemModel *options = model();
        OrvListView *list = listView();
        if (!options || !list || options->rowCount() == 0)
            return hint;
        const QFontMetrics metrics(list->font());
        int widest = 0;
        for (int row = 0; row < options->rowCount(); ++row)
            widest = qMax(widest, metrics.horizontalAdvance(options->index(row, 0).data(Qt::DisplayRole).toString()));
        const int textLeft = list->itemRender() ? propertyAsPoint(list->itemRender(), "textTopleft").x() : 0;
        // What lies around a row's own width: our margins and the list's frame.
        const QRect row = list->visualRect(options->index(0, 0));
        const QMargins margins = contentsMargins();
        const int around = row.width() > 0 && width() > row.width()
                               ? width() - row.width()
                               : margins.left() + margins.right() + list->width() - list->contentsRect().width();
        const int needed = around + textLeft + widest + 2 * metrics.averageCharWidth();
        const QWidget *screen = parentWidget();
        const int room = screen ? screen->width() - 2 * qMax(margins.left(), 0) : needed;
        hint.setWidth(qMax(hint.width(), qMin(needed, room)));
        return hint;
    }
};

} // namespace

const char ServiceSubscriptionOptionsModule::ModuleName[] = "SubscriptionOptionsSelector";

ServiceSubscriptionOptionsModule::ServiceSubscriptionOptionsModule(QObject *parent)
    : ServiceSubscriptionOptionsModule(nullptr, parent)
{ }

ServiceSubscriptionOptionsModule::ServiceSubscriptionOptionsModule(Orv::SdpBonuses *bonuses, QObject *parent)
    : OrvApplicationModule(parent)
    , m_bonuses(bonuses)
{
    setBlackoutEnabled(true);
    setLogTag("SUBSCRIPTION_OPTIONS");
}

ServiceSubscriptionOptionsModule::~ServiceSubscriptionOptionsModule()
{
    // The list must not outlive its model, a child of this module.
    if (m_widget)
        m_widget->setModel(nullptr);
}

void ServiceSubscriptionOptionsModule::createView(QWidget *parent)
{
    m_model = new ServiceSubscriptionOptionsModel(this);
    m_model->setBonuses(m_bonuses);
    auto *widget = new SubscriptionOptionsSelector(parent, Qt::SubWindow);
    m_widget = widget;
    widget->setItemRender(
        Renders::createRender(widget, initSubscriptionOptionRender, QStringLiteral("SubscriptionOptionRender")));
    widget->setListViewObjectName(QStringLiteral("ServiceSubscriptionOptionsModule_ZuSelectorWidget_OrvListView"));
    widget->setObjectName(QStringLiteral("ServiceSubscriptionOptionsModule_ZuSelectorWidget"));
    widget->setModel(m_model);
    setFocusInSubWindow(widget);
    connect(widget, &ZuSelectorWidget::activated, this, &ServiceSubscriptionOptionsModule::onActivated);
}

void ServiceSubscriptionOptionsModule::onInitView(QWidget *parent)
{
    createView(parent);
    setView(m_widget);
    updateTranslatedText();
}

void ServiceSubscriptionOptionsModule::updateTranslatedText()
{
    if (m_widget)
        m_widget->setHeaderText(tr("SUBSCRIPTION_PURCHASE").toUpper());
}

bool ServiceSubscriptionOptionsModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query = AccountInstructions::query(instructions);
    if (m_model)
        m_model->setService(AccountInstructions::decimal(AccountInstructions::item(query, "serviceId")));
    if (m_widget) {
        resizeToSizeHint(m_widget);
        alignWidget(m_widget, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return true;
}

void ServiceSubscriptionOptionsModule::onActivated(const QModelIndex &index)
{
    emitExit();
    const Sdp::ServiceSubscriptionOption option = m_model ? m_model->optionForIndex(index) : Sdp::ServiceSubscriptionOption();
    if (option.kind() == Sdp::ServiceSubscriptionOption::NoKind)
        return;
    info() << "option chosen:" << option.kind() << option.bonusOptionId();
    callbackForResult().invoke(Q_ARG(Sdp::ServiceSubscriptionOption, option));
}

} // namespace Zu

#include "moc_servicesubscriptionoptionsmodule.cpp"
