#include "models/orvuserprofilemodel.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "platform/client/orvsdp.h"

#include <QtCore/QPointer>

class OrvUserProfileModelPrivate
{
public:
    QList<OrvUserProfile *> profiles;
    QPointer<OrvUserProfileEngine> engine;
    QString imageUrlPrefix;
    QString userImage;
    QString userSecondImage;
    QString administratorImage;
    QString administratorSecondImage;
    OrvUserProfileModel::Mode mode = OrvUserProfileModel::AllProfiles;
};

OrvUserProfileModel::OrvUserProfileModel(QObject *parent)
    : OrvUserProfileModel(qobject_cast<OrvUserProfileEngine *>(OrvSDP::instance()->profiles()), parent)
{ }

OrvUserProfileModel::OrvUserProfileModel(OrvUserProfileEngine *engine, QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<OrvUserProfileModelPrivate>())
{
    d->engine = engine;
    reload();
    if (engine) {
        connect(engine, &OrvUserProfileEngine::profilesUpdated, this, &OrvUserProfileModel::reloadData);
        connect(engine, &OrvUserProfileEngine::profileAdded, this, &OrvUserProfileModel::reloadData);
        connect(engine, &OrvUserProfileEngine::profileRemoved, this, &OrvUserProfileModel::reloadData);
    }
}

OrvUserProfileModel::~OrvUserProfileModel() = default;

int OrvUserProfileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->profiles.size());
}

QVariant OrvUserProfileModel::data(const QModelIndex &index, int role) const
{
    const OrvUserProfile *profile = profileFromIndex(index);
    if (!profile)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return profile->name();
    case Qt::DecorationRole: return d->imageUrlPrefix + (profile->isMaster() ? d->administratorImage : d->userImage);
    case CurrentRole: return profile->isCurrent();
    case IdRole: return profile->id().toInt();
    case SecondImageRole: return d->imageUrlPrefix + (profile->isMaster() ? d->administratorSecondImage : d->userSecondImage);
    case MasterRole: return profile->isMaster();
    case PinEnabledRole: return profile->pinEnabled();
    default: return QVariant();
    }
}

void OrvUserProfileModel::reload()
{
    d->profiles = d->engine ? d->engine->profiles() : QList<OrvUserProfile *>();
    if (d->mode == WithoutMaster && d->engine)
        d->profiles.removeAll(d->engine->masterProfile());
}

void OrvUserProfileModel::reloadData()
{
    beginResetModel();
    reload();
    endResetModel();
}

void OrvUserProfileModel::setMode(Mode mode)
{
    if (mode == d->mode)
        return;
    d->mode = mode;
    reloadData();
}

OrvUserProfileModel::Mode OrvUserProfileModel::mode() const
{
    return d->mode;
}

void OrvUserProfileModel::setImageUrlPrefix(const QString &prefix)
{
    d->imageUrlPrefix = prefix;
}

void OrvUserProfileModel::setUserImageUrl(const QString &image, const QString &secondImage)
{
    d->userImage = image;
    d->userSecondImage = secondImage;
}

void OrvUserProfileModel::setAdministratorImageUrl(const QString &image, const QString &secondImage)
{
    d->administratorImage = image;
    d->administratorSecondImage = secondImage;
}

QModelIndex OrvUserProfileModel::currentProfileIndex() const
{
    if (!d->engine)
        return QModelIndex();
    const int row = int(d->profiles.indexOf(d->engine->currentProfile()));
    return row < 0 ? QModelIndex() : index(row, 0);
}

OrvUserProfile *OrvUserProfileModel::profileFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= d->profiles.size())
        return nullptr;
    return d->profiles.at(index.row());
}

bool OrvUserProfileModel::isPinCorrect(const QModelIndex &index, const QString &pin) const
{
    const OrvUserProfile *profile = profileFromIndex(index);
    if (!profile)
        return false;
    return !profile->pinEnabled() || profile->pin() == pin;
}

void OrvUserProfileModel::setCurrentProfile(const QModelIndex &index)
{
    OrvUserProfile *profile = profileFromIndex(index);
    if (!profile || !d->engine)
        return;
    d->engine->setCurrentProfileNoPinCheck(profile);
    if (!d->profiles.isEmpty())
        Q_EMIT dataChanged(this->index(0, 0), this->index(int(d->profiles.size()) - 1, 0));
}

#include "moc_orvuserprofilemodel.cpp"
