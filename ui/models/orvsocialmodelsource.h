#ifndef ORVSOCIALMODELSOURCE_H
#define ORVSOCIALMODELSOURCE_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

// What the list models ask of the social-network module: sharing a like and
// naming a contact. instance() is null until the program installs one; the
// models then share nothing and show contact ids as they are.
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
};

#endif // ORVSOCIALMODELSOURCE_H
