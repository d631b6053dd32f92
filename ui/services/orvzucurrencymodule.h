#ifndef ORVZUCURRENCYMODULE_H
#define ORVZUCURRENCYMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvCurrencyListModel;
class OrvZuCategorizedContentWindow;
class OrvZuCurrencyModulePrivate;

// The exchange rates screen: the currencies that have rates on the left,
// the rates of the chosen one on the right. Back or Home on the rates
// return to the currencies; on the currencies they leave.
class OrvZuCurrencyModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    enum State {
        CurrencyListState = 0,
        RateListState = 1,
        IdleState = 2
    };

    explicit OrvZuCurrencyModule(QObject *parent = nullptr);
    ~OrvZuCurrencyModule() override;

    QList<QPair<int, QString>> tooltip() const override;

    // Null until the view is built.
    OrvZuCategorizedContentWindow *window() const;
    OrvCurrencyListModel *currencyModel() const;
    OrvCurrencyListModel *rateModel() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    void switchToCurrency(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;
    void updateTranslatedText() override;

private:
    void showCurrentRates();

    std::unique_ptr<OrvZuCurrencyModulePrivate> d;
};

#endif // ORVZUCURRENCYMODULE_H
