#ifndef ORVCONTACTFILTER_H
#define ORVCONTACTFILTER_H

#include <QtCore/QString>
#include <QtCore/Qt>

// What the alphabet selector asks of a contact list: a filter on the
// contacts' names and its application. The contact model implements it.
class OrvContactFilter
{
public:
    virtual ~OrvContactFilter() = default;
    // An empty text shows every contact.
    virtual void setFilter(const QString &text, Qt::MatchFlags flags) = 0;
    virtual void applyFilter() = 0;
};

#endif // ORVCONTACTFILTER_H
