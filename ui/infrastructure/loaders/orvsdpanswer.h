#ifndef ORVSDPANSWER_H
#define ORVSDPANSWER_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

// The status of a platform answer: code (-1 unknown, 0 success, else the
// platform's error), message and params of an error answer, and the reply
// headers whose names begin "X-Trb-".
class OrvSdpAnswer
{
public:
    OrvSdpAnswer() = default;

    void reset()
    {
        code = -1;
        message = QString();
        params.clear();
        headers.clear();
    }

    int code = -1;
    QString message;
    QHash<QString, QVariant> params;
    QList<QPair<QByteArray, QByteArray>> headers;
};

#endif // ORVSDPANSWER_H
