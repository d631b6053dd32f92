#ifndef TYPESTRING_H
#define TYPESTRING_H

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <utility>

// Enumeration values and their names, both ways; names match ignoring case.
template<typename T> class TypeString : public QMap<T, QString>
{
public:
    TypeString(std::initializer_list<std::pair<T, QString>> entries)
    {
        for (const auto &entry : entries)
            this->insert(entry.first, entry.second);
    }
    virtual ~TypeString() = default;

    QString toString(T value) const { return this->value(value); }

    // The lowest value whose name matches; 0 and *ok false when none does.
    T fromString(const QString &name, bool *ok = nullptr) const
    {
        for (auto it = this->cbegin(); it != this->cend(); ++it) {
            if (it.value().compare(name, Qt::CaseInsensitive) == 0) {
                if (ok)
                    *ok = true;
                return it.key();
            }
        }
        if (ok)
            *ok = false;
        return T(0);
    }
};

// For flag enumerations: sets of flags are written and read as names joined
// by "|".
template<typename T> class TypeStringEx : public TypeString<T>
{
public:
    using TypeString<T>::TypeString;

    QString toString(T value) const
    {
        const auto exact = this->constFind(value);
        if (exact != this->cend())
            return exact.value();
        QStringList names;
        for (auto it = this->cbegin(); it != this->cend(); ++it) {
            if (int(it.key()) & int(value))
                names << it.value();
        }
        return names.join(QLatin1Char('|'));
    }

    T fromString(const QString &name, bool *ok = nullptr) const
    {
        bool found = false;
        const T whole = TypeString<T>::fromString(name, &found);
        if (ok)
            *ok = found;
        if (int(whole) != 0)
            return whole;
        if (ok)
            *ok = false;
        int result = 0;
        const QStringList pieces = name.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &piece : pieces) {
            const int value = int(TypeString<T>::fromString(piece));
            if (value == 0) {
                if (ok)
                    *ok = false;
                return T(0);
            }
            result |= value;
            if (ok)
                *ok = true;
        }
        return T(result);
    }
};

#endif // TYPESTRING_H
