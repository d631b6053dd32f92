#include "orvsdpanswerreader.h"

#include "orvdatastorageitem.h"
#include "orvsdpanswer.h"

#include <QtCore/QVariant>
#include <QtCore/QXmlStreamReader>

namespace {

const int MaxDepth = 32;

// Reads the element the reader stands on (its start was just read) into a
// record; depth counts the levels above it.
bool readRecord(QXmlStreamReader &xml, OrvDataStorageItem *item, int depth)
{
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        item->insert(attribute.name().toUtf8().constData(), attribute.value().toString());
    while (xml.readNextStartElement()) {
        if (depth + 1 > MaxDepth) {
            xml.raiseError(QStringLiteral("answer nested too deep"));
            return false;
        }
        const QByteArray name = xml.name().toUtf8();
        // A field is either text or a list of nested records.
        QString text;
        QList<OrvDataStorageItem> children;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
                text += xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                OrvDataStorageItem child;
                if (depth + 2 > MaxDepth) {
                    xml.raiseError(QStringLiteral("answer nested too deep"));
                    return false;
                }
                if (!readRecord(xml, &child, depth + 2))
                    return false;
                children.append(child);
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        if (xml.hasError())
            return false;
        if (!children.isEmpty()) {
            QVariantList list;
            for (const OrvDataStorageItem &child : std::as_const(children))
                list.append(QVariant::fromValue(child));
            item->insert(name.constData(), list);
        } else {
            item->insert(name.constData(), text);
        }
    }
    return !xml.hasError();
}

} // namespace

int OrvSdpAnswerReader::maxDepth()
{
    return MaxDepth;
}

bool OrvSdpAnswerReader::read(const QByteArray &data, OrvSdpAnswer *answer, Result *result,
                              const QString &rootElement, bool validate)
{
    answer->reset();
    result->rows.clear();
    result->errorString.clear();
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement()) {
        result->errorString = xml.hasError() ? xml.errorString() : QStringLiteral("empty answer");
        return false;
    }
    if (validate) {
        bool ok = false;
        const int code = xml.attributes().value(QLatin1String("code")).toString().trimmed().toInt(&ok);
        if (!ok) {
            result->errorString = QStringLiteral("Stop. The code of the SDP answer is unknown!");
            return false;
        }
        answer->code = code;
    } else {
        answer->code = 0;
    }

    if (answer->code != 0) {
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("message") && answer->message.isEmpty()) {
                answer->message = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("params")) {
                while (xml.readNextStartElement()) {
                    const QString name = xml.name().toString();
                    answer->params.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            result->errorString = xml.errorString();
        return false;
    }

    QList<OrvDataStorageItem> rows;
    while (xml.readNextStartElement()) {
        if (!rootElement.isEmpty() && xml.name() != rootElement) {
            xml.skipCurrentElement();
            continue;
        }
        OrvDataStorageItem row;
        const QString version = xml.attributes().value(QLatin1String("version")).toString();
        const QString packageId = xml.attributes().value(QLatin1String("packageId")).toString();
        if (!readRecord(xml, &row, 1))
            break;
        if (!version.isEmpty()) {
            result->lastVersion = version;
            if (!packageId.isEmpty())
                result->packageVersions.insert(packageId, version);
        }
        rows.append(row);
    }
    if (xml.hasError()) {
        result->errorString = xml.errorString();
        answer->code = -1;
        return false;
    }
    result->rows = rows;
    return true;
}
