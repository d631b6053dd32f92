// Fuzz target for the instructions other screens, banners and messages send
// to the VOD catalogue screens: the first byte chooses "Video", "Adult",
// "VideoMenu", "Serials", "MovieSearch", "MovieSubscription",
// "PurchasedMovies", the roulette, its menu, the mood list, the rating or the
// picture grade overlay, the second the key pressed afterwards, the rest is
// the instruction. Over a small generated catalogue on the simulator, offscreen.
// The screens stay in their states, and nothing they ask of the shell is
// other than a content link or the opening of a menu entry's screen.
#include "vodscreenrig.h"

#include "app/core/linktoaction.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QUrlQuery>

#include <cstdint>
#include <iterator>
#include <cstdlib>

namespace {

const char *const s_screens[] = {"Video",         "Adult",           "VideoMenu",         "Serials",
                                 "MovieSearch",   "MovieSubscription", "PurchasedMovies", "MovieRoulette",
                                 "MovieRouletteMenu", "MoodList",    "MovieRatingEditor", "AssetQuality"};
const int s_keys[] = {0x0101000C, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, 0};

void vodInstructionsCheck(bool condition)
{
    if (!condition)
        std::abort();
}

struct VodInstructionsRig
{
    VodScreenRig screens;
    QStringList actions;

    bool start()
    {
        SdpVodRoutes::Shape shape;
        shape.packages = 1;
        shape.moviesPerPackage = 12;
        shape.serialsPerPackage = 1;
        QStringList names;
        for (const char *name : s_screens)
            names << QLatin1String(name);
        if (!screens.start(shape) || !screens.buildScreens(names))
            return false;
        for (const char *name : s_screens) {
            OrvApplicationModule *module = screens.modules()->module(QLatin1String(name));
            if (!module)
                return false;
            QObject::connect(module, &OrvApplicationModule::requestAction, [this](const QString &action) { actions << action; });
        }
        return true;
    }
};

VodInstructionsRig *vodInstructionsRig()
{
    static int argc = 1;
    static char name[] = "fuzz_vod_instructions";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app)
    static VodInstructionsRig *rig = [] {
        auto *made = new VodInstructionsRig;
        vodInstructionsCheck(made->start());
        return made;
    }();
    return rig;
}

// The screens' requests: a content link, or a menu entry's screen opened.
bool allowedAction(const QString &action)
{
    if (Zu::isLinkToAction(action))
        return true;
    const QUrl url(action);
    return url.path() == QLatin1String("openModule") && !QUrlQuery(url).queryItemValue(QStringLiteral("name")).isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VodInstructionsRig *rig = vodInstructionsRig();
    if (size < 2)
        return 0;
    const char *screen = s_screens[data[0] % std::size(s_screens)];
    const int key = s_keys[data[1] % std::size(s_keys)];
    const QString instruction = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    OrvApplicationModuleController *modules = rig->screens.modules();
    rig->actions.clear();
    modules->deactivateAllActive();
    modules->activateModule(QLatin1String(screen));
    if (OrvApplicationModule *module = modules->module(QLatin1String(screen)))
        module->passInstructions(instruction);
    if (key)
        rig->screens.press(key);
    QCoreApplication::processEvents();

    for (const QString &action : std::as_const(rig->actions))
        vodInstructionsCheck(allowedAction(action));
    // The roulette stays among its candidates, its card or outside.
    if (auto *roulette = qobject_cast<Zu::BaseMovieModule *>(modules->module(QStringLiteral("MovieRoulette")))) {
        const int state = roulette->controller()->currentState();
        vodInstructionsCheck(state >= Zu::MovieModule::ContentState && state <= Zu::MovieModule::NotEnteredState);
    }
    for (const char *name : s_screens) {
        if (qstrcmp(name, "MovieRoulette") == 0)
            continue;
        auto *movies = qobject_cast<Zu::BaseMovieModule *>(modules->module(QLatin1String(name)));
        if (!movies)
            continue;
        const int state = movies->controller()->currentState();
        vodInstructionsCheck(state >= Zu::MovieModule::CategoryState && state <= Zu::MovieModule::NotEnteredState);
        // The card shows only over a movie row.
        if (state == Zu::MovieModule::DetailsState)
            vodInstructionsCheck(movies->window()->currentContentIndex().isValid());
    }
    modules->deactivateAllActive();
    return 0;
}
