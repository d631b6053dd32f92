#include "infrastructure/storage/orvwhitelistdataschema.h"

#include "infrastructure/storage/whitelistparser.h"

OrvWhiteListDataSchema::OrvWhiteListDataSchema(const QStringList &descriptions)
{
    if (!descriptions.isEmpty())
        parseWhiteList(descriptions);
}

OrvWhiteListDataSchema::~OrvWhiteListDataSchema() = default;

void OrvWhiteListDataSchema::parseWhiteList(const QStringList &descriptions)
{
    WhiteListParser parser(*this);
    for (const QString &description : descriptions) {
        QByteArray text = description.toUtf8();
        parser.addFieldDescription(&text);
    }
}
