#ifndef VESKXMLREADING_P_H
#define VESKXMLREADING_P_H

#include "infrastructure/loaders/veskxmlmapping.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <pugixml.hpp>

class QIODevice;

namespace vesk {

class AbstractCreator;

// Writes one value of types 1 to 6 into the member at address.
void parseTypedFieldFromText(const pugi::xml_attribute &attribute, FieldType type, void *address);
void parseTypedFieldFromText(const pugi::xml_node &element, FieldType type, void *address);
// Appends the texts of the children named childName, as type 1, then squeezes.
void readChildElementsAsIntList(const pugi::xml_node &element, const char *childName, QVector<int> *list);

// Reads the list of structures that starts at first: first and each
// following sibling of the same name, one item per element.
void readListOfStructs(const pugi::xml_node &first, const char *name, const XmlMapping *mapping, AbstractCreator *creator);

// How much of the memory budgets a document may hold.
enum class DocumentBudget {
    // At most maxAnswerSize() bytes.
    AnswerSize,
    // Also its bytes and tree within maxParseBytes(): refused as soon as
    // the bytes pass it, and before the parse when the tree would.
    Parse
};

// Reads the device and parses it in place into document (buffer must
// outlive it). False with error set when it is over the budget, malformed
// or nested too deeply.
bool loadDocument(QIODevice *device, QByteArray *buffer, pugi::xml_document *document, QString *error,
                  DocumentBudget budget = DocumentBudget::AnswerSize);

} // namespace vesk

#endif // VESKXMLREADING_P_H
