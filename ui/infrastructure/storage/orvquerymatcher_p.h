#ifndef ORVQUERYMATCHER_P_H
#define ORVQUERYMATCHER_P_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>

class OrvDataSchema;
class OrvDataStorageItem;
class OrvDataStorageQuery;
class StorageQueryCondition;

// A query's conditions prepared against one schema: the field position is
// looked up once and the condition value converted once to the field's
// type, so that testing a record reads its cells directly, without building
// a QVariant or a QString. Records over another schema, nested fields and
// int vectors take the general path of StorageQueryCondition.
class OrvQueryMatcher
{
public:
    // Conditions before firstCondition, and those whose bit is set in skip,
    // are taken as already satisfied.
    OrvQueryMatcher(const OrvDataStorageQuery &query, OrvDataSchema *schema, int firstCondition, quint64 skip = 0);

    bool matches(const OrvDataStorageItem &item) const;
    bool isEmpty() const { return m_conditions.isEmpty(); }

    // Hints for reading many records in a row: the first asks for the cells
    // the conditions read (the record itself must be at hand), the second
    // for the texts those cells keep outside themselves. A caller that
    // issues them for a block of records before testing it lets the loads
    // of the block overlap.
    void prefetchCells(const OrvDataStorageItem &item) const;
    void prefetchTexts(const OrvDataStorageItem &item) const;

    struct Compiled
    {
        enum Mode {
            General,  // StorageQueryCondition::matches
            Constant, // same result for every valid value
            EqInt,    // 64-bit integer equality
            EqReal,   // double equality
            EqFloat,  // float equality
            EqText,   // byte equality of UTF-8 texts
            OrdText,  // QString order of texts
            OrdUInt,  // unsigned order
            OrdBool,  // false before true
            OrdInt,   // order of the signed 32-bit conversions
            InInt,    // integer set
            InText    // text set
        };
        const StorageQueryCondition *condition = nullptr;
        int position = -1;
        int type = 0;
        int mode = General;
        int kind = 0;
        bool missingResult = false; // result for a record without the value
        bool validResult = false;   // result of Constant
        qint64 intValue = 0;
        double realValue = 0.0;
        QByteArray text;
        QSet<qint64> ints;
        QSet<QByteArray> texts;
    };

private:
    bool test(const Compiled &c, const OrvDataStorageItem &item) const;

    QList<Compiled> m_conditions;
    OrvDataSchema *m_schema;
};

#endif // ORVQUERYMATCHER_P_H
