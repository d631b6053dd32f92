#include "infrastructure/storage/orvdatastoragedebug.h"

#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "core/orvlogmessage.h"

#include <QtCore/QStringList>
#include <QtCore/QTextStream>

namespace {

void writeBlock(QTextStream &out, const OrvDataStorageItem &item, int indent)
{
    out << "OrvDataStorageItem: (name=\"" << item.name() << "\")\n";
    const QString pad3(indent + 3, QLatin1Char(' '));
    const QString pad7(indent + 7, QLatin1Char(' '));
    const QList<QByteArray> keys = item.keys();
    OrvDataSchema *schema = item.schema();
    for (const QByteArray &key : keys) {
        const QVariant v = item.value(key);
        QVariantList elements;
        if (v.userType() == QMetaType::QVariantList)
            elements = v.toList();
        else
            elements.append(v);
        const QString name = QString::fromUtf8(key);
        if (elements.size() >= 2)
            out << pad3 << name << ": (list)\n";
        const int type = schema->fieldType(schema->fieldIndex(key.constData()));
        for (qsizetype k = 0; k < elements.size(); ++k) {
            const QVariant &element = elements.at(k);
            if (element.canConvert<OrvDataStorageItem>() && element.userType() == qMetaTypeId<OrvDataStorageItem>()) {
                if (elements.size() >= 2)
                    out << pad7 << "(list item " << (k + 1) << "):\n";
                else
                    out << pad3 << name << ":\n";
                writeBlock(out, element.value<OrvDataStorageItem>(), indent + 4);
                continue;
            }
            QString text;
            if (type == OrvDataSchema::IntVector) {
                QStringList numbers;
                const QList<int> vector = item.valueAsIntVector(key.constData());
                for (int n : vector)
                    numbers.append(QString::number(n));
                text = numbers.join(QLatin1Char(','));
            } else {
                text = element.toString();
            }
            out << pad3 << name << " --> \"" << text << "\" [" << OrvDataSchema::typeName(type) << "]\n";
        }
    }
}

} // namespace

QString orvDataStorageItemText(const OrvDataStorageItem &item)
{
    QString text;
    QTextStream out(&text);
    writeBlock(out, item, 0);
    out << "\n\n";
    out.flush();
    return text;
}

QString orvDataStorageItemListText(const QList<OrvDataStorageItem> &items)
{
    QString text;
    QTextStream out(&text);
    out << "\n\n";
    for (qsizetype i = 0; i < items.size(); ++i) {
        out << (i + 1) << ":\n";
        writeBlock(out, items.at(i), 0);
    }
    out << "Total: " << items.size() << " items.\n";
    out << "\n";
    out.flush();
    return text;
}

QDebug operator<<(QDebug debug, const OrvDataStorageItem &item)
{
    debug << orvDataStorageItemText(item);
    return debug;
}

QDebug operator<<(QDebug debug, const QList<OrvDataStorageItem> &items)
{
    debug << orvDataStorageItemListText(items);
    return debug;
}

QDebug operator<<(QDebug debug, const OrvDataStorage &storage)
{
    const bool spacing = debug.autoInsertSpaces();
    debug.nospace().noquote() << "OrvDataStorage:" << (spacing ? " " : "");
    debug.quote();
    debug.setAutoInsertSpaces(spacing);
    const QMap<QString, QString> packages = storage.allPackagesVersions();
    for (auto it = packages.constBegin(); it != packages.constEnd(); ++it) {
        debug << (QStringLiteral("Attributes: (packageId: ") + it.key() + QStringLiteral(", version: ")) << it.value();
        debug.noquote().nospace() << "\n";
        debug.quote();
        debug.setAutoInsertSpaces(spacing);
    }
    debug << orvDataStorageItemListText(storage.selectData());
    return debug;
}

OrvLogMessage operator<<(OrvLogMessage message, const OrvDataStorageItem &item)
{
    message << orvDataStorageItemText(item);
    message.setSpace(false);
    return message;
}

OrvLogMessage operator<<(OrvLogMessage message, const QList<OrvDataStorageItem> &items)
{
    message << orvDataStorageItemListText(items);
    message.setSpace(false);
    return message;
}

OrvLogMessage operator<<(OrvLogMessage message, const OrvDataStorage &storage)
{
    message << orvDataStorageItemListText(storage.selectData());
    message.setSpace(false);
    return message;
}
