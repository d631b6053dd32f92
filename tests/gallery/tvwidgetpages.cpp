// Pages of the live-TV overlay widgets: the channel list browsing, editing
// and moving with its preview, over a generated line-up.

#include "gallery.h"

#include "core/orvtime.h"
#include "models/orvchannelmodel.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvstylemanager.h"
#include "tvscreens/widgets/orvzuchannellistwindow.h"
#include "tvscreens/widgets/orvzupiprenderwidget.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/zulisteditor.h"

#include "channeltreesourcedouble.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

// The channel tree of a generated line-up (names from the sample titles,
// numbered 1..count, a programme running on each) with favourites.
class TvOverlayRig : public QObject
{
public:
    TvOverlayRig(QWidget *page, int count, const QList<int> &favourites) : QObject(page)
    {
        Gallery::inRussian(this);
        factory = new TestSubsystemFactory;
        client = std::make_unique<OrvSDP>(factory);
        factory->profiles->setCurrent(&profile);
        source.profile = &profile;
        const QStringList titles = Gallery::sampleTitles();
        const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
        for (int id = 1; id <= count; ++id) {
            source.channelList << BtvSourceDouble::channel(id, titles.at((id - 1) % titles.size()), id);
            source.guides[QString::number(id)] = {BtvSourceDouble::program(
                1000 + id, id, now - 600 * (id % 5 + 1), now + 1800, titles.at((id + 3) % titles.size()))};
            if (id % 7 != 5)
                source.flags["isChannelSubscribed"].insert(id);
        }
        for (int id : favourites) {
            profile.favouriteIds.insert(OrvId(qint64(id)));
            profile.order << OrvId(qint64(id));
        }
        // The rows ask the program's client whether a channel is a favourite.
        Gallery::programProfile(this, &profile);
        model = std::make_unique<OrvChannelModel>();
        window = new OrvZuChannelListWindow(page);
        window->setGeometry(page->rect());
        window->setModel(model.get());
        window->setPreviewDelay(0);
    }
    ~TvOverlayRig() override
    {
        delete window.data();
        model.reset();
        factory->profiles->setCurrent(nullptr);
        client.reset();
        delete factory;
    }

    // Keys as the remote sends them to the part that has the focus in each
    // state (the page's window is not active yet).
    void press(int key)
    {
        QWidget *target = window->listView();
        if (window->state() == OrvZuChannelListWindow::EditingState)
            target = window->editor()->buttonBox();
        else if (window->state() == OrvZuChannelListWindow::MovingState)
            target = window->editor();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    PlatformTestStb stb;
    TestSubsystemFactory *factory = nullptr;
    std::unique_ptr<OrvSDP> client;
    TestUserProfile profile;
    ChannelTreeSourceDouble source;
    std::unique_ptr<OrvChannelModel> model;
    QPointer<OrvZuChannelListWindow> window;
};

// Opens the list on a channel once styled, then plays the keys.
void channelListOn(QWidget *page, int count, const QList<int> &favourites, bool favouriteRow, int row,
                   const QList<int> &keys)
{
    auto *rig = new TvOverlayRig(page, count, favourites);
    Gallery::afterStyles([rig, favouriteRow, row, keys] {
        OrvChannelModel *model = rig->model.get();
        const QModelIndex parent = favouriteRow ? model->favouriteParent() : model->allChannelsParent();
        // Laid out for the styled sizes first, as the styles' event does.
        QEvent relayout{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(rig->window, &relayout);
        // Shown before the keys, as the list is when the remote reaches it.
        // Active, as the program's window is when the remote reaches the list.
        QWidget *page = rig->window->window();
        page->show();
        page->activateWindow();
        const QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired() && QGuiApplication::focusWindow() != page->windowHandle())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        rig->window->listView()->setCurrentIndex(model->index(row, 0, parent));
        rig->window->open();
        for (int key : keys)
            rig->press(key);
    });
}

void browsingPage(QWidget *page, const Screen &)
{
    channelListOn(page, 40, {3, 12, 4}, false, 3, {});
}

void favouritePage(QWidget *page, const Screen &)
{
    channelListOn(page, 40, {3, 12, 4}, true, 2, {});
}

void editingPage(QWidget *page, const Screen &)
{
    channelListOn(page, 40, {3, 12, 4}, true, 1, {Qt::Key_Right});
}

void addingPage(QWidget *page, const Screen &)
{
    channelListOn(page, 40, {3, 12, 4}, false, 5, {Qt::Key_Right});
}

void movingPage(QWidget *page, const Screen &)
{
    channelListOn(page, 40, {3, 12, 4}, true, 0, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down});
}

void lastChannelPage(QWidget *page, const Screen &)
{
    channelListOn(page, 999, {}, false, 998, {});
}

void emptyPage(QWidget *page, const Screen &)
{
    channelListOn(page, 0, {}, false, 0, {});
}

Gallery::GroupPages tvOverlayPages()
{
    return {
        {QStringLiteral("tv-overlays-channel-list-browsing"), browsingPage},
        {QStringLiteral("tv-overlays-channel-list-favourite"), favouritePage},
        {QStringLiteral("tv-overlays-channel-list-editing"), editingPage},
        {QStringLiteral("tv-overlays-channel-list-adding"), addingPage},
        {QStringLiteral("tv-overlays-channel-list-moving"), movingPage},
        {QStringLiteral("tv-overlays-channel-list-999"), lastChannelPage},
        {QStringLiteral("tv-overlays-channel-list-empty"), emptyPage},
    };
}

const bool tvOverlayPagesRegistered = Gallery::registerPageGroup("tv-overlays", tvOverlayPages);

} // namespace
