#ifndef ORVGALLERY_H
#define ORVGALLERY_H

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <utility>

class OrvSDP;
class OrvSdpUserProfile;
class QWidget;
class SdpSimulator;
class SdpVodRoutes;
class VodModuleRig;
namespace LayoutCases {
class RowModel;
}
namespace Orv {
class MovieRecommendationsMixer;
}
namespace Zu {
class MovieCardModelAccess;
class ProgramHomeShelves;
class VodModel;
namespace Vod {
class VodCatalog;
}
} // namespace Zu

// The gallery draws pages of styled widgets into PNG files for people to
// look at. A page is one function that fills an empty page widget of the
// screen's size; the gallery then applies the program's styles in start-up
// order, shows the page on the offscreen platform and saves it. Adding a
// page is one function and one ORV_GALLERY_PAGE line.
namespace Gallery {

// The screen a page is drawn for: 1280x720 with the hd styles, 720x576
// with the sd ones.
struct Screen
{
    QSize size;
    bool hd = true;

    // Scales a length given for 1280x720 to this screen's height.
    int px(int hdLength) const { return hd ? hdLength : hdLength * size.height() / 720; }
};

// Fills the page; the widget that should have the focus calls setFocus().
using PageBuilder = void (*)(QWidget *page, const Screen &screen);

// Runs the step once the styles are applied, as a screen lays itself out
// again on the style event: for sizes that follow the styled fonts.
void afterStyles(std::function<void()> step);

// Called through ORV_GALLERY_PAGE at start; the name becomes the file name.
bool registerPage(const char *name, PageBuilder builder);

// A group of pages listed once the application exists (their number may
// depend on what is linked in). They are drawn only when asked for: naming
// the group draws all of them.
using GroupPageBuilder = std::function<void(QWidget *page, const Screen &screen)>;
using GroupPages = QList<std::pair<QString, GroupPageBuilder>>;
bool registerPageGroup(const char *group, GroupPages (*pages)());

// The platform simulator of the process, started with its sample data on
// first use: pages take their data and pictures from it.
SdpSimulator *simulator();

// The program's platform client (OrvSDP::instance(), the one the screens
// read) talks to the simulator above for as long as the owner lives, its
// static files included, and takes the profiles the simulator now answers;
// its own addresses and profiles come back after. A page's rig calls it
// once its own client exists: that client may be the program's.
void programClientOnSimulator(QObject *owner);

// The rig's client is the program's platform client (OrvSDP::instance())
// for as long as the owner lives, whichever page made one first; the one
// before the page after, or none when it was the rig's own client taking
// the role as the first one made. Called once the rig's client exists and
// before the page's screens are made, as they keep the one they find.
void programClient(QObject *owner, OrvSDP *client);

// The program's platform client (OrvSDP::instance(), whichever rig made
// it first) has the profile as its current one for as long as the owner
// lives: the screens read the viewer's favourites and levels there, not in
// the client a page's rig makes.
void programProfile(QObject *owner, OrvSdpUserProfile *profile);

// The program's [Server] settings named (its picture folders among them)
// hold the values for as long as the owner lives, the previous ones after:
// a page naming its pictures under the program's folders has them whatever
// another page left.
void serverSettings(QObject *owner, const QHash<QString, QString> &values);

// The address of one of the demo operator's pictures on the simulator
// (DemoMedia::Kind: 0 logo, 1 poster, 2 banner, 3 programme), as the
// operator's own answers name them.
QString demoPicture(int kind, int id);
// The same picture kind and a stable id for a sample's stand-in picture
// name ("channel/logo.png", "movies/cover.jpg", ...); the name itself when
// it is one of the style's own pictures (":/...") or names no picture.
QString demoPictureFor(const QString &sample, int id);
// A button picture as an operator designs it: a flat pill, its caption two
// fifths of its height in ink that reads on its fill (dark on the focused
// amber, white on the dim one).
QImage buttonPicture(const QSize &size, const QString &caption, bool focused);

// Count rows of the layout catalogue's samples, each row holding the roles
// of all the layouts named (a strip and its panel read different roles of
// one row). Blank samples are left out, as the service never sends a row
// with nothing in it; the demo operator's pictures stand for the samples'
// picture names.
LayoutCases::RowModel *sampleRows(QObject *parent, const QStringList &layouts, int count);

// The bytes of one of the demo operator's pictures, fetched from the
// simulator; empty when that failed.
QByteArray demoPictureBytes(int kind, int id);

// Serves the bytes under the path on the simulator, fetches them back over
// loopback and keeps them in a folder of the process, named as the path's
// last part: the local file's path, or empty when that failed. Once per path.
QString servedFile(const QString &servedPath, const QByteArray &bytes);

// Shows the page, has every visible list ask for its pictures and runs the
// events until the local files are read (bounded), as the box shows them a
// moment after the screen opens.
void loadListPictures(QWidget *page);

// The demo operator's posters of the movies as local files in one folder
// of the process, which becomes the movie lists' picture folder: every VOD
// group's pages show the same picture for a movie id. The folder's
// file:// address, or empty when no poster could be had.
QString serveDemoPosters(const QList<int> &movieIds);

// Gives the serials, seasons and episodes of a generated catalogue the
// lowest access level, as the platform lists every record with one: a
// record without a level is locked for every profile.
void levelVodRoutes(SdpVodRoutes &routes);

// The access levels of a rig's own simulator named as the demo operator
// names them (the viewer's ages), not as the sample profiles do; the
// rig's profiles read them again.
void demoAccessLevels(VodModuleRig &vod);

// The VOD catalogue of the pages, loaded once from the simulator's
// generated catalogue (posters served as local files).
Zu::Vod::VodCatalog *vodCatalogue();

// The program's home shelves over that catalogue, its recommendations mixer
// set for pages that look the same in every run: no shuffle, six promoted
// and three recommended titles, read again. The mixer (null without a
// catalogue) goes to *mixer when asked for.
std::unique_ptr<Zu::ProgramHomeShelves> homeShelves(Orv::MovieRecommendationsMixer **mixer = nullptr);

// The interface's Russian texts, the shared buttons' included, for as long
// as the owner lives; the buttons take their language back after.
void inRussian(QObject *owner);
// The same for the English texts.
void inEnglish(QObject *owner);

// Realistic texts for the pages: long and short names, Latin and Cyrillic.
QStringList sampleTitles();
QString sampleArticle();

// The program's platform client (what screens reach as OrvSDP::instance()),
// authorized on the simulator once; null when that failed.
OrvSDP *authorizedProgramClient();

// The language selector's window as the program opens it on the first
// start, its languages focused.
void languageSelectorPage(QWidget *page, const Screen &screen);

// The picture of a playing film behind overlays: a dim evening landscape.
QWidget *createVideoStill(QWidget *parent);

// A season's episodes as the VOD module lists them (names, stills,
// descriptions), and the card of the shown one, which may be watched.
Zu::VodModel *episodeModel(QWidget *page);
Zu::MovieCardModelAccess *episodeCard(QObject *parent);

} // namespace Gallery

#define ORV_GALLERY_PAGE(name, builder) \
    static const bool galleryPageRegistered_##builder = Gallery::registerPage(name, builder)

#endif // ORVGALLERY_H
