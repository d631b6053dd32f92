#ifndef ORVSOCIALMODELSOURCE_H
#define ORVSOCIALMODELSOURCE_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

// What the list models and the settings menu ask of the social-network
// module: sharing a like, naming a contact, and the login and feedback state
// of each network (Orv::SocialNetwork numbers). instance() is null until the
// program installs one; the models then share nothing and show contact ids
// as they are, and the settings menu shows every network off.
class OrvSocialModelSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static OrvSocialModelSource *instance();
    // Not owned; null clears it.
    static void setInstance(OrvSocialModelSource *source);

    // Posts a like (value 1) or dislike (-1) of a content item, kind such as
    // "PROGRAM", with the text to show and an optional address.
    virtual void setFeedbackForContent(const QString &contentId, const QString &kind, int value, const QString &text,
                                       const QUrl &url) = 0;
    // The contact's nickname, or its name when the nickname is empty.
    virtual QString contactName(const QString &contactId) const = 0;

    virtual bool isNetworkActive(int network) const = 0;
    // Starts the login; the answer comes later as the network's state.
    virtual void activateNetwork(int network) = 0;
    virtual bool isEnabledFeedback(int network) const = 0;
    virtual void toggleFeedback(int network) = 0;

public Q_SLOTS:
    // A command such as "DEACTIVATE_NETWORK?id=2", as confirmed notices send.
    virtual void processCommand(const QString &command) = 0;

Q_SIGNALS:
    void deactivationFinished(int network);
};

#endif // ORVSOCIALMODELSOURCE_H
