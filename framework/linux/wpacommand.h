#ifndef WPACOMMAND_H
#define WPACOMMAND_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

class QDebug;

// One command to wpa_supplicant: the word and its arguments, joined by
// blanks. Nothing is quoted or escaped here.
struct ORVFRAMEWORK_EXPORT WpaCommand
{
    explicit WpaCommand(const QString &name);

    QByteArray join() const;
    // The command for the log: the value of a "SET_NETWORK" psk or wep_key*
    // shows as "*****".
    QString logForm() const;

    QList<QByteArray> args;
    QByteArray name;
};

ORVFRAMEWORK_EXPORT QDebug operator<<(QDebug debug, const WpaCommand &command);

#endif // WPACOMMAND_H
