#ifndef ORVZUMENUMODULE_H
#define ORVZUMENUMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "models/orvstandarditem.h"

#include <QtCore/QString>

class OrvStandardItemModel;
class OrvZuMenuWindow;

// The base of the list-menu modules: a window with one list whose entries
// each name the module they open. OK opens the current entry's module;
// back and Home leave; the arrows move the selection in the list.
// Subclasses fill the menu in initMenuModel() with addModelItem().
class OrvZuMenuModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // Roles of an entry: its text (0), the module it opens (32) and its
    // normal (1) and selected (540) pictures.
    static constexpr int ModuleNameRole = OrvStandardItem::IdRole;
    static constexpr int PictureRole = Qt::DecorationRole;
    static constexpr int SelectedPictureRole = 540;

    explicit OrvZuMenuModule(QObject *parent = nullptr);
    ~OrvZuMenuModule() override;

    OrvZuMenuWindow *menuWindow() const;
    OrvStandardItemModel *menuModel() const;
    QString iconPrefix() const;
    void setIconPrefix(const QString &prefix);

    // The pictures are the icon prefix and picture name followed by ".png"
    // and "_selected.png".
    void addModelItem(const QString &text, const QString &moduleName, const QString &pictureName);

public Q_SLOTS:
    void processControllerOutput(int output) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void initControllerTransitions() override;

    // The icon-menu render of the application services; without one the
    // window draws its entries plainly.
    virtual void initMenuRender();
    virtual void initMenuModel() = 0;
    virtual void openCurrentItem();

private:
    OrvZuMenuWindow *m_menuWindow = nullptr;
    OrvStandardItemModel *m_menuModel;
    QString m_iconPrefix;
};

#endif // ORVZUMENUMODULE_H
