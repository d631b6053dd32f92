#ifndef ORVWHITELISTDATASCHEMA_H
#define ORVWHITELISTDATASCHEMA_H

#include "infrastructure/storage/orvgenericdataschema.h"

#include <QtCore/QStringList>

// A schema built from field descriptions such as "id : int",
// "scheduleId [s_id] : int", "links/link/linkedId : int",
// "packages/id : intvector" or "extras/*". It keeps only the listed fields;
// wildcard lists get open sub-schemas that keep everything.
class OrvWhiteListDataSchema : public OrvGenericDataSchema
{
public:
    explicit OrvWhiteListDataSchema(const QStringList &descriptions = QStringList());
    ~OrvWhiteListDataSchema() override;

    // Parses every description in order; a bad one is logged and skipped.
    void parseWhiteList(const QStringList &descriptions);
};

#endif // ORVWHITELISTDATASCHEMA_H
