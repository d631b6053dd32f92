#ifndef ORVZUCATEGORIZEDCONTENTMODULE_H
#define ORVZUCATEGORIZEDCONTENTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <memory>

class OrvZuCategorizedContentModulePrivate;
class OrvZuCategorizedContentWindow;

// The base of the screens with a category column on the left, numbered
// content frames on the right and a detail widget for the current content
// item (OrvZuCategorizedContentWindow). It remembers the shown category by
// its id (role 32), lets subclasses choose the frame of a category and moves
// the focus between the column, the content and the detail widget:
//
//   OK or Right on a category with content enters the content; back or Home
//   in the content returns to the column and in the column leaves the
//   screen; Left in the content returns to the column; OK on an item with a
//   detail widget opens it and back or Home close it; content that turns
//   empty sends the focus back to the column, and a reset of non-empty
//   content closes open details.
//
// Leaving from the column restarts the next activation in the column;
// every other way of leaving keeps the focus where it was. GUI thread only.
class OrvZuCategorizedContentModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    enum ControllerState {
        CategoryState = 0,
        ContentState = 1,
        DetailsState = 2,
        NotEnteredState = 3
    };
    // Inputs of the controller; any other input is the key code itself.
    enum ControllerInput {
        ActivationInput = 0,
        BackInput = 1,
        OpenContentInput = 2,
        OpenDetailsInput = 3,
        ResetNoticeInput = 4,
        ContentEmptiedInput = 5
    };
    enum ControllerOutput {
        LeaveOutput = 0,
        SelectCategoryOutput = 1,
        DetailsClosedOutput = 2
    };
    static constexpr int CategoryIdRole = 32;

    explicit OrvZuCategorizedContentModule(QObject *parent = nullptr);
    ~OrvZuCategorizedContentModule() override;

    // Null until the view is built.
    OrvZuCategorizedContentWindow *window() const;
    // Invalid until a category was shown.
    QVariant currentCategoryId() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    virtual void onCurrentModelReset();
    virtual void onCategorySelected(const QModelIndex &index);

protected:
    // The module takes the private part over.
    OrvZuCategorizedContentModule(OrvZuCategorizedContentModulePrivate &dd, QObject *parent);

    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;

    // The frame that shows the category; -1 keeps the active one.
    virtual int viewIndexForCategory(const QModelIndex &index) const;
    // Remembers the category and shows its frame; overrides call it first.
    virtual void updateModuleAndWindowToCategory(const QModelIndex &index);

    std::unique_ptr<OrvZuCategorizedContentModulePrivate> d_ptr;

private:
    Q_DISABLE_COPY(OrvZuCategorizedContentModule)
    Q_DECLARE_PRIVATE(OrvZuCategorizedContentModule)
};

#endif // ORVZUCATEGORIZEDCONTENTMODULE_H
