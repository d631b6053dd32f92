// Login-page scraping: htmlInputs and htmlForm on a 500 KB login page and
// on a page of the same size with 1,000 unclosed <select> tags, in one
// run. The second should cost at most three times the first: the scan
// never backtracks over unclosed tags. The floor on both pages: a plain
// indexOf scan for the same tags, their name and value taken, nothing else.
#include "social/networks/orvsocialutils.h"

#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace {

const int PageSize = 500 * 1024;

// A login form among filler markup: hidden inputs, a select with options,
// buttons, then paragraphs up to the size.
const QString &loginPage()
{
    static const QString page = [] {
        QString html = QStringLiteral("<html><body><div class=\"head\">Sign in</div>\n");
        int field = 0;
        while (html.size() < PageSize - 4096) {
            html += QStringLiteral("<form id=\"f%1\" method=\"post\" action=\"https://login.example.invalid/p?a=1&amp;b=%1\">\n")
                        .arg(field);
            for (int i = 0; i < 20; ++i, ++field)
                html += QStringLiteral("<input type=\"hidden\" name=\"h%1\" value=\"v%1\">\n").arg(field);
            html += QStringLiteral("<select name=\"s%1\">").arg(field);
            for (int i = 0; i < 10; ++i)
                html += QStringLiteral("<option%1 value=\"o%2\">Option %2</option>")
                            .arg(i == 3 ? QStringLiteral(" selected") : QString())
                            .arg(i);
            html += QStringLiteral("</select><button name=\"b%1\" value=\"go\">Go</button></form>\n").arg(field);
            html += QStringLiteral("<p>") + QString(400, QLatin1Char('x')) + QStringLiteral("</p>\n");
        }
        html += QStringLiteral("<form id=\"login_submit\" action=\"https://login.example.invalid/\">"
                               "<input name=\"email\"><input name=\"pass\" type=\"password\"></form></body></html>");
        return html;
    }();
    return page;
}

// The same size, with 1,000 <select> tags that are never closed, spread
// between filler paragraphs and inputs.
const QString &unclosedSelectsPage()
{
    static const QString page = [] {
        QString html = QStringLiteral("<html><body><form id=\"login_submit\" action=\"https://login.example.invalid/\">\n");
        const int filler = (PageSize - 100 * 1000) / 1000;
        for (int i = 0; i < 1000; ++i) {
            html += QStringLiteral("<select name=\"s%1\"><option selected value=\"%1\">").arg(i);
            html += QStringLiteral("<input name=\"i%1\" value=\"%1\">").arg(i);
            html += QString(qMax(0, filler - 60), QLatin1Char('y'));
        }
        while (html.size() < PageSize)
            html += QLatin1Char('z');
        return html;
    }();
    return page;
}

void BM_htmlInputs_LoginPage(benchmark::State &state)
{
    const QString &page = loginPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(OrvSocial::htmlInputs(page, false));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}

void BM_htmlInputs_UnclosedSelects(benchmark::State &state)
{
    const QString &page = unclosedSelectsPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(OrvSocial::htmlInputs(page, false));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}

void BM_htmlForm_LoginPage(benchmark::State &state)
{
    const QString &page = loginPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(OrvSocial::htmlForm(page, QStringLiteral("login_submit")));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}

void BM_htmlForm_UnclosedSelects(benchmark::State &state)
{
    const QString &page = unclosedSelectsPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(OrvSocial::htmlForm(page, QStringLiteral("login_submit")));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}

// The value of one attribute inside the tag [from, to), or a null string.
QString attribute(const QString &page, qsizetype from, qsizetype to, QLatin1StringView name)
{
    const qsizetype at = page.indexOf(name, from);
    if (at < 0 || at >= to)
        return QString();
    const qsizetype open = page.indexOf(QLatin1Char('"'), at + name.size());
    const qsizetype close = open < 0 ? -1 : page.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0 || close >= to)
        return QString();
    return page.mid(open + 1, close - open - 1);
}

// Every <input>, <select> and <button> found by indexOf, each tag's name and
// value read between its '<' and '>'.
QVariantMap indexOfScan(const QString &page)
{
    QVariantMap fields;
    qsizetype at = 0;
    while ((at = page.indexOf(QLatin1Char('<'), at)) >= 0) {
        const qsizetype end = page.indexOf(QLatin1Char('>'), at);
        if (end < 0)
            break;
        const QStringView tag = QStringView(page).mid(at + 1, end - at - 1);
        if (tag.startsWith(QLatin1String("input")) || tag.startsWith(QLatin1String("select"))
            || tag.startsWith(QLatin1String("button"))) {
            const QString name = attribute(page, at, end, QLatin1String("name="));
            if (!name.isEmpty())
                fields.insert(name, attribute(page, at, end, QLatin1String("value=")));
        }
        at = end + 1;
    }
    return fields;
}

void BM_IndexOfScanFloor_LoginPage(benchmark::State &state)
{
    const QString &page = loginPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(indexOfScan(page));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}

void BM_IndexOfScanFloor_UnclosedSelects(benchmark::State &state)
{
    const QString &page = unclosedSelectsPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(indexOfScan(page));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}

} // namespace

BENCHMARK(BM_htmlInputs_LoginPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_htmlInputs_UnclosedSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_htmlForm_LoginPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_htmlForm_UnclosedSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexOfScanFloor_LoginPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexOfScanFloor_UnclosedSelects)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
