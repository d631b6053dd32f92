#ifndef ORVAPPHELPERS_H
#define ORVAPPHELPERS_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <QtCore/QVariant>

class OrvDataStorageItem;
class OrvTagInfo;
class QDateTime;
class QObject;

// One-line questions about the account and small record and signal helpers.

// The platform account's number; empty without a platform client.
QString serviceAccountNumber();
// The platform account's state is active (0).
bool isAccountActive();

// The record's "logo2" text when it is not empty, else its "logo".
QString channelLogo2(const OrvDataStorageItem &channel);
QString genreNameListToString(const QStringList &names);

// QObject::connect with Qt::UniqueConnection; false when the connection
// already exists (or cannot be made).
bool uniqueConnect(const QObject *sender, const char *signal, const QObject *receiver, const char *slot);

// Leaves the hour-glass state when the remote control is suspended.
void leaveHourGlassStateIfNeeded();

namespace Helpers {

// The full weekday name in the application's locale, first letter upper case.
QString localizedLongDayName(const QDateTime &dateTime);
// "dd/MM   " and the weekday name of that Unix time's local date.
QString localizedDateText(unsigned int time);

// What a list view shows of a media file in a role: 0 the title or file
// name, 544 the media type, 557 the file size with units, 562 artist,
// 563 album, 564 title, 565 genre, 566 year, 568 track.
QVariant extractDataFromTagInfo(int role, const OrvTagInfo &tags);

} // namespace Helpers

#endif // ORVAPPHELPERS_H
