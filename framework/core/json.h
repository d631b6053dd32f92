#ifndef ORV_JSON_H
#define ORV_JSON_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace QtJson {

// JSON text to a tree of QVariant values and back. Objects become
// QVariantMap, arrays QVariantList; numbers with a fraction or an exponent
// become double, other negative numbers qlonglong and the rest qulonglong.
// Stateless: every call may run on any thread.
class ORVFRAMEWORK_EXPORT Json
{
public:
    enum Token {
        JsonTokenNone = 0,
        JsonTokenCurlyOpen = 1,
        JsonTokenCurlyClose = 2,
        JsonTokenSquaredOpen = 3,
        JsonTokenSquaredClose = 4,
        JsonTokenColon = 5,
        JsonTokenComma = 6,
        JsonTokenString = 7,
        JsonTokenNumber = 8,
        JsonTokenTrue = 9,
        JsonTokenFalse = 10,
        JsonTokenNull = 11
    };

    // Containers nested deeper than this fail to parse, so hostile input
    // cannot exhaust the stack.
    static constexpr int MaxDepth = 512;

    static QVariant parse(const QString &json);
    static QVariant parse(const QString &json, bool &success);
    static QByteArray serialize(const QVariant &data);
    static QByteArray serialize(const QVariant &data, bool &success);

    static QVariant parseValue(const QString &json, int &index, bool &success);
    static QVariant parseObject(const QString &json, int &index, bool &success);
    static QVariant parseArray(const QString &json, int &index, bool &success);
    static QVariant parseString(const QString &json, int &index, bool &success);
    static QVariant parseNumber(const QString &json, int &index);
    static int lastIndexOfNumber(const QString &json, int index);
    static void eatWhitespace(const QString &json, int &index);
    static int lookAhead(const QString &json, int index);
    static int nextToken(const QString &json, int &index);

private:
    Json() = delete;
};

} // namespace QtJson

#endif // ORV_JSON_H
