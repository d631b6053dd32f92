#ifndef ORVZUSEARCHMODULE_H
#define ORVZUSEARCHMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvZuCategorizedContentWindow;
class OrvZuContentSearchFrame;
class OrvZuSearchCategoryModel;
class OrvZuSearchModel;
class OrvZuSearchModulePrivate;

// The search screen: movies of the VOD catalogue and programmes of the
// guide found as the user types, narrowed by a category (all, programmes,
// movies) with the count of each, and the details of a chosen result with
// its movie or programme buttons. Back or Home on the results leaves and
// forgets the search; leaving any other way keeps it for the next visit.
class OrvZuSearchModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // The key controller's states.
    enum State {
        IdleState = 0,
        CategoryState = 1,
        ResultListState = 2,
        DetailsState = 3
    };

    explicit OrvZuSearchModule(QObject *parent = nullptr);
    ~OrvZuSearchModule() override;

    QList<QPair<int, QString>> tooltip() const override;

    // Null until the view is built.
    OrvZuCategorizedContentWindow *window() const;
    OrvZuContentSearchFrame *searchFrame() const;
    QWidget *programDetailsWindow() const;
    QWidget *movieDetailsWindow() const;
    OrvZuSearchModel *searchModel() const;
    OrvZuSearchCategoryModel *categoryModel() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    void search(const QString &text);
    void filterSearchResult(const QModelIndex &category);
    void onCurrentModelReset();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;
    void updateTranslatedText() override;
    int inputForController(int state, int key) override;

private:
    std::unique_ptr<OrvZuSearchModulePrivate> d;
};

#endif // ORVZUSEARCHMODULE_H
