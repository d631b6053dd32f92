#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QTest>

// Runs the gallery into a temporary folder: every page is written for both
// screens and no file is empty, and the screens keep their geometry. The
// pictures themselves are for people.
class tst_Gallery : public QObject
{
    Q_OBJECT

    static QByteArray run(const QStringList &arguments, int *exitCode)
    {
        QProcess gallery;
        gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        gallery.start(QStringLiteral(ORV_GALLERY_PROGRAM), arguments);
        if (!gallery.waitForFinished(150000)) {
            gallery.kill();
            gallery.waitForFinished();
        }
        *exitCode = gallery.exitStatus() == QProcess::NormalExit ? gallery.exitCode() : -1;
        return gallery.readAllStandardOutput();
    }

    // CTest runs the program as several shards ("ORV_GALLERY_SHARD=i/n"), each
    // drawing its share of the rows, so no one process draws every page.
    static bool inThisShard(int row)
    {
        const QList<QByteArray> shard = qgetenv("ORV_GALLERY_SHARD").split('/');
        if (shard.size() != 2 || shard.at(1).toInt() <= 0)
            return true;
        return row % shard.at(1).toInt() == shard.at(0).toInt();
    }

private Q_SLOTS:
    void everyPageIsWritten()
    {
        if (!inThisShard(0))
            QSKIP("drawn by another shard");
        int exitCode = 0;
        // Page names are lower case words joined by dashes; libraries linked
        // in may print lines of their own.
        const QStringList pages = QString::fromUtf8(run({QStringLiteral("--list")}, &exitCode))
                                      .split(QLatin1Char('\n'))
                                      .filter(QRegularExpression(QStringLiteral("^[a-z0-9-]+$")));
        QCOMPARE(exitCode, 0);
        for (const char *page : {"list-view", "carousel", "button-box", "keyboard", "text-browser", "line-edit", "slider",
                                 "scroll-area", "pin-dialog", "login-dialog", "keyboard-panel", "tool-tip", "details-window",
                                 "authorization-dialog", "two-offer-window"})
            QVERIFY2(pages.contains(QLatin1String(page)), page);

        QTemporaryDir output;
        QVERIFY(output.isValid());
        run({output.path()}, &exitCode);
        QCOMPARE(exitCode, 0);
        for (const char *screen : {"1280x720", "720x576"}) {
            for (const QString &page : pages) {
                const QFileInfo png(QDir(output.path()).filePath(QLatin1String(screen) + QLatin1Char('/') + page + ".png"));
                QVERIFY2(png.exists(), qPrintable(png.filePath()));
                QVERIFY2(png.size() > 0, qPrintable(png.filePath()));
            }
        }
    }

    // Screen families drawn at both resolutions: every visible text and the
    // focus frame inside the safe area, no two texts over each other (the
    // gallery's --check names each fault).
    void screensKeepTheSafeArea_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("home screen") << QStringList{"home", "home-shelves", "home-profile-window"};
        QTest::newRow("home band") << QStringList{"tv-home-band-menu", "tv-home-band-promo", "tv-home-band-profiles",
                                                  "tv-home-band-empty"};
        QTest::newRow("radio") << QStringList{"services-radio"};
        QTest::newRow("categorized windows") << QStringList{"windows-categorized-panel", "windows-categorized-content",
                                                            "windows-categorized-empty", "windows-categorized-actions"};
        QTest::newRow("settings") << QStringList{"settings-start", "settings-mine", "settings-resolution", "settings-about"};
        QTest::newRow("menu screens") << QStringList{"internet-menu", "vod-catalogue-menu"};
        QTest::newRow("tv window") << QStringList{"tv-window-0-full-screen",
                                                  "tv-window-1-programme-info",
                                                  "tv-window-2-channel-list",
                                                  "tv-window-2-shelf-minimized",
                                                  "tv-window-3-recommended-channels",
                                                  "tv-window-4-recommended-content",
                                                  "tv-window-5-player",
                                                  "tv-window-7-barker",
                                                  "tv-window-channel-popup"};
        QTest::newRow("channel list") << QStringList{"tv-overlays-channel-list-browsing", "tv-overlays-channel-list-favourite",
                                                     "tv-overlays-channel-list-editing",  "tv-overlays-channel-list-999",
                                                     "tv-overlays-channel-list-empty",    "tv-overlays-shelf",
                                                     "tv-overlays-recommended-channels",  "tv-overlays-recommended-content",
                                                     "tv-overlays-shelf-empty",           "tv-overlays-channel-list-adding",
                                                     "tv-overlays-channel-list-moving"};
        QTest::newRow("tv views") << QStringList{"views-channel-view", "views-channel-view-empty", "views-programme-view",
                                                 "views-records-view", "views-barker-panel",       "views-vod-episode-strip",
                                                 "views-epg-info"};
        QTest::newRow("live tv overlays") << QStringList{"tv-overlays-epg-strip",      "tv-overlays-radio-logo",
                                                         "tv-window-6-player-small",   "tv-window-8-banner",
                                                         "tv-window-9-microsite",      "tv-window-pause-live-prompt",
                                                         "views-epg-details"};
        QTest::newRow("home band") << QStringList{"tv-home-band-empty",   "tv-home-band-menu",
                                                  "tv-home-band-profiles", "tv-home-band-promo",
                                                  "tv-home-status-line",  "tv-home-screen-status-line"};
        QTest::newRow("bills") << QStringList{"account-bills", "account-bills-details", "account-bills-faq",
                                              "account-bills-empty", "account-bills-key-hints"};
        QTest::newRow("services screen") << QStringList{
            "account-services-packages", "account-services-card",      "account-services-balance", "account-services-history",
            "account-services-actions",  "account-services-bank-card", "account-options-selector"};
        QTest::newRow("account pop-ups") << QStringList{"account2-topup-amount",         "account2-topup-sms",
                                                        "account2-topup-result",         "account2-channel-packages",
                                                        "account2-recommended-services", "account2-town",
                                                        "account2-town-empty",           "account2-region",
                                                        "account-amount-input",          "account-promo-code-entry",
                                                        "account-promo-code-info",       "account-promo-code-activated",
                                                        "account-promo-code-error",      "account-offer-browser"};
        QTest::newRow("contacts") << QStringList{"internet-contacts-all",         "internet-contacts-own-network",
                                                 "internet-contacts-search",      "internet-contacts-search-help",
                                                 "internet-contacts-no-requests", "internet-contacts-not-logged-in",
                                                 "internet-contact-selector", "windows-contact-selector"};
        QTest::newRow("sports and side screens")
            << QStringList{"services-football-programmes", "services-football-news",   "services-olympics-programmes",
                           "services-olympics-news",      "services-olympics-results", "services-popup-banner",
                           "services-tutorial-banner",    "services-language",        "services-karaoke",
                           "services-plim-status",        "services-plim-promocode",  "services-plim-migration",
                           "services-plim-rollback"};
        QTest::newRow("social, weather and rates")
            << QStringList{"internet-social-news",     "internet-social-actions", "internet-social-comments",
                           "internet-social-keyboard", "internet-social-logged-out", "internet-weather",
                           "internet-rates"};
        QTest::newRow("operator messages") << QStringList{"views-message-linked", "views-message-firmware"};
        QTest::newRow("questionnaire") << QStringList{"views-questionary-start", "views-questionary-choice",
                                                      "views-questionary-text", "views-questionary-finish",
                                                      "views-questionary-help"};
        QTest::newRow("tv guide") << QStringList{"tv-guide-categories", "tv-guide-channels",        "tv-guide-channels-ru",
                                                 "tv-guide-programmes", "tv-guide-details",         "tv-guide-programme-card",
                                                 "tv-guide-channel-card", "tv-guide-channel-grid"};
        // The guide's line-up outlives its pages: the pages drawn after it
        // are sized for their own screen still.
        QTest::newRow("window after the guide") << QStringList{"tv-guide-programmes", "views-language-selector"};
        // The VOD pages' catalogue is kept for the process with its clock:
        // the guide pages after it are drawn at the gallery's clock still.
        QTest::newRow("guide views after the catalogue") << QStringList{"vod-options-rouble", "views-programme-view",
                                                                        "views-epg-info", "home"};
        // The program's platform client is the page's own, whichever page
        // made one first: the episode plays after the views' stand-ins.
        QTest::newRow("vod playback after the views") << QStringList{"views-vod-movies", "vod-playback-next-episode",
                                                                      "vod-playback-subtitles-notice",
                                                                      "vod-catalogue-video-card", "home"};
        QTest::newRow("sports services") << QStringList{"services-olympics-programmes", "services-olympics-results",
                                                        "services-olympics-news", "services-football-programmes",
                                                        "services-football-news"};
        QTest::newRow("service banners") << QStringList{"services-popup-banner", "services-tutorial-banner", "services-language",
                                                        "services-karaoke", "account-offer-browser-loading"};
        QTest::newRow("plim") << QStringList{"services-plim-status", "services-plim-promocode", "services-plim-migration",
                                             "services-plim-rollback"};
        QTest::newRow("card payment") << QStringList{"windows-card-payment", "windows-card-payment-information",
                                                     "windows-bank-card", "account2-card-form", "account2-card-collect"};
        QTest::newRow("centred windows") << QStringList{
            "windows-multiscreen-list", "windows-multiscreen-settings", "windows-multiscreen-activation", "windows-murla",
            "windows-murla-logout",     "account2-murla-login",         "account2-murla-logout"};
        QTest::newRow("picture viewer") << QStringList{"windows-image-viewer", "media-viewer-zoomed", "media-image-bar"};
        QTest::newRow("keyboard panel") << QStringList{"tv-home-keyboard-russian", "tv-home-keyboard-english",
                                                       "tv-home-keyboard-multitap"};
        QTest::newRow("settings dialogs") << QStringList{"settings-quota-keyboard", "settings-resolution-confirm"};
        QTest::newRow("network settings") << QStringList{"system-network-menu", "system-network-wifi-list",
                                                         "system-network-dialog-configured", "system-network-dialog-password",
                                                         "system-network-dialog-hidden"};
        QTest::newRow("system pages") << QStringList{"system-screen-saver", "tv-home-profile-window", "tv-overlays-activation",
                                                     "system-device-group"};
        QTest::newRow("karaoke playlist") << QStringList{"views-karaoke-playlist-editor", "views-karaoke-playlist-moving"};
        QTest::newRow("account views") << QStringList{"views-bills",           "views-purchase-history",
                                                      "views-notifications",   "views-notification-details",
                                                      "views-popup-banner",    "views-service-details"};
        // Every mode of the TV window in one process: each page's player,
        // client and models give way to the next page's.
        QTest::newRow("tv window") << QStringList{
            "tv-window-0-full-screen",          "tv-window-1-programme-info",       "tv-window-2-channel-list",
            "tv-window-2-shelf-minimized",      "tv-window-3-recommended-channels", "tv-window-4-recommended-content",
            "tv-window-5-player",               "tv-window-6-player-small",         "tv-window-7-barker",
            "tv-window-8-banner",               "tv-window-9-microsite",            "tv-window-channel-popup",
            "tv-window-pause-live-prompt"};
        QTest::newRow("guide favourites") << QStringList{
            "tv-guide-favourites-channels", "tv-guide-favourites-programmes",     "tv-guide-favourites-notifications",
            "tv-guide-favourites-uploads",  "tv-guide-favourites-purchased",      "tv-guide-favourites-empty",
            "tv-guide-favourites-records",  "tv-guide-favourites-record-details", "tv-guide-favourites-notification-details"};
        QTest::newRow("media browsers") << QStringList{"media-file-list", "media-uploaded-video", "media-no-devices",
                                                       "media-dlna-servers"};
        QTest::newRow("playback") << QStringList{"playback-bar-movie",
                                                 "playback-bar-pauselive",
                                                 "playback-bar-nobuttons",
                                                 "playback-settings-categories",
                                                 "playback-settings-items",
                                                 "playback-subtitles-text",
                                                 "playback-subtitles-bitmaps",
                                                 "playback-teletext",
                                                 "playback-info-movie",
                                                 "playback-info-file",
                                                 "playback-window-1-bar-paused",
                                                 "playback-window-2-bar-norewind",
                                                 "playback-window-3-bar-nobuttons",
                                                 "playback-window-4-movie",
                                                 "playback-window-5-episodes",
                                                 "playback-window-6-file"};
        QTest::newRow("vod playback") << QStringList{
            "vod-playback-panel",    "vod-playback-episodes",      "vod-playback-next-episode", "vod-playback-subtitles-notice",
            "vod-playback-roulette", "vod-playback-roulette-menu", "vod-playback-moods",        "vod-playback-rating",
            "vod-playback-quality"};
        QTest::newRow("dialogs and messages") << QStringList{"windows-message",
                                                             "windows-message-details",
                                                             "notifications",
                                                             "notifications-extended",
                                                             "tool-tip",
                                                             "pin-dialog",
                                                             "message-dialog",
                                                             "countdown-dialog",
                                                             "views-news-details",
                                                             "views-news-frame",
                                                             "windows-mood-list",
                                                             "windows-round-digits",
                                                             "windows-rating-editor",
                                                             "windows-text",
                                                             "windows-manual",
                                                             "windows-combo-box",
                                                             "windows-selector",
                                                             "windows-menu-controller"};
        QTest::newRow("microsite") << QStringList{"microsite-info", "microsite-add", "microsite-code", "microsite-confirm-terms"};
        QTest::newRow("movie info") << QStringList{"tv-home-movie-info-compact", "tv-home-movie-info-detailed",
                                                   "tv-home-movie-info-series", "tv-home-upload-info"};
        QTest::newRow("vod catalogue") << QStringList{"vod-catalogue-video-column", "vod-catalogue-video-grid",
                                                      "vod-catalogue-video-card", "vod-catalogue-adult-grid"};
        QTest::newRow("vod browse") << QStringList{"vod-browse-serials-column",   "vod-browse-serials-seasons",
                                                   "vod-browse-serials-episodes", "vod-browse-search",
                                                   "vod-browse-subscription",     "vod-browse-purchased-rentals",
                                                   "vod-browse-purchased-empty"};
        QTest::newRow("search frames") << QStringList{"views-karaoke-search-results", "views-karaoke-search-help",
                                                      "views-search-frame-results",   "views-search-frame-nothing-found",
                                                      "views-search-frame-filters",   "internet-search-results",
                                                      "internet-search-nothing-found", "internet-search-help"};
        QTest::newRow("vod options") << QStringList{"vod-options-rouble", "vod-options-bonus", "vod-options-empty",
                                                    "vod-options-preorder"};
        QTest::newRow("movie card") << QStringList{"views-moviecard-movie",   "views-moviecard-purchase",
                                                   "views-moviecard-season-preorder", "views-moviecard-episode",
                                                   "views-moviecard-empty",   "views-moviecard-movie-scrolled"};
        QTest::newRow("vod lists") << QStringList{"views-vod-movies",        "views-vod-movies-long-name",
                                                  "views-vod-movies-empty",  "views-vod-episodes",
                                                  "views-vod-episodes-purchased", "views-vod-purchased"};
    }

    void screensKeepTheSafeArea()
    {
        static int row = 0;
        if (!inThisShard(row++))
            QSKIP("drawn by another shard");
        QFETCH(QStringList, pages);
        QTemporaryDir output;
        QVERIFY(output.isValid());
        int exitCode = 0;
        const QStringList lines = QString::fromUtf8(run(QStringList{QStringLiteral("--check"), output.path()} + pages, &exitCode))
                                      .split(QLatin1Char('\n'));
        const QStringList faults = lines.filter(QRegularExpression(QStringLiteral("^fault ")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(exitCode, 0);
        // Every page was drawn at both resolutions.
        for (const char *screen : {"1280x720", "720x576"})
            for (const QString &page : std::as_const(pages))
                QVERIFY2(
                    QFileInfo::exists(
                        QDir(output.path()).filePath(QLatin1String(screen) + QLatin1Char('/') + page + QStringLiteral(".png"))),
                    qPrintable(page));
    }

    // The layouts' pages are a group, drawn only when it is named; their
    // rows keep the safe area as the screens' lists do.
    void layoutPagesAreWritten()
    {
        if (!inThisShard(1))
            QSKIP("drawn by another shard");
        int exitCode = 0;
        QTemporaryDir output;
        QVERIFY(output.isValid());
        const QStringList faults =
            QString::fromUtf8(run({QStringLiteral("--check"), output.path(), QStringLiteral("layouts")}, &exitCode))
                .split(QLatin1Char('\n'))
                .filter(QRegularExpression(QStringLiteral("^fault ")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(exitCode, 0);
        const QDir folder(QDir(output.path()).filePath(QStringLiteral("1280x720")));
        const QStringList written = folder.entryList({QStringLiteral("layout-*.png")});
        QVERIFY2(written.contains(QStringLiteral("layout-initChannelRender.png")), qPrintable(written.join(' ')));
        QVERIFY(written.contains(QStringLiteral("layout-initBarkerPanelRender.png")));
        QVERIFY(!folder.exists(QStringLiteral("list-view.png")));
    }
};

QTEST_GUILESS_MAIN(tst_Gallery)
#include "tst_gallery.moc"
