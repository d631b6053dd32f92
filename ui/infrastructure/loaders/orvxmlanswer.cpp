#include "infrastructure/loaders/orvxmlanswer_p.h"

#include <QtCore/QIODevice>
#include <QtNetwork/QNetworkReply>

#include <cctype>
#include <cstring>
#include <limits>

namespace {
qint64 s_maxAnswerSize = qint64(64) * 1024 * 1024;
int s_maxXmlDepth = 256;
// About 64 MB of records at their in-memory cost: a quarter of a 256 MB box.
int s_maxRecordCount = 200000;
// The answer and its tree live together until the records are read: with
// what the read itself needs on top, the load stays within 64 MB of the
// records it keeps.
qint64 s_maxParseBytes = qint64(56) * 1024 * 1024;
const qint64 kChunk = 256 * 1024;
} // namespace

namespace Orv {

qint64 maxAnswerSize()
{
    return s_maxAnswerSize;
}

void setMaxAnswerSize(qint64 bytes)
{
    s_maxAnswerSize = bytes > 0 ? bytes : 0;
}

int maxXmlDepth()
{
    return s_maxXmlDepth;
}

void setMaxXmlDepth(int depth)
{
    s_maxXmlDepth = depth > 0 ? depth : 1;
}

int maxRecordCount()
{
    return s_maxRecordCount;
}

void setMaxRecordCount(int records)
{
    s_maxRecordCount = records > 0 ? records : 0;
}

qint64 maxParseBytes()
{
    return s_maxParseBytes;
}

void setMaxParseBytes(qint64 bytes)
{
    s_maxParseBytes = bytes > 0 ? bytes : 0;
}

qint64 parseReadLimit()
{
    return qMin(s_maxAnswerSize, s_maxParseBytes);
}

QString answerLimitError(qint64 limit)
{
    if (limit < s_maxAnswerSize && limit == s_maxParseBytes)
        return QStringLiteral("Answer larger than the parse budget of %1 bytes").arg(limit);
    return QStringLiteral("Answer larger than the limit of %1 bytes").arg(limit);
}

QString parseCostError(qint64 cost, qint64 budget)
{
    return QStringLiteral("Answer would take %1 bytes to parse, more than the budget of %2").arg(cost).arg(budget);
}

namespace {

qint64 effectiveLimit(qint64 limit)
{
    return limit < 0 ? s_maxAnswerSize : limit;
}

bool refuseLarge(QIODevice *device, QByteArray *buffer, QString *error, qint64 limit)
{
    // Frees the room too: a refused answer holds nothing.
    *buffer = QByteArray();
    *error = answerLimitError(limit);
    device->close();
    return false;
}

// The length the sender declared, or -1.
qint64 declaredLength(const QIODevice *device)
{
    const QNetworkReply *reply = qobject_cast<const QNetworkReply *>(device);
    if (!reply)
        return -1;
    bool ok = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    return ok ? length : -1;
}

} // namespace

qint64 knownAnswerSize(const QIODevice *device)
{
    if (!device)
        return 0;
    return device->isSequential() ? device->bytesAvailable() : device->size();
}

bool beginAnswer(QIODevice *device, QByteArray *buffer, QString *error, qint64 limit)
{
    buffer->clear();
    limit = effectiveLimit(limit);
    // A device that knows or declares its size is refused before anything
    // is read.
    if (!device->isSequential() && device->size() > limit)
        return refuseLarge(device, buffer, error, limit);
    if (device->bytesAvailable() > limit || declaredLength(device) > limit)
        return refuseLarge(device, buffer, error, limit);
    const qint64 known = knownAnswerSize(device);
    if (known > 0)
        buffer->reserve(qsizetype(known));
    return true;
}

AnswerPart readAnswerPart(QIODevice *device, QByteArray *buffer, qint64 budget, QString *error, qint64 limit)
{
    limit = effectiveLimit(limit);
    // Reads straight into the reserved room; past it, a probe on the stack
    // tells the end, so that a buffer sized right never grows and shrinks.
    char probe[16 * 1024];
    qint64 read = 0;
    for (;;) {
        if (read >= budget)
            return AnswerPart::More;
        const qint64 room = limit + 1 - buffer->size();
        if (room <= 0) {
            refuseLarge(device, buffer, error, limit);
            return AnswerPart::Failed;
        }
        const qsizetype before = buffer->size();
        const qint64 reserved = qint64(buffer->capacity()) - before;
        qint64 got = 0;
        if (reserved > 0) {
            const qint64 want = qMin(qMin(qMin(reserved, kChunk * 64), room), qMax(budget - read, qint64(1)));
            buffer->resize(before + qsizetype(want));
            got = device->read(buffer->data() + before, want);
            buffer->resize(before + qsizetype(got > 0 ? got : 0));
        } else {
            got = device->read(probe, qMin(qint64(sizeof(probe)), room));
            if (got > 0) {
                // Grows by half at least, so that unknown sizes copy little.
                if (buffer->capacity() < before + got)
                    buffer->reserve(qMax(before + qsizetype(got), before + before / 2 + qsizetype(kChunk)));
                buffer->append(probe, qsizetype(got));
            }
        }
        if (got <= 0)
            break;
        read += got;
        if (buffer->size() > limit) {
            refuseLarge(device, buffer, error, limit);
            return AnswerPart::Failed;
        }
    }
    device->close();
    return AnswerPart::Done;
}

bool readAnswer(QIODevice *device, QByteArray *buffer, QString *error, qint64 limit)
{
    if (!device) {
        buffer->clear();
        return true;
    }
    if (!beginAnswer(device, buffer, error, limit))
        return false;
    return readAnswerPart(device, buffer, std::numeric_limits<qint64>::max(), error, limit) == AnswerPart::Done;
}

namespace {

// pugixml's own walk follows its node links directly, with one call per
// node instead of several.
class DepthWalker : public pugi::xml_tree_walker
{
public:
    explicit DepthWalker(int limit) : m_limit(limit) { }
    bool for_each(pugi::xml_node &) override
    {
        // depth() counts from 0 for the children of the walked node.
        if (depth() + 1 > m_limit) {
            exceeded = true;
            return false;
        }
        return true;
    }
    bool exceeded = false;

private:
    int m_limit;
};

} // namespace

bool xmlDepthExceeds(const pugi::xml_node &root, int limit)
{
    DepthWalker walker(limit);
    pugi::xml_node node = root;
    node.traverse(walker);
    return walker.exceeded;
}

bool withinDepth(const AnswerOutline &outline, int limit)
{
    // A text child of the deepest element lies one level below it.
    return outline.depthKnown && outline.deepest + 1 <= limit;
}

bool xmlTooDeep(const pugi::xml_node &root, QString *error)
{
    if (!xmlDepthExceeds(root, maxXmlDepth()))
        return false;
    *error = QStringLiteral("XML nested deeper than %1 levels").arg(maxXmlDepth());
    return true;
}

namespace {

inline bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

const char *findSequence(const char *from, const char *end, const char *sequence, size_t length)
{
    while (end - from >= qsizetype(length)) {
        const char *hit = static_cast<const char *>(std::memchr(from, sequence[0], size_t(end - from)));
        if (!hit || end - hit < qsizetype(length))
            return nullptr;
        if (std::memcmp(hit, sequence, length) == 0)
            return hit;
        from = hit + 1;
    }
    return nullptr;
}

// The '>' that closes the markup at p, past quoted values and, in a
// declaration such as a document type, its bracketed internal subset; null
// when the buffer ends first.
const char *markupEnd(const char *p, const char *end, bool bracketed)
{
    int brackets = 0;
    char quote = 0;
    for (; p < end; ++p) {
        const char c = *p;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (bracketed && c == '[') {
            ++brackets;
        } else if (bracketed && c == ']') {
            brackets = qMax(0, brackets - 1);
        } else if (c == '>' && brackets == 0) {
            return p;
        }
    }
    return nullptr;
}

// Past the '>' of a declaration.
const char *skipDeclaration(const char *p, const char *end)
{
    const char *close = markupEnd(p, end, true);
    return close ? close + 1 : nullptr;
}

// The "code" attribute among a start tag's attributes.
void readCode(const char *p, const char *end, AnswerOutline *outline)
{
    while (p < end) {
        while (p < end && (isXmlSpace(*p) || *p == '/'))
            ++p;
        const char *name = p;
        while (p < end && *p != '=' && !isXmlSpace(*p))
            ++p;
        const qsizetype nameLength = p - name;
        while (p < end && isXmlSpace(*p))
            ++p;
        if (p >= end || *p != '=')
            return;
        ++p;
        while (p < end && isXmlSpace(*p))
            ++p;
        if (p >= end || (*p != '"' && *p != '\''))
            return;
        const char quote = *p++;
        const char *value = p;
        while (p < end && *p != quote)
            ++p;
        if (p >= end)
            return;
        if (nameLength == 4 && std::memcmp(name, "code", 4) == 0) {
            outline->hasCode = true;
            outline->code = QByteArray(value, p - value);
            return;
        }
        ++p;
    }
}

// The '>' that closes a start tag at p, past quoted values, counting its
// attributes on the way: one '=' each outside quoted values. Null when the
// buffer ends first.
const char *startTagEnd(const char *p, const char *end, qint64 *attributes)
{
    qint64 count = 0;
    char quote = 0;
    for (; p < end; ++p) {
        const char c = *p;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            ++count;
        } else if (c == '>') {
            *attributes += count;
            return p;
        }
    }
    return nullptr;
}

// The characters that end an element name in a tag.
struct NameStops
{
    bool stop[256] = {};
    NameStops()
    {
        for (const char c : {' ', '\t', '\r', '\n', '/', '>'})
            stop[static_cast<unsigned char>(c)] = true;
    }
};
const NameStops kNameStops;

bool hasNonSpace(const char *p, const char *end)
{
    for (; p < end; ++p) {
        if (!isXmlSpace(*p))
            return true;
    }
    return false;
}

// The next '<' from p, or null. Most texts between tags are short: a few
// bytes are looked at before the call.
inline const char *nextOpen(const char *p, const char *end)
{
    const char *const near = end - p > 16 ? p + 16 : end;
    for (; p < near; ++p) {
        if (*p == '<')
            return p;
    }
    return p < end ? static_cast<const char *>(std::memchr(p, '<', size_t(end - p))) : nullptr;
}

} // namespace

AnswerOutline outlineAnswer(const char *data, qsizetype size, const QByteArray &rootName)
{
    AnswerOutline outline;
    const char *p = data;
    const char *const end = data + size;
    if (size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    qint64 depth = 0;
    qint64 rootDepth = -1;
    bool rootDone = false;
    bool topSeen = false;
    // Text right after a start tag is kept in its element; text anywhere
    // else that is not blank gets a node of its own.
    bool afterStartTag = false;
    while (p < end) {
        const char *open = nextOpen(p, end);
        if (!afterStartTag && hasNonSpace(p, open ? open : end))
            ++outline.nodes;
        if (!open)
            break;
        if (end - open < 2) {
            outline.depthKnown = false;
            break;
        }
        afterStartTag = false;
        p = open + 1;
        const char kind = *p;
        if (kind == '!') {
            const char *after = nullptr;
            if (end - p >= 3 && p[1] == '-' && p[2] == '-') {
                after = findSequence(p + 3, end, "-->", 3);
                after = after ? after + 3 : nullptr;
            } else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
                after = findSequence(p + 8, end, "]]>", 3);
                after = after ? after + 3 : nullptr;
                ++outline.nodes;
            } else {
                // A document type's internal subset is skipped as the
                // parser may skip it differently.
                outline.depthKnown = false;
                after = skipDeclaration(p, end);
            }
            if (!after) {
                outline.depthKnown = false;
                break;
            }
            p = after;
            continue;
        }
        if (kind == '?') {
            const char *after = findSequence(p + 1, end, "?>", 2);
            if (!after) {
                outline.depthKnown = false;
                break;
            }
            p = after + 2;
            continue;
        }
        if (kind == '/') {
            // End tags are short: a plain loop beats a call.
            const char *close = p;
            while (close < end && *close != '>')
                ++close;
            if (close == end) {
                outline.depthKnown = false;
                break;
            }
            p = close + 1;
            // The root's end: its children are all counted.
            if (rootDepth >= 0 && depth == rootDepth)
                rootDone = true;
            depth = qMax<qint64>(0, depth - 1);
            continue;
        }
        const char *name = p;
        while (p < end && !kNameStops.stop[static_cast<unsigned char>(*p)])
            ++p;
        const qsizetype nameLength = p - name;
        const char *attributes = p;
        // Most tags end right after their name.
        qint64 tagAttributes = 0;
        if (p >= end || *p != '>')
            p = startTagEnd(p, end, &tagAttributes);
        if (!p) {
            outline.depthKnown = false;
            break;
        }
        const bool empty = p > attributes && p[-1] == '/';
        const char *tagEnd = p;
        ++p;
        ++outline.nodes;
        outline.attributes += tagAttributes;
        afterStartTag = !empty;
        const qint64 level = depth + 1;
        outline.deepest = qMax(outline.deepest, level);
        if (!topSeen) {
            topSeen = true;
            readCode(attributes, tagEnd, &outline);
        }
        if (rootDone) {
            // Past the root only the tree's size counts.
        } else if (rootDepth < 0) {
            const bool isRoot = rootName.isEmpty() ? level == 1
                                                   : nameLength == rootName.size()
                                                         && std::memcmp(name, rootName.constData(), size_t(nameLength)) == 0;
            if (isRoot) {
                outline.rootFound = true;
                if (empty)
                    rootDone = true;
                else
                    rootDepth = level;
            }
        } else if (level == rootDepth + 1) {
            ++outline.records;
        }
        if (!empty)
            depth = level;
    }
    return outline;
}

qint64 parseCost(const AnswerOutline &outline, qsizetype size)
{
    // A pugixml node is eight pointers and an attribute five; its pages
    // and the heap add a little on top.
    const qint64 tree = outline.nodes * qint64(8 * sizeof(void *)) + outline.attributes * qint64(5 * sizeof(void *));
    return qint64(size) + tree + tree / 32;
}

bool parseAnswerCode(const char *text, int *code)
{
    if (!text)
        return false;
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // Saturate early: anything beyond 2^31 clamps the same way.
    const unsigned long long cap = 0x80000000ULL;
    unsigned long long value = 0;
    bool digits = false;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        while (std::isxdigit(static_cast<unsigned char>(*p))) {
            const char c = *p++;
            const unsigned digit = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
            value = qMin(cap + 1, value * 16 + digit);
            digits = true;
        }
    } else {
        while (*p >= '0' && *p <= '9') {
            value = qMin(cap + 1, value * 10 + unsigned(*p++ - '0'));
            digits = true;
        }
    }
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    if (!digits || *p)
        return false;
    if (negative)
        *code = value >= cap ? std::numeric_limits<int>::min() : -int(value);
    else
        *code = value >= cap ? std::numeric_limits<int>::max() : int(value);
    return true;
}

} // namespace Orv
