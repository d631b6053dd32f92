#ifndef VODBROWSERIG_H
#define VODBROWSERIG_H

// The serial, search, subscription and purchased screens as the program's
// module table builds them (VodScreenRig), with the helpers their tests
// share: a VOD subscription over a package, the screen's state, the ids a
// frame lists, moving in the category column by keys.

#include "vodscreenrig.h"

#include "vod/orvvodmodelsourceadapter.h"
#include "vodscreens/basemoviemodule.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

// The screens' serial and episode lists read the catalogue through the
// program's model source, installed here over the rig's VOD module.
class VodBrowseRig : public VodScreenRig
{
public:
    std::unique_ptr<OrvVodModelSourceAdapter> source;

    bool start(const SdpVodRoutes::Shape &shape = SdpVodRoutes::Shape(),
               const std::function<void(SdpVodRoutes &)> &edit = {})
    {
        if (!VodScreenRig::start(shape, edit))
            return false;
        source = std::make_unique<OrvVodModelSourceAdapter>(vod.module.get());
        OrvVodModelSource::setInstance(source.get());
        return true;
    }

    // As the screen rig's, with the browse screens' own source.
    void makeCurrent()
    {
        VodScreenRig::makeCurrent();
        OrvVodModelSource::setInstance(source.get());
    }

    ~VodBrowseRig()
    {
        // The screens read the source until they go.
        window.reset();
        OrvVodModelSource::setInstance(nullptr);
        source.reset();
    }
};

namespace VodBrowse {

const int kBackKey = 0x0101000C;

// Lists a subscription the account may take (and, when active, has) over
// the package.
inline void listSubscription(TestServiceControl *services, int id, int package, const QString &name, bool active)
{
    const QString type = QStringLiteral("VODABONEMENT");
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("type", type);
    item.insert("packageId", package);
    item.insert("name", name);
    item.insert("ssType", QStringLiteral("KINO%1").arg(id));
    item.insert("subscribeMode", 1);
    item.insert("unlimited", true);
    services->all[type] << item;
    services->displayable[type] << item;
    if (active) {
        services->active[type] << item;
        services->activeIds.insert(OrvId(id));
    }
}

inline void clearSubscriptions(TestServiceControl *services)
{
    const QString type = QStringLiteral("VODABONEMENT");
    services->all.remove(type);
    services->displayable.remove(type);
    services->active.remove(type);
    services->activeIds.clear();
}

inline int state(Zu::BaseMovieModule *module)
{
    return module->controller()->currentState();
}

// The ids of the rows of the active frame, banners left out.
inline QList<int> shownIds(Zu::BaseMovieModule *module)
{
    QList<int> ids;
    const QAbstractItemModel *rows = module->window()->modelOfActiveView();
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        if (!index.data(Zu::BaseMovieModule::BannerRole).toBool())
            ids << index.data(Zu::BaseMovieModule::RowIdRole).toInt();
    }
    return ids;
}

inline QStringList categoryIds(Zu::BaseMovieModule *module)
{
    QStringList ids;
    const QAbstractItemModel *categories = module->window()->categoryModel();
    for (int row = 0; categories && row < categories->rowCount(); ++row)
        ids << categories->index(row, 0).data(Zu::BaseMovieModule::CategoryIdRole).toString();
    return ids;
}

inline bool inColumn(Zu::BaseMovieModule *module)
{
    return module->window()->categoryPanel()->isAncestorOf(QApplication::focusWidget());
}

// From the column, Down or Up to the category, then OK. False when the
// category is not listed or the screen did not show it.
inline bool enterCategory(VodScreenRig &rig, Zu::BaseMovieModule *module, const QString &id)
{
    const int row = categoryIds(module).indexOf(id);
    if (row < 0)
        return false;
    for (int i = 0; i < 2 && state(module) != Zu::BaseMovieModule::CategoryState; ++i)
        rig.press(kBackKey);
    const int from = module->window()->currentCategoryIndex().row();
    for (int i = from; i < row; ++i)
        rig.press(Qt::Key_Down);
    for (int i = row; i < from; ++i)
        rig.press(Qt::Key_Up);
    rig.press(Qt::Key_Return);
    return module->currentCategoryId().toString() == id;
}

} // namespace VodBrowse

#endif // VODBROWSERIG_H
