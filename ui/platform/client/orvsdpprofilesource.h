#ifndef ORVSDPPROFILESOURCE_H
#define ORVSDPPROFILESOURCE_H

#include "core/orvid.h"
#include "platform/client/orvmediaactionobject.h"
#include "platform/client/orvsdpuserprofile.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>

// What the platform client and its modules need of the user-profile
// engine.
class OrvSdpProfileSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void load() = 0;
    virtual void reloadProfilesAndNotify() = 0;
    // Ids of the access levels in display order, up to the current
    // profile's maximum level (with true, false).
    virtual QList<OrvId> accessLevelsId(bool ascending, bool all) const = 0;

    // Null before profiles are loaded.
    virtual OrvSdpUserProfile *currentProfile() const = 0;
    virtual QList<OrvId> notAvailableAccessLevelsId() const = 0;
    // Empty when the access-level dictionary is empty.
    virtual QString maxAccessLevelId() const = 0;
    virtual QString accessLevelName(OrvId levelId) const = 0;
    virtual bool isAccessLevelAvaliable(OrvId levelId) const = 0;
    virtual bool isSufficientAccessLevel(OrvId levelId) const = 0;
    virtual bool isSufficientEffectiveAccessLevel(int levelId) const = 0;
    // False without a current profile.
    virtual bool testCurrentProfileFeature(OrvSdpUserProfile::Feature feature) const = 0;
    virtual void setArchiveRemindersEnabled(bool enabled) = 0;
    // The highest access-level order the current profile may see.
    virtual int maxAccessLevelOrderOfCurrentProfile() const = 0;
    // The current profile's latest stored position of the content; action 5
    // and position 0 when none is stored. Action 3 asks for any action.
    virtual Orv::MediaPosition mediaPosition(const QString &key, const QString &type, Orv::MediaAction action,
                                             bool adjustPlayPosition) const = 0;

Q_SIGNALS:
    void profilesLoaded();
    void currentProfileChanged();
    // The changed values of the current profile (the profile's update
    // numbers: 3 channel order, 4 forbidden channels, 5 access level, ...).
    void currentProfileDataChanged(QSet<int> values);
};

#endif // ORVSDPPROFILESOURCE_H
