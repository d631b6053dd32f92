#include "services/orvzucurrencymodule.h"

#include "catalogue/sociallayouts.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvcurrencylistmodel.h"
#include "models/orvstandarditem.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace {

const int s_currencyEnterInput = 0;
const int s_currencyExitOutput = 0;

} // namespace

class OrvZuCurrencyModulePrivate
{
public:
    explicit OrvZuCurrencyModulePrivate(OrvZuCurrencyModule *module) : q(module) { }

    OrvZuCurrencyModule *q;
    OrvZuCategorizedContentWindow *window = nullptr;
    OrvCurrencyListModel currencies;
    OrvCurrencyListModel rates;
};

OrvZuCurrencyModule::OrvZuCurrencyModule(QObject *parent) : OrvApplicationModule(parent), d(new OrvZuCurrencyModulePrivate(this))
{
    setAppearanceAnimationEnabled(true);
}

OrvZuCurrencyModule::~OrvZuCurrencyModule() = default;

OrvZuCategorizedContentWindow *OrvZuCurrencyModule::window() const
{
    return d->window;
}

OrvCurrencyListModel *OrvZuCurrencyModule::currencyModel() const
{
    return &d->currencies;
}

OrvCurrencyListModel *OrvZuCurrencyModule::rateModel() const
{
    return &d->rates;
}

QList<QPair<int, QString>> OrvZuCurrencyModule::tooltip() const
{
    return {{Orv::Key_Back, QCoreApplication::translate("QObject", "TOOLTIP_BACK")}};
}

void OrvZuCurrencyModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuCategorizedContentWindow(parent);
    d->window->setObjectName(QStringLiteral("CurrencyWindow"));
    d->window->setObjectNameToCategoryPanel(QStringLiteral("Currency_CategoryPanel"));
    d->window->setRightKeyAvailable(false);
    // The currencies count nothing: their names take the whole row.
    d->window->categoryPanel()->setCounterEnabled(false);
    d->window->setView(0, createContentListFrame(d->window, initCurrencyRender, QStringLiteral("CurrencyRender")));
    d->window->setActiveViewIndex(0);
    setView(d->window);
    d->currencies.setCurrencyListType(OrvCurrencyListModel::Tickers);
    d->rates.setCurrencyListType(OrvCurrencyListModel::Currencies);
    d->rates.setIconPath(QStringLiteral(":/style/pix/currency/"));
    // Both lists read what the currency module already holds; later data
    // reach them by themselves.
    for (OrvCurrencyListModel *list : {&d->currencies, &d->rates})
        QMetaObject::invokeMethod(list, "storageDataChanged", Qt::DirectConnection);
    d->window->setCategoryModel(&d->currencies);
    d->window->setContentModel(0, &d->rates);
    connect(d->window, &OrvZuCategorizedContentWindow::categorySelected, this, &OrvZuCurrencyModule::switchToCurrency);
    // Rates that arrive while the screen is open show for the first currency.
    connect(&d->currencies, &QAbstractItemModel::modelReset, this, [this] {
        if (state() == Active)
            showCurrentRates();
    });
    enableController();
}

void OrvZuCurrencyModule::showCurrentRates()
{
    if (!d->window->currentCategoryIndex().isValid() && d->currencies.rowCount() > 0)
        d->window->setCurrentCategoryIndex(d->currencies.index(0, 0));
    switchToCurrency(d->window->currentCategoryIndex());
}

void OrvZuCurrencyModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(IdleState);
    machine->addTransition(IdleState, s_currencyEnterInput, CurrencyListState, OrvMealyMachine::NoOutput);
    machine->addTransition(CurrencyListState, Qt::Key_Right, RateListState, OrvMealyMachine::NoOutput);
    machine->addTransition(CurrencyListState, Qt::Key_Home, IdleState, s_currencyExitOutput);
    machine->addTransition(CurrencyListState, Orv::Key_Back, IdleState, s_currencyExitOutput);
    machine->addTransition(RateListState, Qt::Key_Left, CurrencyListState, OrvMealyMachine::NoOutput);
    machine->addTransition(RateListState, Qt::Key_Home, CurrencyListState, OrvMealyMachine::NoOutput);
    machine->addTransition(RateListState, Orv::Key_Back, CurrencyListState, OrvMealyMachine::NoOutput);
}

void OrvZuCurrencyModule::processControllerState(int state)
{
    if (d->window && (state == CurrencyListState || state == RateListState))
        d->window->setState(state);
}

void OrvZuCurrencyModule::processControllerOutput(int output)
{
    if (output == s_currencyExitOutput)
        emitExit();
}

void OrvZuCurrencyModule::switchToCurrency(const QModelIndex &index)
{
    const QString currency = index.data(OrvStandardItem::IdRole).toString();
    qDebug() << "void OrvZuCurrencyModule::switchToCurrency(const QModelIndex&)" << index << currency;
    d->rates.setCurrencyCategory(currency);
}

void OrvZuCurrencyModule::onActivate()
{
    d->window->enableArrowHints();
    controller()->processKey(s_currencyEnterInput);
    showCurrentRates();
}

void OrvZuCurrencyModule::onDeactivate()
{
    if (d->window)
        d->window->disableArrowHints();
}

void OrvZuCurrencyModule::updateTranslatedText()
{
    if (d->window)
        d->window->setCategoryHeader(tr("Currency"), tr("CURRENCIES"));
}

#include "moc_orvzucurrencymodule.cpp"
