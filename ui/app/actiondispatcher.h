#ifndef ACTIONDISPATCHER_H
#define ACTIONDISPATCHER_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {

// An action string read once: "verb?key=value&...". The verb is the URL
// path less one leading "/"; a value is the first item of its key, fully
// percent-decoded; a key without "=" reads as an empty value.
class ParsedAction
{
public:
    explicit ParsedAction(const QString &text);

    const QString &text() const { return m_text; }
    const QUrl &url() const { return m_url; }
    const QString &verb() const { return m_verb; }
    bool has(const QString &key) const;
    QString value(const QString &key) const;

private:
    QString m_text;
    QUrl m_url;
    QString m_verb;
    QUrlQuery m_query;
};

// Runs the shell's action strings: the verbs are tried in a fixed order
// (the table in the .cpp), the first that holds runs, then the closing
// steps (background, reboot, restart) unless the row returned. What a verb
// does to the program goes through Target, so the order and the parsing
// can be checked on their own.
class ActionDispatcher
{
public:
    // The effects of the verbs. Module names, identifiers and addresses are
    // handed over as read from the string.
    class Target
    {
    public:
        virtual ~Target() = default;

        virtual QString activeModuleName() const = 0;
        // Modules the main window may not open while the account is not active.
        virtual QStringList inactiveAccountModules() const = 0;
        virtual bool isAccountActive() const = 0;
        virtual void notifyAccountBlocked() = 0;
        virtual void activateModule(const QString &name, const QString &instructions) = 0;
        virtual void deActivateModule(const QString &name) = 0;
        virtual void switchToModule(const QString &name) = 0;
        virtual void showPopupAfterTrasactionIfNeeded(const QString &sender, const QString &opened) = 0;
        virtual void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() = 0;
        virtual bool openEducation() = 0;
        virtual void resetMovieRoulette() = 0;
        virtual void showInitialScreen() = 0;

        // The controller's file play: on success the file playback screen.
        virtual bool playFile(const QString &url) = 0;
        virtual bool tryPlayChannel(int channelId) = 0;
        virtual bool tryPlayChannelFromTime(int channelId, unsigned time) = 0;
        virtual bool proccessLinkToCommand(const QString &sender, const QUrl &link) = 0;
        virtual void handleAnalyticLink(const QString &link, bool opened) = 0;
        // The player facade's plays; from: 0 the start, 1 the saved position.
        virtual bool facadePlayLocalFile(const QString &path) = 0;
        virtual bool facadePlayFile(const QString &url) = 0;
        virtual void switchToFilePlayback(const QString &name) = 0;
        virtual bool playNPVRProgram(int recordId, int from) = 0;
        virtual bool playProgramFromStart(const QString &programId) = 0;
        virtual bool playLPVRProgram(int scheduleId, int from) = 0;
        virtual void playMessage(const QString &messageId) = 0;
        virtual void onNowPlaying() = 0;
        virtual void onAcceptPlayChannel() = 0;

        virtual void setBackgroundVisible(bool visible) = 0;
        virtual void rebootSTB() = 0;
        virtual void restartApplication() = 0;
        // The notification button's reboot: the device, at once.
        virtual void rebootDevice() = 0;
        // The pause-live service of the playback-management kind; empty
        // when the account has none.
        virtual QString playbackManagementServiceId(int kind) const = 0;
    };

    // Nested dispatches (a verb whose effect dispatches again) deeper than
    // this are refused.
    static constexpr int MaxDepth = 8;

    explicit ActionDispatcher(Target *target);

    bool dispatch(const QString &sender, const QString &action);
    // The active module as sender; an empty string is refused.
    bool requestAction(const QString &action);
    // A notification button's command.
    void onNotificationActionSubmited(const QString &command);
    void proccessSubscriptionToPauseLive(int kind);

private:
    bool run(const QString &sender, const ParsedAction &action);
    void onInstructionCompleted(const QString &sender, const QString &instruction, const ParsedAction &action);

    Target *m_target;
    int m_depth = 0;
};

} // namespace Zu

#endif // ACTIONDISPATCHER_H
