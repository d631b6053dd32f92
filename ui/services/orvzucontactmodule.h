#ifndef ORVZUCONTACTMODULE_H
#define ORVZUCONTACTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvContactModel;
class OrvContactWall;
class OrvSDPSocialNetworkModule;
class OrvStandardItemModel;
class OrvZuCategorizedContentWindow;
class OrvZuContentSearchFrame;
class OrvZuContactModulePrivate;

// The contacts screen ("Contacts"): the friends of every connected social
// network by category, a local search among them, friendship requests,
// suggested friends, the search for users of the own network and a
// contact's wall. Views: 0 the contact list, 1 the wall, 2 the search.
class OrvZuContactModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // Controller states.
    enum State {
        CategoryState = 0,
        ActionState = 3,
        IdleState = 4,
        ContactListState = 5,
        WallState = 6,
        SearchState = 7
    };

    // Category ids (role 32 of the category model); the networks' own ids
    // stand for their friends.
    enum Category {
        AllContactsCategory = 31,
        MessagesCategory = 128,
        SearchCategory = 129,
        SuggestedFriendsCategory = 130,
        FriendshipRequestsCategory = 131,
        InternalUsersCategory = 132,
        NoCategory = 133
    };

    // Over the program's social-network module.
    explicit OrvZuContactModule(QObject *parent = nullptr);
    OrvZuContactModule(OrvSDPSocialNetworkModule *source, QObject *parent);
    ~OrvZuContactModule() override;

    // The wall of view 1; taken before the view is built. Without one the
    // wall view stays empty.
    void setWall(std::unique_ptr<OrvContactWall> wall);

    OrvZuCategorizedContentWindow *window() const;
    OrvZuContentSearchFrame *searchFrame() const;
    OrvStandardItemModel *categoryModel() const;
    OrvContactModel *contactModel() const;
    OrvContactWall *wall() const;
    int currentCategoryId() const;

    QList<QPair<int, QString>> tooltip() const override;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    void switchToCurrentCategory();
    void onAlphabeticCategorySelected(const QModelIndex &letter);
    void processButton(int id);
    void onSearchTextChanged(const QString &text);
    void onContactModelReset();
    void search(const QString &text);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;

private:
    std::unique_ptr<OrvZuContactModulePrivate> d;
    friend class OrvZuContactModulePrivate;
};

#endif // ORVZUCONTACTMODULE_H
