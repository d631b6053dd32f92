#ifndef STORAGEQUERYLEXICALPARSER_H
#define STORAGEQUERYLEXICALPARSER_H

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace StorageQuery {

// Cuts a query piece into tokens: words (letters, digits, "_", "|", "/",
// "-", optionally led by '"' or '%'), the operators = == < > <= >= !=, and
// double-quoted values; everything else separates tokens.
class LexicalParser
{
public:
    explicit LexicalParser(const QString &text);

    // The next token; empty at the end of the text.
    QString token();
    QStringList tokensList();

private:
    QString m_text;
    int m_position = 0;
};

} // namespace StorageQuery

#endif // STORAGEQUERYLEXICALPARSER_H
