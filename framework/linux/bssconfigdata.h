#ifndef BSSCONFIGDATA_H
#define BSSCONFIGDATA_H

#include "linux/wpasupplicanttypes.h"
#include "orvframework_export.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The parameters of a join.
struct ORVFRAMEWORK_EXPORT BssConfigData
{
    QString ssid;
    AuthType authType = AUTH_OPEN;
    bool autoAuth = false; // take the type from the scan results
    QStringList wepKeys;   // index 0 first
    QString password;      // pass phrase or key; the WEP key when wepKeys is empty
};

Q_DECLARE_METATYPE(BssConfigData)

#endif // BSSCONFIGDATA_H
