#include "app/actiondispatcher.h"

#include <QtTest/QtTest>

namespace {

// Records every effect as one line; the plays answer as told.
class RecordingActionTarget : public Zu::ActionDispatcher::Target
{
public:
    QStringList calls;
    QString active = QStringLiteral("TV");
    bool accountActive = true;
    bool playResult = true;
    Zu::ActionDispatcher *nested = nullptr; // when set, a link dispatches itself again

    void add(const QString &line) { calls << line; }

    QString activeModuleName() const override { return active; }
    QStringList inactiveAccountModules() const override { return {QStringLiteral("FileBrowser")}; }
    bool isAccountActive() const override { return accountActive; }
    void notifyAccountBlocked() override { add(QStringLiteral("blocked")); }
    void activateModule(const QString &name, const QString &instructions) override
    {
        add(QStringLiteral("activate %1 [%2]").arg(name, instructions));
    }
    void deActivateModule(const QString &name) override { add(QStringLiteral("deactivate ") + name); }
    void switchToModule(const QString &name) override { add(QStringLiteral("switch ") + name); }
    void showPopupAfterTrasactionIfNeeded(const QString &sender, const QString &opened) override
    {
        add(QStringLiteral("popup %1 %2").arg(sender, opened));
    }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { add(QStringLiteral("episodes")); }
    bool openEducation() override
    {
        add(QStringLiteral("education"));
        return false;
    }
    void resetMovieRoulette() override { add(QStringLiteral("roulette")); }
    void showInitialScreen() override { add(QStringLiteral("initialScreen")); }
    bool playFile(const QString &url) override
    {
        add(QStringLiteral("playFile ") + url);
        return playResult;
    }
    bool tryPlayChannel(int id) override
    {
        add(QStringLiteral("tryPlayChannel %1").arg(id));
        return playResult;
    }
    bool tryPlayChannelFromTime(int id, unsigned time) override
    {
        add(QStringLiteral("tryPlayChannelFromTime %1 %2").arg(id).arg(time));
        return playResult;
    }
    bool proccessLinkToCommand(const QString &sender, const QUrl &link) override
    {
        add(QStringLiteral("link %1 %2").arg(sender, link.toString()));
        if (nested)
            nested->dispatch(sender, link.toString());
        return playResult;
    }
    void handleAnalyticLink(const QString &link, bool opened) override
    {
        add(QStringLiteral("analytic %1 %2").arg(link).arg(opened));
    }
    bool facadePlayLocalFile(const QString &path) override
    {
        add(QStringLiteral("playLocalFile ") + path);
        return playResult;
    }
    bool facadePlayFile(const QString &url) override
    {
        add(QStringLiteral("facadePlayFile ") + url);
        return playResult;
    }
    void switchToFilePlayback(const QString &name) override { add(QStringLiteral("filePlayback ") + name); }
    bool playNPVRProgram(int id, int from) override
    {
        add(QStringLiteral("npvr %1 %2").arg(id).arg(from));
        return playResult;
    }
    bool playProgramFromStart(const QString &id) override
    {
        add(QStringLiteral("fromStart ") + id);
        return playResult;
    }
    bool playLPVRProgram(int id, int from) override
    {
        add(QStringLiteral("lpvr %1 %2").arg(id).arg(from));
        return playResult;
    }
    void playMessage(const QString &id) override { add(QStringLiteral("message ") + id); }
    void onNowPlaying() override { add(QStringLiteral("nowPlaying")); }
    void onAcceptPlayChannel() override { add(QStringLiteral("acceptPlayChannel")); }
    void setBackgroundVisible(bool visible) override { add(QStringLiteral("background %1").arg(visible)); }
    void rebootSTB() override { add(QStringLiteral("rebootSTB")); }
    void restartApplication() override { add(QStringLiteral("restart")); }
    void rebootDevice() override { add(QStringLiteral("rebootDevice")); }
    QString playbackManagementServiceId(int kind) const override
    {
        return kind == 2 ? QStringLiteral("77") : QString();
    }
};

} // namespace

class tst_ActionDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dispatch_data();
    void dispatch();
    void requestAction();
    void notificationCommands_data();
    void notificationCommands();
    void nestingIsBounded();
};

void tst_ActionDispatcher::dispatch_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("accountActive");
    QTest::addColumn<bool>("playResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("result");

    const QString tv = QStringLiteral("TV");
    const QString mainWindow = QStringLiteral("MainWindow");
    const QString settings = QStringLiteral("Settings");
    QTest::newRow("leading slash openModule") << tv << "/openModule?name=Search" << true << true
                                              << QStringList{"deactivate TV", "activate Search []", "popup TV Search"} << true;
    QTest::newRow("MainWindow takes the whole string") << mainWindow << "openModule?name=Search" << true << true
                                                       << QStringList{"deactivate MainWindow",
                                                                      "activate openModule?name=Search []",
                                                                      "popup MainWindow openModule?name=Search"}
                                                       << true;
    QTest::newRow("MainWindow VideoMenu") << mainWindow << "VideoMenu" << true << true
                                          << QStringList{"deactivate MainWindow", "activate VideoMenu []",
                                                         "popup MainWindow VideoMenu", "episodes"}
                                          << true;
    QTest::newRow("MainWindow Education returns its result")
        << mainWindow << "Education" << true << true << QStringList{"deactivate MainWindow", "education"} << false;
    QTest::newRow("blocked FileBrowser") << mainWindow << "FileBrowser" << false << true << QStringList{"blocked"} << true;
    QTest::newRow("FileBrowser with active account")
        << mainWindow << "FileBrowser" << true << true
        << QStringList{"deactivate MainWindow", "activate FileBrowser []", "popup MainWindow FileBrowser"} << true;
    QTest::newRow("Settings openModule is the verb") << settings << "openModule?name=Network" << true << true
                                                     << QStringList{"deactivate Settings", "activate Network []",
                                                                    "popup Settings Network"}
                                                     << true;
    QTest::newRow("Settings module name") << settings << "Diagnostics" << true << true
                                          << QStringList{"deactivate Settings", "activate Diagnostics []"} << true;
    QTest::newRow("playChannel without id") << tv << "playChannel" << true << true << QStringList{} << true;
    QTest::newRow("playChannel") << tv << "playChannel?id=15" << true << true
                                 << QStringList{"tryPlayChannel 15", "switch TV"} << true;
    QTest::newRow("playChannel refused") << tv << "playChannel?id=15" << true << false
                                         << QStringList{"tryPlayChannel 15"} << false;
    QTest::newRow("playChannel time 0") << tv << "playChannel?id=15&time=0" << true << true
                                        << QStringList{"tryPlayChannelFromTime 15 0", "switch TV"} << true;
    QTest::newRow("rebootBox from a module") << tv << "rebootBox" << true << true << QStringList{"rebootSTB"} << true;
    QTest::newRow("rebootBox from MainWindow opens, then reboots")
        << mainWindow << "rebootBox" << true << true
        << QStringList{"deactivate MainWindow", "activate rebootBox []", "popup MainWindow rebootBox", "rebootSTB"} << true;
    QTest::newRow("restartApp") << tv << "/restartApp" << true << true << QStringList{"restart"} << true;
    QTest::newRow("showBackground") << tv << "showBackground" << true << true << QStringList{"background 1"} << true;
    QTest::newRow("hideBackground") << tv << "hideBackground" << true << true << QStringList{"background 0"} << true;
    QTest::newRow("unknown verb") << tv << "danceNow?x=1" << true << true << QStringList{} << true;
    QTest::newRow("playUgc") << tv << "playUgc?url=http%3A%2F%2Fh%2Fa.mp4&id=3" << true << true
                             << QStringList{"playFile http://h/a.mp4"} << true;
    QTest::newRow("linkTo with twice-encoded analyticLink")
        << tv << "linkTo?serviceId=5&discr=X&analyticLink=a%253Db%2526c" << true << false
        << QStringList{"link TV linkTo?serviceId=5&discr=X&analyticLink=a%253Db%2526c", "analytic a=b&c 0"} << false;
    QTest::newRow("instructionCompleted ok") << mainWindow << "instructionCompleted?instruction=forceToSelectProfile&status=ok"
                                             << true << true << QStringList{"initialScreen"} << true;
    QTest::newRow("instructionCompleted elsewhere") << tv << "instructionCompleted?instruction=forceToSelectProfile&status=ok"
                                                    << true << true << QStringList{} << true;
    QTest::newRow("play from FileBrowser") << "FileBrowser" << "play?url=/media/a b.mkv" << true << true
                                           << QStringList{"playLocalFile /media/a b.mkv", "filePlayback /media/a b.mkv"}
                                           << true;
    QTest::newRow("play from FileBrowser fails") << "FileBrowser" << "play?url=/x" << true << false
                                                 << QStringList{"playLocalFile /x"} << true;
    QTest::newRow("play from DlnaBrowser") << "DlnaBrowser" << "play?url=u&name=Song" << true << false
                                           << QStringList{"facadePlayFile u", "filePlayback Song"} << true;
    QTest::newRow("play from elsewhere") << tv << "play?url=u" << true << true << QStringList{} << true;
    QTest::newRow("npvr with offset") << tv << "playNPVRProgram?id=9&offset=true" << true << true
                                      << QStringList{"npvr 9 1", "switch TV"} << true;
    QTest::newRow("programFromStart") << tv << "playProgramFromStart?id=abc" << true << false
                                      << QStringList{"fromStart abc"} << true;
    QTest::newRow("lpvr needs s_id") << tv << "playLPVRProgram?id=4" << true << true << QStringList{} << true;
    QTest::newRow("lpvr") << tv << "playLPVRProgram?s_id=4" << true << true << QStringList{"lpvr 4 0", "switch TV"} << true;
    QTest::newRow("playMessage from Favourite") << "Favourite" << "playMessage?id=m1" << true << true
                                                << QStringList{"message m1", "nowPlaying"} << true;
    QTest::newRow("onAcceptPlayChannel") << tv << "onAcceptPlayChannel" << true << true
                                         << QStringList{"acceptPlayChannel"} << true;
    QTest::newRow("roulette") << "MovieRouletteMenu" << "openModule?name=MovieRoulette" << true << true
                              << QStringList{"roulette", "deactivate MovieRouletteMenu", "activate MovieRoulette []",
                                             "popup MovieRouletteMenu MovieRoulette"}
                              << true;
    QTest::newRow("overlapping") << tv << "openOverlappingModule?name=Search" << true << true
                                 << QStringList{"activate Search []"} << true;
    QTest::newRow("showFullscreen") << tv << "showFullscreen" << true << true << QStringList{"nowPlaying"} << true;
    QTest::newRow("network settings") << tv << "showNetworkSettings" << true << true
                                      << QStringList{"activate NetworkSettings []"} << true;
    QTest::newRow("broken escapes") << tv << "openModule?name=%zz%" << true << true
                                    << QStringList{"deactivate TV", "activate %zz% []", "popup TV %zz%"} << true;
    QTest::newRow("empty from MainWindow") << mainWindow << "" << true << true << QStringList{} << true;
}

void tst_ActionDispatcher::dispatch()
{
    QFETCH(QString, sender);
    QFETCH(QString, action);
    QFETCH(bool, accountActive);
    QFETCH(bool, playResult);
    RecordingActionTarget target;
    target.accountActive = accountActive;
    target.playResult = playResult;
    Zu::ActionDispatcher dispatcher(&target);
    QTEST(dispatcher.dispatch(sender, action), "result");
    QTEST(target.calls, "calls");
}

void tst_ActionDispatcher::requestAction()
{
    RecordingActionTarget target;
    target.active = QStringLiteral("Settings");
    Zu::ActionDispatcher dispatcher(&target);
    QVERIFY(!dispatcher.requestAction(QString()));
    QVERIFY(target.calls.isEmpty());
    QVERIFY(dispatcher.requestAction(QStringLiteral("Search")));
    QCOMPARE(target.calls, (QStringList{"deactivate Settings", "activate Search []"}));
}

void tst_ActionDispatcher::notificationCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("rebootBox reboots the device") << "rebootBox" << QStringList{"rebootDevice"};
    // The leading slash stays: not the notification's own verb.
    QTest::newRow("slashed rebootBox goes to the dispatcher") << "/rebootBox" << QStringList{"rebootSTB"};
    QTest::newRow("pause-live offer") << "subscriptionToPauseLive"
                                      << QStringList{"link TV linkTo?serviceId=77&discr=PAUSELIFECHANNELPACKAGE"};
    QTest::newRow("other command") << "playChannel?id=3" << QStringList{"tryPlayChannel 3", "switch TV"};
}

void tst_ActionDispatcher::notificationCommands()
{
    QFETCH(QString, command);
    RecordingActionTarget target;
    Zu::ActionDispatcher dispatcher(&target);
    dispatcher.onNotificationActionSubmited(command);
    QTEST(target.calls, "calls");
}

void tst_ActionDispatcher::nestingIsBounded()
{
    RecordingActionTarget target;
    Zu::ActionDispatcher dispatcher(&target);
    target.nested = &dispatcher;
    QVERIFY(dispatcher.dispatch(QStringLiteral("TV"), QStringLiteral("linkTo?serviceId=1")));
    QCOMPARE(target.calls.size(), Zu::ActionDispatcher::MaxDepth);
}

QTEST_GUILESS_MAIN(tst_ActionDispatcher)
#include "tst_actiondispatcher.moc"
