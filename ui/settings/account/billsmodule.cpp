#include "settings/account/billsmodule.h"

#include "settings/account/billdetailswindow.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/views/accountviewfactory.h"
#include "commerce/sdpbills.h"
#include "commerce/sdpbillsdetailsreader.h"
#include "commerce/sdpbillsinforeader.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpbackendgateway.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "vodscreens/base/orvzucategorizedcontentmodule_p.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <memory>

namespace Zu {

namespace {
const int BillAmountRole = 532;
const int BillIdRole = 533;
// The amount reported while a bill's details have no bill.
const int NoBillAmount = 65535;
// An input without a transition: the key moved the focus and is done.
const int FocusMovedInput = -1000;
} // namespace

class BillsModulePrivate : public OrvZuCategorizedContentModulePrivate
{
public:
    BillsModulePrivate() : faqButton(0, QString()) { }

    void rebuildPeriods();
    void rebuildBills(int period);
    // Says so over the content when there are no bills to show.
    void updateEmptyText();
    QString balanceLine() const;
    int detailsAmount() const;
    void logEvent(OrvStatisticsCollector::BillEventType type, const QString &category, int value) const;
    void requestInfo();
    void requestDetails(qint64 billId);
    // The FAQ button at the foot of the period column.
    void placeFaqButton();

    QPointer<OrvSDP> sdp;
    QPointer<OrvZuContentInfoFrame> billsFrame;
    OrvStandardItemModel billsModel;
    OrvStandardItemModel periodsModel;
    // The records of the latest requests; an answer to an earlier request
    // fills its own record and is dropped.
    std::shared_ptr<Sdp::Bills::InfoResponse> info = std::make_shared<Sdp::Bills::InfoResponse>();
    std::shared_ptr<Sdp::Bills::DetailsResponse> details = std::make_shared<Sdp::Bills::DetailsResponse>();
    QPointer<BillDetailsWindow> detailsWindow;
    QPointer<OrvTextBrowserWindow> faqPage;
    QPointer<OrvButtonBox> faqButtonBox;
    OrvButton faqButton;

private:
    Q_DECLARE_PUBLIC(BillsModule)
};

// One request's answer: handed to the module only while it is the latest
// request of its kind.
class BillsRequest : public Orv::AsyncTaskResult::Listener
{
public:
    enum Kind {
        Info,
        Details
    };
    BillsRequest(BillsModule *module, Kind kind, std::shared_ptr<void> record)
        : m_module(module)
        , m_kind(kind)
        , m_record(std::move(record))
    { }

    void onReady(Orv::AsyncTaskResult *result) override
    {
        BillsModule *module = m_module.data();
        if (!module)
            return;
        BillsModulePrivate *d = module->d_func();
        if (m_kind == Info) {
            if (d->info.get() != m_record.get())
                return;
            if (result->hasError())
                module->onErrorInfoResponse();
            else
                module->onSuccesInfoResponse();
        } else if (d->details.get() == m_record.get() && !result->hasError()) {
            module->processDetailsResponse();
        }
    }

private:
    QPointer<BillsModule> m_module;
    Kind m_kind;
    std::shared_ptr<void> m_record;
};

void BillsModulePrivate::requestInfo()
{
    Q_Q(BillsModule);
    info = std::make_shared<Sdp::Bills::InfoResponse>();
    Sdp::BackendGateway *gateway = sdp ? sdp->gateway() : nullptr;
    if (!gateway)
        return;
    // The reader belongs to the task; the record lives as long as one of
    // the two still needs it.
    if (Orv::AsyncTaskResult *task = gateway->billsInfo(new Sdp::Bills::InfoReader(info.get())))
        task->ownListener(new BillsRequest(q, BillsRequest::Info, info));
}

void BillsModulePrivate::requestDetails(qint64 billId)
{
    Q_Q(BillsModule);
    details = std::make_shared<Sdp::Bills::DetailsResponse>();
    Sdp::BackendGateway *gateway = sdp ? sdp->gateway() : nullptr;
    if (!gateway)
        return;
    if (Orv::AsyncTaskResult *task = gateway->billsDetails(new Sdp::Bills::DetailsReader(details.get()), billId))
        task->ownListener(new BillsRequest(q, BillsRequest::Details, details));
}

void BillsModulePrivate::rebuildPeriods()
{
    QList<OrvStandardItem> rows;
    for (int i = 0; i < info->bills.size(); ++i)
        rows << OrvStandardItem(info->bills.at(i).period, i);
    periodsModel.setItems(rows);
    // No period left: the bills of an earlier answer go with them.
    if (rows.isEmpty())
        billsModel.setItems({});
    updateEmptyText();
    // An empty column cannot show the focus: the FAQ button, the one thing
    // left to press, takes it.
    QWidget *focus = window ? window->focusWidget() : nullptr;
    if (rows.isEmpty() && focus && faqButtonBox && faqButtonBox->isVisibleTo(window) && focus != faqButtonBox
        && !faqButtonBox->isAncestorOf(focus))
        faqButtonBox->setFocus();
}

void BillsModulePrivate::rebuildBills(int period)
{
    QList<OrvStandardItem> rows;
    for (const Sdp::Bills::BillInfo &bill : info->bills.at(period).billInfos) {
        const QString date = platformDateText(bill.billDate);
        OrvStandardItem row(date.isEmpty()
                                ? QCoreApplication::translate("Zu::BillsModule", "BILL_%1").arg(bill.billNum)
                                : QCoreApplication::translate("Zu::BillsModule", "BILL_%1_from_%2").arg(bill.billNum, date));
        row.insert(BillAmountRole, priceToTextWithPenny(bill.toPay));
        row.insert(BillIdRole, bill.bill);
        rows << row;
    }
    billsModel.setItems(rows);
    updateEmptyText();
}

void BillsModulePrivate::updateEmptyText()
{
    if (!window)
        return;
    const bool empty = billsModel.rowCount() == 0;
    window->setInfoText(empty ? QCoreApplication::translate("Zu::BillsModule", "NO_BILLS") : QString());
    window->setInfoTextVisible(empty);
}

QString BillsModulePrivate::balanceLine() const
{
    const OrvSDPAccount *account = sdp ? &sdp->account() : nullptr;
    if (!account || !account->hasFinancialAccount())
        return QString();
    const QString balance = account->billingInfoValid ? priceToTextWithPenny(account->balance) : QStringLiteral("-/-");
    return QCoreApplication::translate("Zu::BillsModule", "YOUR_BALANCE: ") + balance;
}

int BillsModulePrivate::detailsAmount() const
{
    return details->billInfos.isEmpty() ? NoBillAmount : int(details->billInfos.first().toPay);
}

void BillsModulePrivate::logEvent(OrvStatisticsCollector::BillEventType type, const QString &category, int value) const
{
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->logBillEvent(type, category, value, orv_currentDateTime());
}

const char BillsModule::ModuleName[] = "Bills";

BillsModule::BillsModule(QObject *parent) : BillsModule(nullptr, parent) { }

BillsModule::BillsModule(OrvSDP *client, QObject *parent) : OrvZuCategorizedContentModule(*new BillsModulePrivate, parent)
{
    Q_D(BillsModule);
    Zu::ApplicationContext *context = appContext();
    d->sdp = client ? client : context && context->sdp() ? context->sdp() : OrvSDP::instance();
    setLogTag("BILLS");
}

BillsModule::~BillsModule()
{
    Q_D(BillsModule);
    // The views must not outlive the models held here.
    if (d->window) {
        d->window->setCategoryModel(nullptr);
        d->window->setContentModel(0, nullptr);
    }
}

void BillsModule::onInitView(QWidget *parent)
{
    Q_D(BillsModule);
    OrvZuCategorizedContentModule::onInitView(parent);
    OrvZuCategorizedContentWindow *view = d->window;
    d->billsFrame = createBillsView(view);
    view->setView(0, d->billsFrame);
    view->setCategoryModel(&d->periodsModel);
    view->setContentModel(0, &d->billsModel);
    view->setRightKeyAvailable(false);
    view->setShowCounterInSubHeader(false);
    setPropertyByObjectName(view, "CategoryRender", "no-counter", true);
    view->enableInfoHeader();
    // Titled before, and whatever, the platform answers.
    view->setCategoryHeader(tr("BILLS"), QString());

    auto *details = new BillDetailsWindow(view);
    details->hide();
    details->setAutoFillBackground(true);
    details->setBackgroundRole(QPalette::Shadow);
    connect(details, &BillDetailsWindow::refillAccount, this, &BillsModule::onRefillAccount);
    view->setDetailWidget(details);
    d->detailsWindow = details;

    auto *faq = new OrvTextBrowserWindow(parent);
    faq->setObjectName(QStringLiteral("ServiceDetailWidget"));
    faq->setAutoFillBackground(true);
    faq->setBackgroundRole(QPalette::Shadow);
    faq->setText(tr("FAQ"));
    faq->hide();
    faq->installEventFilter(this);
    d->faqPage = faq;

    auto *box = new OrvButtonBox(view);
    box->setObjectName(QStringLiteral("BillsFaqButtonBox"));
    d->faqButton.setText(tr("FAQ_BUTTON"));
    d->faqButton.setSelectedImageUrl(QStringLiteral(":/style/pix/standardbuttons/About_on.png"));
    d->faqButton.setImageUrl(QStringLiteral(":/style/pix/standardbuttons/About_off.png"));
    box->addButton(&d->faqButton);
    box->setButtonAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(box, qOverload<int>(&OrvButtonBox::buttonPressed), this, &BillsModule::showFaq);
    d->faqButtonBox = box;
    // Follows the column wherever the window lays it out, and its style.
    view->categoryPanel()->installEventFilter(this);
    box->installEventFilter(this);
    d->placeFaqButton();
}

void BillsModulePrivate::placeFaqButton()
{
    if (!window || !faqButtonBox)
        return;
    const QRect column = window->categoryPanel()->geometry();
    // Clear of the key hints' band at the screen's foot (styled
    // "keyHintHeight"): the band never has to leave the bottom, where it
    // would hide the screen's header, to keep the focused button in sight.
    int bottom = column.bottom();
    if (const QWidget *screen = faqButtonBox->parentWidget()) {
        const int keyHintHeight = faqButtonBox->property("keyHintHeight").toInt();
        if (keyHintHeight > 0)
            bottom = qMin(bottom, screen->height() - keyHintHeight - 1);
    }
    // Never above the column, however short the column is.
    const int height = qMax(0, qMin(faqButtonBox->sizeHint().height(), bottom - column.top() + 1));
    faqButtonBox->setGeometry(column.x(), bottom - height + 1, column.width(), height);
}

void BillsModule::onActivate()
{
    Q_D(BillsModule);
    OrvZuCategorizedContentModule::onActivate();
    if (d->window)
        d->window->setInfoHeader(d->balanceLine());
    d->requestInfo();
}

void BillsModule::updateTranslatedText()
{
    Q_D(BillsModule);
    OrvZuCategorizedContentModule::updateTranslatedText();
    d->faqButton.setText(tr("FAQ_BUTTON"));
    if (d->faqButtonBox) {
        // The box measures its captions as buttons are added.
        d->faqButtonBox->clearButtons();
        d->faqButtonBox->addButton(&d->faqButton);
        d->placeFaqButton();
    }
    if (d->faqPage)
        d->faqPage->setText(tr("FAQ"));
    d->updateEmptyText();
    if (d->window)
        d->window->setCategoryHeader(tr("BILLS"),
                                     d->info && !d->info->unls.isEmpty() ? tr("SAN: %1").arg(d->info->unls) : QString());
}

void BillsModule::onSuccesInfoResponse()
{
    Q_D(BillsModule);
    if (d->window)
        d->window->setCategoryHeader(tr("BILLS"), tr("SAN: %1").arg(d->info->unls));
    if (!d->info->message.isEmpty()) {
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
            engine->addNotification(QCoreApplication::translate("QObject", "WARNING"), d->info->message);
    }
    d->rebuildPeriods();
    onCategorySelected(d->periodsModel.index(0, 0));
}

void BillsModule::onErrorInfoResponse()
{
    Q_D(BillsModule);
    d->rebuildPeriods();
}

void BillsModule::onCategorySelected(const QModelIndex &index)
{
    Q_D(BillsModule);
    const int row = index.isValid() ? index.row() : -1;
    if (row >= 0 && row < d->info->bills.size())
        d->rebuildBills(row);
    OrvZuCategorizedContentModule::onCategorySelected(index);
}

int BillsModule::viewIndexForCategory(const QModelIndex &) const
{
    return 0;
}

void BillsModule::processControllerState(int state)
{
    Q_D(BillsModule);
    const QString period = d->window ? d->window->currentCategoryName() : QString();
    switch (state) {
    case CategoryState:
        if (d->faqButtonBox)
            d->faqButtonBox->show();
        d->logEvent(OrvStatisticsCollector::BillEvent_Entered, QString(), 0);
        break;
    case ContentState:
        if (d->faqButtonBox)
            d->faqButtonBox->hide();
        d->logEvent(OrvStatisticsCollector::BillEvent_Category, period, 0);
        break;
    case DetailsState: {
        const QModelIndex current = d->window ? d->window->currentContentIndex() : QModelIndex();
        bool ok = false;
        const qint64 id = current.data(BillIdRole).toLongLong(&ok);
        d->requestDetails(ok ? id : 0);
        break;
    }
    default: break;
    }
    OrvZuCategorizedContentModule::processControllerState(state);
}

void BillsModule::processDetailsResponse()
{
    Q_D(BillsModule);
    if (d->detailsWindow)
        d->detailsWindow->setData(*d->details);
    d->logEvent(OrvStatisticsCollector::BillEvent_Details, d->window ? d->window->currentCategoryName() : QString(),
                d->detailsAmount());
}

void BillsModule::onRefillAccount()
{
    Q_D(BillsModule);
    Zu::ApplicationContext *context = appContext();
    if (Zu::ApplicationControllerInterface *controller = context ? context->appController() : nullptr)
        controller->activateModule(QStringLiteral("ReplenishAccountByArbCard"), QString());
    d->logEvent(OrvStatisticsCollector::BillEvent_TopUp, d->window ? d->window->currentCategoryName() : QString(),
                d->detailsAmount());
}

void BillsModule::showFaq()
{
    Q_D(BillsModule);
    if (!d->faqPage)
        return;
    // A page over the whole screen, inside its safe area: a box over the
    // list would cut the bills under it in half.
    if (QWidget *screen = d->faqPage->parentWidget())
        d->faqPage->setGeometry(safeContentsRect(screen));
    d->faqPage->raise();
    d->faqPage->show();
    d->faqPage->setFocus();
}

int BillsModule::inputForController(int state, int key)
{
    Q_D(BillsModule);
    if (d->window && d->faqButtonBox) {
        QWidget *focus = QApplication::focusWidget();
        const bool inBox = focus && (focus == d->faqButtonBox || d->faqButtonBox->isAncestorOf(focus));
        const QModelIndex period = d->window->currentCategoryIndex();
        const bool noPeriods = d->periodsModel.rowCount() == 0;
        const bool lastPeriod = noPeriods || (period.isValid() && period.row() == d->periodsModel.rowCount() - 1);
        if (state == CategoryState && key == Qt::Key_Down && !inBox && lastPeriod && d->faqButtonBox->isVisible()) {
            d->faqButtonBox->setFocus();
            return FocusMovedInput;
        }
        // Nothing above the button to take the focus.
        if (key == Qt::Key_Up && inBox && noPeriods)
            return FocusMovedInput;
        if (key == Qt::Key_Up && inBox)
            d->window->setState(CategoryState);
    }
    return OrvZuCategorizedContentModule::inputForController(state, key);
}

bool BillsModule::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(BillsModule);
    // The column moves, or the screen (the key hints' band at its foot).
    if (d->window && (watched == d->window->categoryPanel() || watched == d->window)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        d->placeFaqButton();
    // The button's own keys are its own.
    if (watched == d->faqButtonBox) {
        if (int(event->type()) == OrvStyleManager::RelayoutEvent)
            d->placeFaqButton();
        return false;
    }
    if (watched == d->faqPage && d->faqPage->isVisible() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == Orv::Key_Back) {
            d->faqPage->hide();
            if (d->faqButtonBox)
                d->faqButtonBox->setFocus();
            return true;
        }
        return key != Qt::Key_Up && key != Qt::Key_Down;
    }
    return OrvZuCategorizedContentModule::eventFilter(watched, event);
}

} // namespace Zu

#include "moc_billsmodule.cpp"
