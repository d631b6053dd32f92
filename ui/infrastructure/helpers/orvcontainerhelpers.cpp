#include "infrastructure/helpers/orvcontainerhelpers.h"

namespace {

bool parse(const QString &text, int *number)
{
    bool ok = false;
    *number = text.toInt(&ok, 10);
    return ok;
}

template<typename Container> QList<QVariant> convertedVariants(const Container &numbers, QMetaType::Type type)
{
    QList<QVariant> result;
    const QMetaType target(type);
    for (int number : numbers) {
        QVariant value(number);
        if (target.isValid() && value.convert(target))
            result.append(value);
    }
    return result;
}

} // namespace

int toInt(const QVariant &value, int defaultValue)
{
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QList<int> toIntList(const QList<QVariant> &values)
{
    QList<int> result;
    for (const QVariant &value : values) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok)
            result.append(number);
    }
    return result;
}

QList<int> toIntList(const QStringList &texts)
{
    QList<int> result;
    int number = 0;
    for (const QString &text : texts) {
        if (parse(text, &number))
            result.append(number);
    }
    return result;
}

QList<QVariant> toVariantList(const QStringList &texts)
{
    QList<QVariant> result;
    int number = 0;
    for (const QString &text : texts) {
        if (parse(text, &number))
            result.append(QVariant(number));
    }
    return result;
}

QList<QVariant> toVariantList(const QList<int> &numbers)
{
    QList<QVariant> result;
    result.reserve(numbers.size());
    for (int number : numbers)
        result.append(QVariant(number));
    return result;
}

QStringList toStringList(const QList<int> &numbers)
{
    QStringList result;
    result.reserve(numbers.size());
    for (int number : numbers)
        result.append(QString::number(number));
    return result;
}

QVector<QString> toStringVector(const QVector<int> &numbers)
{
    return toStringList(numbers);
}

QList<QVariant> toVariantList(const QVector<int> &numbers, QMetaType::Type type)
{
    return convertedVariants(numbers, type);
}

QVariant intoVariant(const QVector<int> &numbers, QMetaType::Type type)
{
    return QVariant(toVariantList(numbers, type));
}

QList<QVariant> toVariantList(const QSet<int> &numbers, QMetaType::Type type)
{
    return convertedVariants(numbers, type);
}

QVariant intoVariant(const QSet<int> &numbers, QMetaType::Type type)
{
    return QVariant(toVariantList(numbers, type));
}

void insertIntoSet(const QVector<int> &numbers, QSet<int> *set)
{
    if (!set)
        return;
    for (int number : numbers)
        set->insert(number);
}

QString serialize(const QSet<int> &set, QChar separator)
{
    QString text;
    for (int number : set) {
        text += QString::number(number);
        text += separator;
    }
    return text;
}

void deserialize(QSet<int> *set, const QString &text, QChar separator)
{
    if (!set)
        return;
    int number = 0;
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (parse(part, &number))
            set->insert(number);
    }
}

QMap<int, int> toIntMap(const QMap<QString, QString> &map)
{
    QMap<int, int> result;
    int key = 0;
    int value = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (parse(it.key(), &key) && parse(it.value(), &value))
            result.insert(key, value);
    }
    return result;
}
