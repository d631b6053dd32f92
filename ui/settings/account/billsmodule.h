#ifndef ZU_BILLSMODULE_H
#define ZU_BILLSMODULE_H

#include "vodscreens/base/orvzucategorizedcontentmodule.h"

class OrvSDP;

namespace Zu {

class BillsModulePrivate;

// The monthly bills ("Bills"): the billing periods in the column, the bills
// of the chosen period in the list, and a bill's details beside it with a
// refill button that opens the top-up by card. A FAQ page opens from the
// button under the periods. Every activation loads the bills again; each
// request has its own answer record and only the latest request's answer
// is shown. The platform client comes from the application context.
class BillsModule : public OrvZuCategorizedContentModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit BillsModule(QObject *parent = nullptr);
    // With a client of its own instead of the program's (not owned).
    BillsModule(OrvSDP *client, QObject *parent);
    ~BillsModule() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void processControllerState(int state) override;
    void onCategorySelected(const QModelIndex &index) override;
    void onSuccesInfoResponse();
    void onErrorInfoResponse();
    void processDetailsResponse();
    void onRefillAccount();
    void showFaq();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void updateTranslatedText() override;
    int inputForController(int state, int key) override;
    int viewIndexForCategory(const QModelIndex &index) const override;

private:
    Q_DISABLE_COPY(BillsModule)
    Q_DECLARE_PRIVATE(BillsModule)
    friend class BillsRequest;
};

} // namespace Zu

#endif // ZU_BILLSMODULE_H
