#ifndef ORVXMLANSWER_P_H
#define ORVXMLANSWER_P_H

#include "infrastructure/loaders/orvxmlanswer.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <cstring>

class QIODevice;

namespace Orv {

// Reads all of the device into buffer, at most `limit` bytes
// (maxAnswerSize() when negative), and closes it. False with a readable
// error when the answer is larger: it is refused as soon as its known or
// declared size or the bytes read pass the limit, and nothing of it is kept.
bool readAnswer(QIODevice *device, QByteArray *buffer, QString *error, qint64 limit = -1);

// The most bytes a reader holding to the parse budget reads of one answer:
// an answer's parse holds at least its bytes, so one larger than
// maxParseBytes() is refused without being read whole.
qint64 parseReadLimit();
// Why an answer over `limit` bytes is refused.
QString answerLimitError(qint64 limit);
// Why an answer whose parse would hold `cost` bytes is refused.
QString parseCostError(qint64 cost, qint64 budget);

// The same in parts, for reads spread over several turns of the event
// loop: beginAnswer refuses a device whose known size is over the limit
// and makes room for the answer; each readAnswerPart then reads about
// `budget` more bytes. On Failed the buffer is empty and error says why;
// on Done and Failed the device is closed.
enum class AnswerPart {
    More,
    Done,
    Failed
};
bool beginAnswer(QIODevice *device, QByteArray *buffer, QString *error, qint64 limit = -1);
// The answer's size as the device knows it before reading: its size, or
// what a sequential device holds now; 0 without a device.
qint64 knownAnswerSize(const QIODevice *device);
AnswerPart readAnswerPart(QIODevice *device, QByteArray *buffer, qint64 budget, QString *error, qint64 limit = -1);

// True when an element below root lies deeper than limit levels.
bool xmlDepthExceeds(const pugi::xml_node &root, int limit);
// The same against maxXmlDepth(), with error saying why.
bool xmlTooDeep(const pugi::xml_node &root, QString *error);

// What one pass over an answer's bytes tells before any tree is built: the
// text of the top element's "code" attribute and how many element children
// the record root has. The root is the first element of that name in
// document order, or the top element when the name is empty. The pass
// trusts the bytes no more than the parser does: on malformed input the
// figures are only an estimate, and the parse then fails on its own.
struct AnswerOutline
{
    bool hasCode = false;
    QByteArray code;
    bool rootFound = false;
    qint64 records = 0;
    // The nodes and attributes pugixml makes of the whole document.
    qint64 nodes = 0;
    qint64 attributes = 0;
    // The level of the deepest element (1 for the top one), and whether the
    // pass saw all of the document's markup as the parser does: false when
    // it stopped on malformed bytes or skipped a document type declaration.
    qint64 deepest = 0;
    bool depthKnown = true;
};
AnswerOutline outlineAnswer(const char *data, qsizetype size, const QByteArray &rootName);
// True when the outline proves that no node of the parsed document lies
// deeper than limit levels, so that the walk of xmlDepthExceeds() would
// find nothing; false when only that walk can tell.
bool withinDepth(const AnswerOutline &outline, int limit);
// The memory a parse of the answer holds: its bytes and its tree.
qint64 parseCost(const AnswerOutline &outline, qsizetype size);

// Reads an answer "code" as pugixml reads an integer attribute (sign,
// decimal or "0x" hexadecimal, clamped to 32 bits), but only when the text
// is a number: false for empty or non-numeric text.
bool parseAnswerCode(const char *text, int *code);

// The element's own text: embedded or its first text child; "" when none.
inline const char *elementText(const pugi::xml_node &node)
{
    const char *value = node.value();
    if (*value)
        return value;
    return node.text().get();
}

// Finds an element by name below a node, in document order.
struct NameEqualTo
{
    const char *name;
    bool operator()(const pugi::xml_node &node) const
    {
        return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
    }
};

} // namespace Orv

#endif // ORVXMLANSWER_P_H
