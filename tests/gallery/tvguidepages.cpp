// Pages of the programme guide, in the "tv-guide" group, drawn from the
// screens' own modules over the real broadcast-TV module loaded from a
// simulator of its own with the demo operator's line-up: a week of guide
// for the first channel, the clock on a Friday evening. The guide in each of its four
// states (the channels also in Russian), the programme card and the
// quality test screen over a playing picture.

#include "gallery.h"

#include "core/orvtime.h"
#include "demomedia.h"
#include "demooperator.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "tvguideplatform.h"
#include "tvscreens/epgmodule.h"
#include "tvscreens/orvzuprogramcardmodule.h"
#include "tvscreens/orvzutvqualitymodule.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <utility>

namespace {

using Gallery::Screen;

const QDateTime TvGuideNow(QDate(2024, 3, 1), QTime(20, 30));

TvGuidePlatform *tvGuideLoaded = nullptr;

void tvGuideRelease()
{
    delete std::exchange(tvGuideLoaded, nullptr);
}

// Made once per process on first use; gone with the application.
TvGuidePlatform *tvGuidePlatform()
{
    if (tvGuideLoaded)
        return tvGuideLoaded;
    orv_freezeTime(TvGuideNow);
    tvGuideLoaded = new TvGuidePlatform;
    qAddPostRoutine(tvGuideRelease);
    const bool started = tvGuideLoaded->start(200, 24, [](LiveTvPlatform &live) {
        // The demo operator's line-up and guide, in its language, at the pages' clock.
        static DemoOperator demo(DemoOperator::Size(), TvGuideNow);
        demo.install(&live.sim);
        DemoMedia::install(&live.sim);
        // Its days are not all equally full: the wait for the following
        // days asks for fewer programmes a day than any of its channels has.
        live.routes.programmesPerDay = 8;
    });
    if (!started || !tvGuideLoaded->loadFollowingDays(1, 6))
        qWarning("tv-guide: the line-up did not load");
    return tvGuideLoaded;
}

// The guide on the page, activated once styled and moved by its controller
// as keys would move it.
Zu::EpgModule *tvGuideModule(QWidget *page, const QList<int> &keys)
{
    TvGuidePlatform *platform = tvGuidePlatform();
    auto *module = new Zu::EpgModule(platform->tv.get(), page);
    module->initView(page);
    QWidget *view = module->view();
    view->setGeometry(page->rect());
    view->show();
    Gallery::afterStyles([module, view, page, keys] {
        view->setGeometry(page->rect());
        module->activate();
        for (int key : keys)
            module->processControllerKey(key);
    });
    return module;
}

void tvGuideCategoriesPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {});
}

void tvGuideChannelsPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {Qt::Key_Right});
}

void tvGuideChannelsRussianPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    tvGuideModule(page, {Qt::Key_Right});
}

void tvGuideProgrammesPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {Qt::Key_Right, Qt::Key_Right});
}

void tvGuideDetailsPage(QWidget *page, const Screen &)
{
    tvGuideModule(page, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
}

void tvGuideProgrammeCardPage(QWidget *page, const Screen &)
{
    TvGuidePlatform *platform = tvGuidePlatform();
    auto *card = new OrvZuProgramCardModule(page);
    card->initView(page);
    const OrvDataStorageItem programme = platform->tv->currentProgramForChannel(OrvId(2));
    Gallery::afterStyles([card, programme] {
        card->activate();
        card->openProgram(programme, QStringLiteral("Olympics"));
    });
}

void tvGuideQualityTestPage(QWidget *page, const Screen &)
{
    Gallery::createVideoStill(page)->setGeometry(page->rect());
    auto *module = new OrvZuTvQualityModule(nullptr, page);
    module->initView(page);
    module->view()->setGeometry(page->rect());
    module->view()->show();
    Gallery::afterStyles([module] { module->activate(); });
}

Gallery::GroupPages tvGuidePages()
{
    return {
        {QStringLiteral("tv-guide-categories"), tvGuideCategoriesPage},
        {QStringLiteral("tv-guide-channels"), tvGuideChannelsPage},
        {QStringLiteral("tv-guide-channels-ru"), tvGuideChannelsRussianPage},
        {QStringLiteral("tv-guide-programmes"), tvGuideProgrammesPage},
        {QStringLiteral("tv-guide-details"), tvGuideDetailsPage},
        {QStringLiteral("tv-guide-programme-card"), tvGuideProgrammeCardPage},
        {QStringLiteral("tv-guide-quality-test"), tvGuideQualityTestPage},
    };
}

const bool tvGuidePagesRegistered = Gallery::registerPageGroup("tv-guide", tvGuidePages);

} // namespace
