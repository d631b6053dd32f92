#ifndef ORVSDPVODGENRE_H
#define ORVSDPVODGENRE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>

// A view over one row of the VOD module's movie genres; copies share the
// row. An empty row is no genre.
class OrvSdpVodGenre
{
public:
    explicit OrvSdpVodGenre(const OrvDataStorageItem &row) : m_row(row) { }

    // -1 when the row has no id.
    int id() const { return m_row.valueAsInt("GenreDictionary_ID", -1); }
    QString name() const { return m_row.valueAsString("GenreDictionary_name"); }
    bool isEmpty() const { return m_row.isEmpty(); }

private:
    OrvDataStorageItem m_row;
};

#endif // ORVSDPVODGENRE_H
