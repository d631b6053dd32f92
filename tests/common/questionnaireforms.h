#ifndef QUESTIONNAIREFORMS_H
#define QUESTIONNAIREFORMS_H

// Questionnaire forms as the platform answers "Form/get_form", built from
// short page descriptions.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace QuestionnaireForms {

struct Page
{
    int id = 0;
    // "startpage", "radio", "checkbox", "free", "finishpage" or anything
    // else.
    QString type;
    int order = 0;
    // The order of the next page; -1 for none.
    int next = -1;
    bool required = true;
    // Option ids; those after a "+" are right answers ("11+", "12").
    QStringList options;
    QString text;
};

inline QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

inline QByteArray pageXml(const Page &page)
{
    QByteArray xml = "<question><id>" + QByteArray::number(page.id) + "</id><type>" + page.type.toUtf8()
                     + "</type><orderNumber>" + QByteArray::number(page.order) + "</orderNumber><text>"
                     + escaped(page.text.isEmpty() ? QStringLiteral("Page %1").arg(page.id) : page.text)
                     + "</text><required>" + (page.required ? "true" : "false") + "</required>";
    if (page.next >= 0)
        xml += "<next>" + QByteArray::number(page.next) + "</next>";
    if (!page.options.isEmpty()) {
        xml += "<options>";
        int sort = 0;
        for (QString option : page.options) {
            const bool right = option.endsWith(QLatin1Char('+'));
            option.remove(QLatin1Char('+'));
            xml += "<option><id>" + option.toUtf8() + "</id><text>Option " + option.toUtf8() + "</text><sortOrder>"
                   + QByteArray::number(sort++) + "</sortOrder><isRight>" + (right ? "true" : "false") + "</isRight></option>";
        }
        xml += "</options>";
    }
    return xml + "</question>";
}

// The rows of one form record.
inline QByteArray formRow(int id, const QString &name, const QList<Page> &pages, bool competition = false,
                          int rightCount = 0)
{
    QByteArray xml = "<row><id>" + QByteArray::number(id) + "</id><name>" + escaped(name) + "</name><isCompetition>"
                     + (competition ? "true" : "false") + "</isCompetition><rightCnt>" + QByteArray::number(rightCount)
                     + "</rightCnt><questions>";
    for (const Page &page : pages)
        xml += pageXml(page);
    return xml + "</questions></row>";
}

} // namespace QuestionnaireForms

#endif // QUESTIONNAIREFORMS_H
