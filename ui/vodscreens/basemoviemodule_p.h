#ifndef ZU_BASEMOVIEMODULE_P_H
#define ZU_BASEMOVIEMODULE_P_H

#include "vodscreens/basemoviemodule.h"
#include "vodscreens/base/orvzucategorizedcontentmodule_p.h"

#include <QtCore/QModelIndex>
#include <QtCore/QString>

class OrvSDPVodModule;
class OrvSerialFrameController;
class OrvZuContentFrame;
class OrvZuContentSearchFrame;
class OrvZuMovieActionController;
class OrvZuMovieDetailsWindow;

namespace Zu {

class MovieGroupFrameController;
class VodCatalogAccess;
class VodModel;
namespace Analytics {
class PromotionUsageTracker;
}

// The data of a VOD screen; subclasses derive their own private parts from
// it and override the open operations. The frames and controllers below
// the catalogue are null until a subclass makes them, and every operation
// here checks them first.
class BaseMovieModulePrivate : public OrvZuCategorizedContentModulePrivate
{
public:
    BaseMovieModulePrivate();
    ~BaseMovieModulePrivate() override;

    // The rows of frame 0; a child of the module.
    VodModel *vodModel = nullptr;
    // Not owned; null without them in the program.
    OrvSDPVodModule *vodModule = nullptr;
    VodCatalogAccess *vodCatalog = nullptr;
    // Owned through their Qt parents (the window or the module).
    OrvZuContentSearchFrame *searchFrame = nullptr;
    OrvZuMovieDetailsWindow *detailsWindow = nullptr;
    OrvSerialFrameController *serialController = nullptr;
    MovieGroupFrameController *groupController = nullptr;
    OrvZuMovieActionController *actionController = nullptr;
    // Not owned; null without one in the program.
    Analytics::PromotionUsageTracker *tracker = nullptr;

    // While serials show, the serial controller's non-empty header;
    // otherwise the current category's name.
    virtual QString windowHeader() const;
    // Said over the content area while the category lists nothing; none
    // by default.
    virtual QString emptyContentText() const { return QString(); }
    void showEmptyContentText();
    virtual void openMovie(int movieId);
    virtual void openSeason(int seasonId);
    virtual void openSerial(int serialId);
    virtual void onSearch(const QString &text);

    void init();
    void createSerialController();
    // Needs the serial controller first.
    void createSerialFrames();
    void setEpisodeFrame(OrvZuContentFrame *frame);
    void setSerialSeasonFrame(OrvZuContentFrame *frame);
    void setSearchFrame(OrvZuContentSearchFrame *frame);
    void createGroupController();
    void openCategory(const QModelIndex &index);
    // The first category whose value under the role reads as the id; an
    // empty id matches none. False (and a log line) when none does.
    bool openCategoryById(int role, const QString &id);
    bool inSerialsNow() const;
    // The current content row holds a movie (not a serial, a season or a
    // banner).
    bool currentRowIsMovie() const;
    int lastSerialViewIndex() const;

private:
    Q_DISABLE_COPY(BaseMovieModulePrivate)
    Q_DECLARE_PUBLIC(BaseMovieModule)
};

} // namespace Zu

#endif // ZU_BASEMOVIEMODULE_P_H
