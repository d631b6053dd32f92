#ifndef ORVUSERPROFILEENGINE_H
#define ORVUSERPROFILEENGINE_H

#include "account/orvuserprofile.h"
#include "platform/client/orvmediaactionobject.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/typed/sdporvsdpplatformclient.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <memory>

class OrvDataStorageItem;
class OrvProfileErrorNotifier;
class OrvSDP;
class OrvSDPModuleEvent;
class OrvUserProfileEnginePrivate;

// The account's user profiles on the device: loads the access levels and
// every profile from the platform, keeps the current and the master
// profile, sends each profile's dirty fields back (now, at the next turn of
// the event loop, or on its own 10 s tick), and answers access-level, PIN,
// viewing-feature and purchase-limit questions.
//
// Every request waits for its answer in a nested event loop. While one
// waits, a reload of the list is queued and runs after the outermost
// request has returned, so profile pointers stay valid during an engine
// operation; a reload replaces every profile object, so callers keep ids,
// not pointers, across their own waits. Without profiles the current
// profile is null and the answers are neutral. GUI thread only.
class OrvUserProfileEngine : public OrvSdpProfileSource, public Sdp::OrvSdpPlatformClient::Profiles
{
    Q_OBJECT
public:
    explicit OrvUserProfileEngine(OrvSDP *sdp);
    ~OrvUserProfileEngine() override;

    // The engine of the process (the last one constructed), or null.
    static OrvUserProfileEngine *instance();
    // Where a refused delete is reported; not owned, may be null.
    void setErrorNotifier(OrvProfileErrorNotifier *notifier);

    // Loading and the profile list.
    void load() override;
    bool isReady() const;
    void reloadProfilesAndNotify() override;
    OrvUserProfile *currentProfile() const override;
    OrvUserProfile *masterProfile() const;
    OrvUserProfile *profile(OrvId id) const;
    QList<OrvUserProfile *> profiles() const;
    QList<OrvId> profileIds() const;
    bool profileNameExists(const QString &name) const;

    // Current profile.
    bool setCurrentProfile(OrvId id);
    bool setCurrentProfileNoPinCheck(OrvUserProfile *profile);
    void setupCurrentProfile(OrvUserProfile *profile);

    // Adding, deleting, restoring, flushing. Profiles handed in pass to the
    // engine (addProfile: only on success).
    void insertProfile(OrvUserProfile *profile);
    OrvId addProfile(OrvUserProfile *profile);
    bool deleteProfile(OrvId id);
    void restore(OrvId id);
    // Sends the profile's changed values; false when they, or a changed
    // favourites list, were not stored (the list stays marked to send again).
    bool flush(OrvId id);
    void asyncFlush(int id);
    uint autoFlushPeriod() const;
    void setAutoFlushPeriod(uint seconds);
    bool flushWithPinChecker(OrvId id, bool isRemoveWhenCancel);

    // Language and receipts.
    QString localeName() const;
    bool setLocaleName(const QString &name);
    void switchLanguage(const QString &name);
    QString receiptEmail() const override;
    void setReceiptEmail(const QString &email);
    QString receiptPhone() const override;
    void setReceiptPhone(const QString &phone);

    // The typed layer's view.
    int currentProfileId() const override;
    QList<QVariant> availableAccessLevels() const override;
    bool currentProfileBansMessages() const override;

    // Access levels, ordered by their sort order in the dictionary.
    int accessLevelSortOrder(const QString &levelId) const;
    int accessLevelSortOrder(OrvId levelId) const;
    QString accessLevelName(OrvId levelId) const override;
    bool accessLevelLess(OrvId a, OrvId b) const;
    QString maxAccessLevel(const QString &a, const QString &b) const;
    QMap<int, int> accessLevelIdToSortOrderMap() const;
    QString maxAccessLevelId() const override;
    QList<OrvDataStorageItem> accessLevels(bool limitToProfileMaximum, bool excludeTopLevel) const;
    QList<OrvDataStorageItem> accessLevels(OrvId profileId, bool limitToProfileMaximum, bool excludeTopLevel) const;
    QList<OrvId> accessLevelsId(bool limitToProfileMaximum, bool excludeTopLevel) const override;
    int maxAccessLevelOrder(bool limitToProfileMaximum, bool excludeTopLevel) const;
    int maxAccessLevelOrderOfCurrentProfile() const override;
    QList<OrvDataStorageItem> notAvailableAccessLevels() const;
    QList<OrvId> notAvailableAccessLevelsId() const override;
    bool isAccessLevelAvaliable(OrvId levelId) const override;
    bool isSufficientAccessLevel(OrvId levelId) const override;
    void refreshAvailableALIds();
    void refreshSufficientALIds();
    void setAccessLevel(OrvId levelId);
    bool setAccessLevelWithPin(OrvId levelId);
    OrvId previousAccessLevel() const;
    void setPreviousAccessLevel(OrvId levelId);
    bool isCurrentAccessLevel(OrvId levelId) const;
    int effectiveAccessLevel() const;
    void setEffectiveAccessLevel(int levelId);
    void resetEffectiveAccessLevel();
    bool isSufficientEffectiveAccessLevel(int levelId) const override;

    // PIN.
    bool checkProfilePin(OrvId profileId, const QString &pin) const;
    // The PIN the platform has for the master profile; empty without one.
    QString masterCopyPin() const;
    void authorize(const QString &command, OrvId profileId);
    bool proceedAuthorizationRequest(const QString &command, OrvId profileId);

    // Viewing features and reminders.
    bool testCurrentProfileFeature(OrvUserProfile::Feature feature) const override;
    bool isArchiveRemindersEnabled() const;
    void setArchiveRemindersEnabled(bool enabled) override;
    // Whether the time of day of the moment lies in the current profile's
    // window for the feature; the window runs forward and may cross midnight.
    bool checkFeatureTimeInterval(const QDateTime &moment, OrvUserProfile::Feature feature) const;

    // Media positions of the current profile. Recorded actions wait for
    // flushMediaActions(); a newer one for the same key and type replaces
    // an unsent one.
    void addMediaAction(const QString &key, unsigned int value, const QString &type, Orv::MediaAction action);
    void flushMediaActions();
    Orv::MediaPosition mediaPosition(const QString &key, const QString &type, Orv::MediaAction action,
                                     bool adjustPlayPosition) const override;
    int mediaActionValue(const QString &key, const QString &type, Orv::MediaAction action, bool adjustPlayPosition) const;
    OrvDataStorageItem mediaAction(const QString &key, const QString &type) const;
    QList<OrvDataStorageItem> mediaActions() const;
    // Of any type and any profile.
    bool hasMediaAction(const QString &key) const;
    bool removeMediaAction(const QString &key, const QString &type);
    void removeMediaActionOnBackend(const QString &key, const QString &type);
    void removeAllMediaActions();
    // Whether repeated PLAY actions may go to the account's other devices
    // as in-account notices (true by default).
    void setPlayActionViaQuorne(bool enabled);

    // The base's change signals, beside the overload above.
    using OrvSdpProfileSource::currentProfileChanged;

public Q_SLOTS:
    void abortAuthorization(const QString &command);
    bool deleteProfile(const QString &id);
    void processVodModuleEvent(const OrvSDPModuleEvent &event);
    void loadSavedMediaActions();
    void onSDPNotification(const QString &notification);

Q_SIGNALS:
    void profilesUpdated();
    void currentProfileChanged(OrvUserProfile *profile);
    void currentFeaturesChanged();
    void profileDataChanged(OrvId id, QSet<int> values);
    void profileAdded();
    void profileRemoved(OrvId id);
    void wantToUpdateLanguage(QString localeName);
    void wantToChangeProfileData(OrvId id, bool isRemoveWhenCancel);
    void authorizationRequired(QString command, OrvId profileId);
    void authorizationCompleted(QString command);
    void authorizationFailed(QString command);

protected:
    void timerEvent(QTimerEvent *event) override;
    // One turn of the 10 s tick: viewing features, then the auto-flush.
    void tick();

private:
    friend class OrvUserProfileEnginePrivate;
    std::unique_ptr<OrvUserProfileEnginePrivate> d;
};

#endif // ORVUSERPROFILEENGINE_H
