#ifndef ORVZUCATEGORIZEDCONTENTMODULE_P_H
#define ORVZUCATEGORIZEDCONTENTMODULE_P_H

#include "vodscreens/base/orvzucategorizedcontentmodule.h"

#include <QtCore/QVariant>

class QWidget;
class OrvZuCategorizedContentWindow;

// The data of a categorized content module; the private parts of its
// subclasses derive from it.
class OrvZuCategorizedContentModulePrivate
{
public:
    OrvZuCategorizedContentModulePrivate();
    virtual ~OrvZuCategorizedContentModulePrivate();

    OrvZuCategorizedContentModule *q_ptr = nullptr;
    // Null until the view is built; a child of the view's parent.
    OrvZuCategorizedContentWindow *window = nullptr;
    // Role 32 of the category last shown; invalid at first.
    QVariant currentCategoryId;

    void init();
    void createView(QWidget *parent);
    void setupController();
    void setActiveViewForCategory(const QModelIndex &index);
    bool detailsAvailableForCurrentContent() const;

private:
    Q_DISABLE_COPY(OrvZuCategorizedContentModulePrivate)
    Q_DECLARE_PUBLIC(OrvZuCategorizedContentModule)
};

#endif // ORVZUCATEGORIZEDCONTENTMODULE_P_H
