#include "infrastructure/loaders/orvpugixmldatastoragereader.h"

#include "infrastructure/loaders/orvabstractdatastoragereader_p.h"
#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/loaders/orvxmlanswer_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QIODevice>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>
#include <QtCore/QTimerEvent>
#include <QtNetwork/QNetworkReply>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {

pugi::xml_node firstChildElement(const pugi::xml_node &node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return pugi::xml_node();
}

pugi::xml_node nextSiblingElement(const pugi::xml_node &node)
{
    for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element)
            return next;
    }
    return pugi::xml_node();
}

// Element names are a few bytes long: comparing them here costs less than
// a call to strcmp.
inline bool sameName(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// What the elements at each child position of a record resolved to in the
// schema: the records of one answer repeat the same elements in the same
// order, so a name compare replaces the schema's lookups.
template<typename Value> class SlotCache
{
public:
    ~SlotCache() { reset(nullptr); }

    void reset(OrvDataSchema *schema)
    {
        m_slots.clear();
        if (schema)
            schema->ref();
        // Holding a reference keeps the address from being reused by
        // another schema while the slots are in use.
        if (m_schema)
            OrvDataSchema::release(m_schema);
        m_schema = schema;
    }

    // The value remembered for the name at a position of this schema's
    // records, or null.
    const Value *find(OrvDataSchema *schema, int position, const char *name)
    {
        if (schema != m_schema)
            reset(schema);
        if (position < 0 || position >= m_slots.size())
            return nullptr;
        const Slot &slot = m_slots.at(position);
        return !slot.name.isEmpty() && sameName(slot.name.constData(), name) ? &slot.value : nullptr;
    }

    void remember(int position, const char *name, const Value &value)
    {
        if (position < 0 || position >= kMaxSlots)
            return;
        // Positions the other cache holds stay empty here: no element has
        // an empty name.
        if (position >= m_slots.size())
            m_slots.resize(position + 1);
        m_slots[position] = Slot{QByteArray(name), value};
    }

private:
    enum {
        kMaxSlots = 256
    };
    struct Slot
    {
        QByteArray name;
        Value value{};
    };
    QList<Slot> m_slots;
    OrvDataSchema *m_schema = nullptr;
};

// A text field: its index (-1 when the schema refuses it) and type.
struct TextField
{
    int index;
    int type;
};

// An element with element children: a nested record list, an int vector,
// or neither when the schema has no place for it.
struct NestedField
{
    OrvDataSchema *nested;
    bool isVector;
};

// Answers up to this size are parsed where read() is called, larger ones
// of a stepped read on a pool thread.
const qsizetype kBackgroundParseBytes = 1024 * 1024;
const int kParsePollMs = 1;
// A stepped read of a device the reader owns copies this much of it per
// turn of the event loop: the copy into fresh memory is what takes the time.
const qint64 kReadStepBytes = 1024 * 1024;

// A stepped read reads records for about this long per turn of the event
// loop, looking at the clock every few records.
const qint64 kStepNs = 8 * 1000 * 1000;
const int kRecordsPerClockLook = 32;

const unsigned int kParseOptions = pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata;

// What decides whether an answer's records may come in, taken on the
// reader's thread so that a parse elsewhere applies the same.
struct RecordBudget
{
    // False when nothing would take the records: no answer is refused then.
    bool active = false;
    bool validate = true;
    QByteArray root;
    int itemLimit = -1;
    int budget = 0;
    qint64 parseBytes = 0;
    int depth = 0;
    qint64 kept = 0;
    int cap = -1;
};

enum class Refusal {
    None,
    Budget,
    Cap
};

Refusal checkRecords(const RecordBudget &limits, qint64 records, QString *error)
{
    if (limits.itemLimit >= 0)
        records = qMin<qint64>(records, limits.itemLimit);
    if (records > limits.budget) {
        *error = QStringLiteral("Answer brings %1 records, more than the budget of %2").arg(records).arg(limits.budget);
        return Refusal::Budget;
    }
    if (limits.cap >= 0 && limits.kept + records > limits.cap) {
        *error = QStringLiteral("Answer brings %1 records to the %2 kept, more than the storage's cap of %3")
                     .arg(records)
                     .arg(limits.kept)
                     .arg(limits.cap);
        return Refusal::Cap;
    }
    return Refusal::None;
}

// One pass over the bytes before the parse, so that an answer over a limit
// never gets a tree. Only an answer whose records would be read is refused:
// an error answer keeps its code and message. `shallow` tells whether the
// pass proved the tree within the depth limit, which spares its walk.
Refusal checkBeforeParse(const RecordBudget &limits, const char *data, qsizetype size, QString *error, bool *shallow)
{
    *shallow = false;
    if (!limits.active)
        return Refusal::None;
    const Orv::AnswerOutline outline = Orv::outlineAnswer(data, size, limits.root);
    *shallow = Orv::withinDepth(outline, limits.depth);
    if (limits.validate) {
        int code = -1;
        if (!outline.hasCode || !Orv::parseAnswerCode(outline.code.constData(), &code) || code != 0)
            return Refusal::None;
    }
    const qint64 cost = Orv::parseCost(outline, size);
    if (cost > limits.parseBytes) {
        *error = Orv::parseCostError(cost, limits.parseBytes);
        return Refusal::Budget;
    }
    if (!outline.rootFound)
        return Refusal::None;
    return checkRecords(limits, outline.records, error);
}

// A parse running on a pool thread; the thread and the reader share it, so
// that an abandoned parse frees itself when done.
struct BackgroundParse
{
    QByteArray buffer;
    pugi::xml_document document;
    pugi::xml_parse_result result;
    QString depthError;
    RecordBudget limits;
    Refusal refusal = Refusal::None;
    QString refusalError;
    std::atomic<bool> done{false};

    void run()
    {
        bool shallow = false;
        refusal = checkBeforeParse(limits, buffer.constData(), buffer.size(), &refusalError, &shallow);
        if (refusal != Refusal::None) {
            buffer = QByteArray();
            result.status = pugi::status_ok;
        } else {
            result = document.load_buffer_inplace(buffer.data(), size_t(buffer.size()), kParseOptions, pugi::encoding_utf8);
            if (result && !shallow)
                Orv::xmlTooDeep(document, &depthError);
        }
        done.store(true, std::memory_order_release);
    }
};

} // namespace

class OrvPugiXmlDataStorageReaderPrivate : public OrvAbstractDataStorageReaderPrivate
{
    Q_DECLARE_PUBLIC(OrvPugiXmlDataStorageReader)

public:
    void dropDocument();
    bool checkAnswerAndRead(QIODevice *device, const QList<QPair<QByteArray, QByteArray>> &headers);
    bool readDocumentRecords();
    void recordVersions(const pugi::xml_node &element);
    void readRecord(const pugi::xml_node &element);
    OrvDataStorageItem makeRecord(const pugi::xml_node &element, const char **ownText);
    // The cached answer inline, the schema's lookups out of line.
    inline TextField textField(OrvDataSchema *schema, int position, const char *name);
    TextField newTextField(OrvDataSchema *schema, int position, const char *name);
    void readField(OrvDataStorageItem &record, const pugi::xml_node &element, int position);
    void readChildren(OrvDataStorageItem &record, const char *name, pugi::xml_node child, int position);
    bool canStoreRecords() const { return dataSink || storage; }
    RecordBudget recordBudget() const;
    void refuse(Refusal refusal, const QString &error, const QList<QPair<QByteArray, QByteArray>> &headers);
    void readSlice();
    void finishStepped();
    void prepareParse(const QList<QPair<QByteArray, QByteArray>> &headers);
    void startParse();
    void readStep();
    void releaseDevice();
    void takeParse();
    void checkParsed();

    QByteArray buffer;
    pugi::xml_document document;
    pugi::xml_parse_result parseResult;
    bool stepped = false;
    pugi::xml_node nextElement;
    int count = 0;
    int timerId = -1;
    std::shared_ptr<BackgroundParse> background;
    int parseTimerId = -1;
    // A device read over several turns before the parse, and whether the
    // reader deletes it when done.
    QPointer<QIODevice> readingDevice;
    bool deleteReadingDevice = false;
    int readTimerId = -1;
    // The most bytes read of the answer: an answer whose records would be
    // stored stops at the parse budget.
    qint64 readLimit = -1;
    bool storedAtStart = false;
    QList<QPair<QByteArray, QByteArray>> pendingHeaders;
    // Why the last answer was refused before or after parsing (size, depth).
    QString readError;
    // The additional data's keys as field names, made once per read.
    QList<QPair<QByteArray, QVariant>> additionalFields;
    // The leaf fields of the record being read, collected before its block
    // is made so that the block holds their texts too.
    struct Leaf
    {
        pugi::xml_node element;
        // A nested field's first element child; null for a text field.
        pugi::xml_node first;
        const char *text;
        int length;
        int index;
        int type;
        // The child position; -1 for a record without a schema.
        int position;
    };
    std::vector<Leaf> leaves;
    // Per-read caches of the record layer's lookups.
    SlotCache<TextField> textSlots;
    SlotCache<NestedField> nestedSlots;
    // Reused for every int vector, so that its room is allocated once.
    QList<int> vectorValues;
    QByteArray lastRecordTag;
    QString lastRecordName;
};

RecordBudget OrvPugiXmlDataStorageReaderPrivate::recordBudget() const
{
    RecordBudget limits;
    limits.active = canStoreRecords();
    limits.validate = validateAnswer;
    limits.root = rootElement.toUtf8();
    limits.itemLimit = itemCountLimit;
    limits.budget = Orv::maxRecordCount();
    limits.parseBytes = Orv::maxParseBytes();
    limits.depth = Orv::maxXmlDepth();
    // Checked before the storage is cleaned: a refused answer loses nothing.
    limits.kept = autoClean || !storage ? 0 : storage->count();
    limits.cap = storageRecordCap;
    return limits;
}

// An answer refused for its records before the parse: its code was 0, so
// the answer reads as it would have after the parse.
void OrvPugiXmlDataStorageReaderPrivate::refuse(Refusal refusal, const QString &error,
                                                const QList<QPair<QByteArray, QByteArray>> &headers)
{
    readError = error;
    storageCapRefused = refusal == Refusal::Cap;
    answer.code = 0;
    if (validateAnswer)
        answer.headers = headers;
}

void OrvPugiXmlDataStorageReaderPrivate::dropDocument()
{
    document.reset();
    buffer = QByteArray();
    nextElement = pugi::xml_node();
    textSlots.reset(nullptr);
    nestedSlots.reset(nullptr);
}

void OrvPugiXmlDataStorageReaderPrivate::recordVersions(const pugi::xml_node &element)
{
    if (!storage)
        return;
    const pugi::xml_attribute version = element.attribute("version");
    if (!version)
        return;
    // An empty version would make the next delta request ask for everything.
    if (!*version.value())
        return;
    const QString text = QString::fromLatin1(version.value());
    storage->setLastDataVersion(text);
    const pugi::xml_attribute package = element.attribute("packageId");
    if (package)
        storage->setPackageVersion(QString::fromLatin1(package.value()), text);
}

// The field of a leaf element at a position of the record, added as a
// text field where the schema allows it.
inline TextField OrvPugiXmlDataStorageReaderPrivate::textField(OrvDataSchema *schema, int position, const char *name)
{
    if (const TextField *cached = textSlots.find(schema, position, name))
        return *cached;
    return newTextField(schema, position, name);
}

TextField OrvPugiXmlDataStorageReaderPrivate::newTextField(OrvDataSchema *schema, int position, const char *name)
{
    int index = schema->fieldIndex(name);
    if (index == -1)
        index = schema->addNewField(name, OrvDataSchema::String);
    const TextField field{index, index == -1 ? int(OrvDataSchema::Invalid) : int(schema->fieldType(index))};
    textSlots.remember(position, name, field);
    return field;
}

// An element's element children, from the first one: a list of nested
// records or an int vector, as the record's schema says.
void OrvPugiXmlDataStorageReaderPrivate::readChildren(OrvDataStorageItem &record, const char *name, pugi::xml_node child,
                                                      int position)
{
    OrvDataSchema *schema = record.schema();
    if (!schema)
        return;
    NestedField field{nullptr, false};
    // Deeper levels go by name: their schemas would displace the record's.
    const NestedField *cached = position >= 0 ? nestedSlots.find(schema, position, name) : nullptr;
    if (cached) {
        field = *cached;
    } else {
        field.nested = schema->getOrCreateNestedItemSchema(name, &field.isVector);
        nestedSlots.remember(position, name, field);
    }
    if (field.nested) {
        QList<OrvDataStorageItem> list;
        list.append(OrvDataStorageItem(field.nested));
        for (; child; child = nextSiblingElement(child)) {
            // A repeated name starts the next nested record.
            if (list.last().contains(child.name())) {
                list.last().squeeze();
                list.append(OrvDataStorageItem(field.nested));
            }
            readField(list.last(), child, -1);
        }
        list.last().squeeze();
        record.insertNoSqueeze(name, list);
    } else if (field.isVector) {
        vectorValues.clear();
        for (; child; child = nextSiblingElement(child))
            vectorValues.append(child.text().as_int());
        record.insertNoSqueeze(name, vectorValues);
    }
}

void OrvPugiXmlDataStorageReaderPrivate::readField(OrvDataStorageItem &record, const pugi::xml_node &element, int position)
{
    const char *name = element.name();
    pugi::xml_node child = firstChildElement(element);
    if (child) {
        readChildren(record, name, child, position);
        return;
    }
    const char *text = Orv::elementText(element);
    if (!*text)
        return;
    if (position < 0) {
        record.insertUtf8StringNoSqueeze(name, text, int(std::strlen(text)));
        return;
    }
    OrvDataStorageItemData *data = record.data_ptr();
    const TextField field = textField(data->schema, position, name);
    if (field.index != -1)
        data->storeUtf8(field.index, field.type, text, int(std::strlen(text)));
}

void OrvPugiXmlDataStorageReaderPrivate::readRecord(const pugi::xml_node &element)
{
    recordVersions(element);
    const char *ownText = nullptr;
    OrvDataStorageItem record = dataSink ? dataSink->createItem() : makeRecord(element, &ownText);
    const char *tag = element.name();
    if (!sameName(tag, lastRecordTag.constData())) {
        lastRecordTag = QByteArray(tag);
        lastRecordName = QString::fromUtf8(tag);
    }
    record.setName(lastRecordName);
    if (enableAttributes) {
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            const char *name = attribute.name();
            if (std::strcmp(name, "version") == 0 || std::strcmp(name, "packageId") == 0)
                continue;
            const char *value = attribute.value();
            record.insertUtf8StringNoSqueeze(name, value, int(std::strlen(value)));
        }
    }
    if (dataSink) {
        int position = 0;
        for (pugi::xml_node child = firstChildElement(element); child; child = nextSiblingElement(child))
            readField(record, child, position++);
    } else {
        OrvDataStorageItemData *data = record.data_ptr();
        char *arena = data->textArea();
        for (const Leaf &leaf : leaves) {
            if (leaf.text)
                data->storeUtf8(leaf.index, leaf.type, leaf.text, leaf.length, &arena);
            else if (leaf.position < 0)
                readField(record, leaf.element, -1);
            else
                readChildren(record, leaf.element.name(), leaf.first, leaf.position);
        }
        leaves.clear();
    }
    const char *text = ownText ? ownText : Orv::elementText(element);
    if (*text)
        record.insertUtf8StringNoSqueeze(OrvDataStorageItem::EmbeddedTextName, text, int(std::strlen(text)));
    for (const auto &field : std::as_const(additionalFields))
        record.insertNoSqueeze(field.first.constData(), field.second);
    ++count;
    record.squeeze();
    if (dataSink)
        dataSink->insert(record);
    else
        storage->rawInsert(record);
}

// The storage's record for an element, its block sized for the texts of
// its leaf fields, which are collected in `leaves` (nested ones with a null
// text) in document order; ownText gets the element's own text. One pass
// over the children, one call for each child's first child: every node
// accessor is a call into the XML library.
OrvDataStorageItem OrvPugiXmlDataStorageReaderPrivate::makeRecord(const pugi::xml_node &element, const char **ownText)
{
    OrvDataSchema *schema = storage->schema();
    leaves.clear();
    if (!schema) {
        for (pugi::xml_node child = firstChildElement(element); child; child = nextSiblingElement(child))
            leaves.push_back(Leaf{child, pugi::xml_node(), nullptr, 0, -1, 0, -1});
        *ownText = Orv::elementText(element);
        return OrvDataStorageItem(storage.data());
    }
    int textBytes = 0;
    int position = 0;
    bool hasTextChild = false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type != pugi::node_element) {
            hasTextChild = hasTextChild || type == pugi::node_pcdata || type == pugi::node_cdata;
            continue;
        }
        const int at = position++;
        // A leaf's text is usually embedded: it has no children at all.
        const pugi::xml_node inner = child.first_child();
        if (inner) {
            const pugi::xml_node firstElement = inner.type() == pugi::node_element ? inner : nextSiblingElement(inner);
            if (firstElement) {
                leaves.push_back(Leaf{child, firstElement, nullptr, 0, -1, 0, at});
                continue;
            }
        }
        const char *text = child.value();
        if (!*text && inner)
            text = child.text().get();
        if (!*text)
            continue;
        const TextField field = textField(schema, at, child.name());
        if (field.index == -1)
            continue;
        const int length = int(std::strlen(text));
        if (field.type == OrvDataSchema::String)
            textBytes += OrvDataStorageItemData::packedBytes(length);
        leaves.push_back(Leaf{child, pugi::xml_node(), text, length, field.index, field.type, at});
    }
    // Without a text child, the element's own text can only be embedded.
    const char *text = element.value();
    if (!*text && hasTextChild)
        text = element.text().get();
    *ownText = text;
    return OrvDataStorageItemData::handle(OrvDataStorageItemData::create(schema, schema->fieldNumber(), textBytes, true));
}

bool OrvPugiXmlDataStorageReaderPrivate::readDocumentRecords()
{
    Q_Q(OrvPugiXmlDataStorageReader);
    if (!canStoreRecords())
        return true;
    pugi::xml_node root;
    if (rootElement.isEmpty()) {
        root = document.document_element();
    } else {
        const QByteArray name = rootElement.toUtf8();
        root = document.find_node(Orv::NameEqualTo{name.constData()});
    }
    pugi::xml_node element = root ? firstChildElement(root) : pugi::xml_node();
    int records = 0;
    for (pugi::xml_node e = element; e; e = nextSiblingElement(e))
        ++records;
    if (itemCountLimit >= 0)
        records = qMin(records, itemCountLimit);
    // The pass before the parse refused what it could see; this catches a
    // code it could not read and a storage that grew meanwhile.
    const Refusal refusal = checkRecords(recordBudget(), records, &readError);
    if (refusal != Refusal::None) {
        storageCapRefused = refusal == Refusal::Cap;
        return false;
    }
    if (autoClean && storage)
        storage->clear();
    if (!root)
        return true;
    recordVersions(root);
    additionalFields.clear();
    for (auto it = additionalData.constBegin(); it != additionalData.constEnd(); ++it)
        additionalFields.append(qMakePair(it.key().toUtf8(), it.value()));
    // Room for the whole answer up front: no step grows the tables.
    if (!dataSink)
        storage->reserve(records);
    if (!stepped) {
        for (; element; element = nextSiblingElement(element)) {
            readRecord(element);
            if (q->isItemLimitReached(count))
                break;
        }
        return true;
    }
    if (!element)
        return true;
    nextElement = element;
    timerId = q->startTimer(idleTimeouts);
    return true;
}

bool OrvPugiXmlDataStorageReaderPrivate::checkAnswerAndRead(QIODevice *device,
                                                            const QList<QPair<QByteArray, QByteArray>> &headers)
{
    Q_UNUSED(device);
    if (!parseResult || !readError.isEmpty())
        return false;
    if (!validateAnswer) {
        answer.code = 0;
        return readDocumentRecords();
    }
    const pugi::xml_node top = document.document_element();
    const pugi::xml_attribute codeAttribute = top.attribute("code");
    int code = -1;
    // A missing or non-numeric code leaves the answer unknown: nothing is read.
    if (!codeAttribute || !Orv::parseAnswerCode(codeAttribute.value(), &code))
        return true;
    answer.code = code;
    answer.headers = headers;
    if (code == 0)
        return readDocumentRecords();
    const pugi::xml_node message = document.find_node(Orv::NameEqualTo{"message"});
    answer.message = message ? QString::fromUtf8(Orv::elementText(message)) : QString::fromLatin1("");
    const pugi::xml_node params = document.find_node(Orv::NameEqualTo{"params"});
    for (pugi::xml_node child = firstChildElement(params); child; child = nextSiblingElement(child))
        answer.params.insert(QString::fromUtf8(child.name()), QString::fromUtf8(Orv::elementText(child)));
    return false;
}

// Drops a parse that failed or was refused.
void OrvPugiXmlDataStorageReaderPrivate::checkParsed()
{
    if (!readError.isEmpty() || !parseResult)
        dropDocument();
}

// Adopts a finished background parse and goes on as a read in place would.
void OrvPugiXmlDataStorageReaderPrivate::takeParse()
{
    Q_Q(OrvPugiXmlDataStorageReader);
    q->killTimer(parseTimerId);
    parseTimerId = -1;
    const std::shared_ptr<BackgroundParse> job = std::move(background);
    const QList<QPair<QByteArray, QByteArray>> headers = std::move(pendingHeaders);
    pendingHeaders.clear();
    buffer.swap(job->buffer);
    document = std::move(job->document);
    parseResult = job->result;
    // A storage destroyed under the parse ends the read as failed.
    if (storedAtStart && !canStoreRecords()) {
        dropDocument();
        Q_EMIT q->ready(true);
        return;
    }
    if (job->refusal != Refusal::None)
        refuse(job->refusal, job->refusalError, headers);
    else if (!job->depthError.isEmpty())
        readError = job->depthError;
    checkParsed();
    const bool result = checkAnswerAndRead(nullptr, headers);
    if (timerId == -1) {
        dropDocument();
        Q_EMIT q->ready(!result);
    }
}

void OrvPugiXmlDataStorageReaderPrivate::releaseDevice()
{
    if (deleteReadingDevice && readingDevice)
        readingDevice->deleteLater();
    readingDevice.clear();
    deleteReadingDevice = false;
}

// A parse to run on a pool thread once its buffer holds the answer.
void OrvPugiXmlDataStorageReaderPrivate::prepareParse(const QList<QPair<QByteArray, QByteArray>> &headers)
{
    background = std::make_shared<BackgroundParse>();
    background->limits = recordBudget();
    pendingHeaders = headers;
    storedAtStart = canStoreRecords();
    parseResult = pugi::xml_parse_result();
    parseResult.status = pugi::status_ok;
}

void OrvPugiXmlDataStorageReaderPrivate::startParse()
{
    Q_Q(OrvPugiXmlDataStorageReader);
    std::shared_ptr<BackgroundParse> job = background;
    QThreadPool::globalInstance()->start([job]() { job->run(); });
    parseTimerId = q->startTimer(kParsePollMs);
}

// One turn of copying the answer out of its device; the parse starts when
// the device has no more.
void OrvPugiXmlDataStorageReaderPrivate::readStep()
{
    Q_Q(OrvPugiXmlDataStorageReader);
    QIODevice *device = readingDevice;
    Orv::AnswerPart part = Orv::AnswerPart::Failed;
    if (device)
        part = Orv::readAnswerPart(device, &background->buffer, kReadStepBytes, &readError, readLimit);
    else
        readError = QStringLiteral("Answer device destroyed while it was read");
    if (part == Orv::AnswerPart::More)
        return;
    q->killTimer(readTimerId);
    readTimerId = -1;
    releaseDevice();
    if (part == Orv::AnswerPart::Done) {
        startParse();
        return;
    }
    parseResult = pugi::xml_parse_result();
    finishStepped();
    Q_EMIT q->ready(true);
}

void OrvPugiXmlDataStorageReaderPrivate::finishStepped()
{
    Q_Q(OrvPugiXmlDataStorageReader);
    if (readTimerId != -1) {
        q->killTimer(readTimerId);
        readTimerId = -1;
    }
    releaseDevice();
    if (timerId != -1) {
        q->killTimer(timerId);
        timerId = -1;
    }
    if (parseTimerId != -1) {
        q->killTimer(parseTimerId);
        parseTimerId = -1;
    }
    background.reset();
    pendingHeaders.clear();
    dropDocument();
}

OrvPugiXmlDataStorageReader::OrvPugiXmlDataStorageReader() : OrvAbstractDataStorageReader(*new OrvPugiXmlDataStorageReaderPrivate)
{ }

OrvPugiXmlDataStorageReader::~OrvPugiXmlDataStorageReader() = default;

void OrvPugiXmlDataStorageReader::abort()
{
    Q_D(OrvPugiXmlDataStorageReader);
    d->finishStepped();
    d->answer.reset();
    d->storageCapRefused = false;
}

bool OrvPugiXmlDataStorageReader::read(QIODevice *device, bool stepped, bool deleteDevice)
{
    Q_D(OrvPugiXmlDataStorageReader);
    d->finishStepped();
    d->stepped = stepped;
    d->answer.reset();
    d->count = 0;
    d->readError.clear();
    d->storageCapRefused = false;
    d->readLimit = d->canStoreRecords() ? Orv::parseReadLimit() : Orv::maxAnswerSize();

    QList<QPair<QByteArray, QByteArray>> headers;
    if (OrvAbstractDataStorageReaderPrivate::s_parseTrbHeaders) {
        if (QNetworkReply *reply = qobject_cast<QNetworkReply *>(device)) {
            const QList<QNetworkReply::RawHeaderPair> pairs = reply->rawHeaderPairs();
            for (const QNetworkReply::RawHeaderPair &pair : pairs) {
                if (pair.first.startsWith("X-Trb-"))
                    headers.append(pair);
            }
        }
    }

    // A large answer in a device the reader owns is copied out over several
    // turns, then parsed on a pool thread like the one below.
    if (stepped && deleteDevice && Orv::knownAnswerSize(device) > kBackgroundParseBytes) {
        d->prepareParse(headers);
        if (Orv::beginAnswer(device, &d->background->buffer, &d->readError, d->readLimit)) {
            d->readingDevice = device;
            d->deleteReadingDevice = true;
            d->readTimerId = startTimer(0);
            return true;
        }
        d->background.reset();
        d->pendingHeaders.clear();
        d->parseResult = pugi::xml_parse_result();
    } else if (!Orv::readAnswer(device, &d->buffer, &d->readError, d->readLimit)) {
        d->parseResult = pugi::xml_parse_result();
    } else if (stepped && d->buffer.size() > kBackgroundParseBytes) {
        d->prepareParse(headers);
        d->background->buffer.swap(d->buffer);
        d->startParse();
        if (deleteDevice && device)
            device->deleteLater();
        return true;
    } else {
        QString refusalError;
        bool shallow = false;
        const Refusal refusal =
            checkBeforeParse(d->recordBudget(), d->buffer.constData(), d->buffer.size(), &refusalError, &shallow);
        if (refusal != Refusal::None) {
            d->refuse(refusal, refusalError, headers);
            d->parseResult = pugi::xml_parse_result();
            d->parseResult.status = pugi::status_ok;
            d->dropDocument();
        } else {
            d->buffer.squeeze();
            // An empty buffer still needs a writable terminator-free pointer.
            d->parseResult =
                d->document.load_buffer_inplace(d->buffer.data(), size_t(d->buffer.size()), kParseOptions, pugi::encoding_utf8);
            if (d->parseResult && !shallow)
                Orv::xmlTooDeep(d->document, &d->readError);
            d->checkParsed();
        }
    }

    const bool result = d->checkAnswerAndRead(device, headers);
    if (!stepped || d->timerId == -1) {
        // An at-once read keeps nothing that anyone reads again.
        d->dropDocument();
    }
    if (stepped && d->timerId == -1)
        Q_EMIT ready(!result);
    if (deleteDevice && device)
        device->deleteLater();
    return result;
}

bool OrvPugiXmlDataStorageReader::hasError() const
{
    Q_D(const OrvPugiXmlDataStorageReader);
    return !d->readError.isEmpty() || !d->parseResult;
}

QString OrvPugiXmlDataStorageReader::errorString() const
{
    Q_D(const OrvPugiXmlDataStorageReader);
    if (!d->readError.isEmpty())
        return d->readError;
    return QString::fromLatin1(d->parseResult.description());
}

void OrvPugiXmlDataStorageReader::timerEvent(QTimerEvent *event)
{
    Q_D(OrvPugiXmlDataStorageReader);
    if (event->timerId() == d->readTimerId && d->readTimerId != -1) {
        d->readStep();
        return;
    }
    if (event->timerId() == d->parseTimerId && d->parseTimerId != -1) {
        if (d->background->done.load(std::memory_order_acquire))
            d->takeParse();
        return;
    }
    if (event->timerId() != d->timerId) {
        OrvAbstractDataStorageReader::timerEvent(event);
        return;
    }
    d->readSlice();
}

// The records of one turn: as many as fit in the step's time.
void OrvPugiXmlDataStorageReaderPrivate::readSlice()
{
    Q_Q(OrvPugiXmlDataStorageReader);
    QElapsedTimer clock;
    clock.start();
    int sinceLook = 0;
    for (;;) {
        // A storage destroyed under the read ends it as failed.
        if (!canStoreRecords()) {
            finishStepped();
            Q_EMIT q->ready(true);
            return;
        }
        const pugi::xml_node element = nextElement;
        readRecord(element);
        nextElement = nextSiblingElement(element);
        if (!nextElement || q->isItemLimitReached(count)) {
            finishStepped();
            Q_EMIT q->ready(false);
            return;
        }
        if (++sinceLook == kRecordsPerClockLook) {
            sinceLook = 0;
            if (clock.nsecsElapsed() >= kStepNs)
                return;
        }
    }
}

#include "moc_orvpugixmldatastoragereader.cpp"
