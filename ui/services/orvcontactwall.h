#ifndef ORVCONTACTWALL_H
#define ORVCONTACTWALL_H

#include <QtCore/QString>

class QAbstractItemModel;

// The posts on one contact's wall, as the contacts screen shows them: the
// social screen's post list behind a small interface, so the contacts
// screen only points it at a contact.
class OrvContactWall
{
public:
    virtual ~OrvContactWall() = default;
    // The rows of the wall view; owned by the wall.
    virtual QAbstractItemModel *model() const = 0;
    // While inactive the wall loads nothing.
    virtual void setActive(bool active) = 0;
    // Loads the posts of the user in that network.
    virtual void showUser(const QString &userId, int network) = 0;
};

#endif // ORVCONTACTWALL_H
