#ifndef ORVZUCONTACTSELECTORMODULE_H
#define ORVZUCONTACTSELECTORMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>

class OrvContactModel;
class OrvSDPSocialNetworkModule;
class OrvZuContactSelectorWidget;

// The contact selector ("ContactSelector"): a centred overlay of the
// friends in the own network. OK hands the result callback the chosen
// contact's index, Back or Home an invalid one; either way the module
// exits. The receiver reads the contact with the contact model's roles.
class OrvZuContactSelectorModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // Over the program's social-network module.
    explicit OrvZuContactSelectorModule(QObject *parent = nullptr);
    OrvZuContactSelectorModule(OrvSDPSocialNetworkModule *source, QObject *parent);
    ~OrvZuContactSelectorModule() override;

    OrvZuContactSelectorWidget *selector() const;
    // Null until the view is built.
    OrvContactModel *contactModel() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void onAlphabeticCategorySelected(const QModelIndex &letter);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;

private:
    void selectFirstContact();
    void sendResult(const QModelIndex &index);

    QPointer<OrvSDPSocialNetworkModule> m_source;
    QPointer<OrvZuContactSelectorWidget> m_selector;
    OrvContactModel *m_contacts = nullptr;
};

#endif // ORVZUCONTACTSELECTORMODULE_H
