#ifndef ORVUSERPROFILEMODEL_H
#define ORVUSERPROFILEMODEL_H

#include <QtCore/QAbstractListModel>

#include <memory>

class OrvUserProfile;
class OrvUserProfileEngine;
class OrvUserProfileModelPrivate;

// The account's profiles for the profile selector, in the engine's order,
// optionally without the master profile. Every change of the engine's list
// resets the model. The profiles belong to the engine.
//
// The PIN never leaves the model (role 597 is invalid): the selector asks
// isPinCorrect() before setCurrentProfile(), which does not check it.
class OrvUserProfileModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Mode {
        AllProfiles = 0,
        WithoutMaster = 1
    };
    enum Role {
        CurrentRole = 10,
        IdRole = 32,
        SecondImageRole = 540,
        MasterRole = 595,
        PinEnabledRole = 596,
        PinRole = 597
    };

    // Over the platform client's profile engine.
    explicit OrvUserProfileModel(QObject *parent = nullptr);
    // Over the given engine; null lists nothing.
    explicit OrvUserProfileModel(OrvUserProfileEngine *engine, QObject *parent = nullptr);
    ~OrvUserProfileModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void reload();
    void setMode(Mode mode);
    Mode mode() const;
    void setImageUrlPrefix(const QString &prefix);
    void setUserImageUrl(const QString &image, const QString &secondImage);
    void setAdministratorImageUrl(const QString &image, const QString &secondImage);

    QModelIndex currentProfileIndex() const;
    OrvUserProfile *profileFromIndex(const QModelIndex &index) const;
    // True when the row's profile has no PIN switched on or the text is its PIN.
    bool isPinCorrect(const QModelIndex &index, const QString &pin) const;
    // Makes the row's profile current without a PIN prompt.
    void setCurrentProfile(const QModelIndex &index);

private Q_SLOTS:
    void reloadData();

private:
    std::unique_ptr<OrvUserProfileModelPrivate> d;
};

#endif // ORVUSERPROFILEMODEL_H
