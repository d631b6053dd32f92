// Style files: reading a generated ~300 KB file beside a bare token pass of
// the XML reader over the same bytes, and applying it to trees of widgets
// and plain objects (with the relayout events) beside a plain setProperty
// loop of the same values.
#include "toolkit/orvstylemanager.h"
#include "toolkit/stylereader.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryFile>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int MaxObjects = 5000;
constexpr int NamedEntries = 760;

QByteArray generateStyle()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<style xmlns=\"urn:orv:style\">\n"
                     "  <template name=\"accent\" kind=\"value\"><color r=\"70\" g=\"110\" b=\"170\"/></template>\n"
                     "  <classNamespace>\n"
                     "    <object class=\"QWidget\">\n"
                     "      <property name=\"minimumWidth\">10</property>\n"
                     "      <property name=\"accent\"><insert template=\"accent\"/></property>\n"
                     "    </object>\n"
                     "    <object class=\"QObject\"><property name=\"role\">plain</property></object>\n";
    for (int i = 0; i < NamedEntries; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "    <object name=\"obj_" + n
               + "\">\n"
                 "      <property name=\"minimumHeight\">"
               + QByteArray::number(i % 40)
               + "</property>\n"
                 "      <property name=\"toolTip\">Item "
               + n
               + " of the generated benchmark style</property>\n"
                 "      <property name=\"frameMargins\"><margins left=\""
               + QByteArray::number(i % 9)
               + "\" top=\"2\" right=\"3\" bottom=\"4\"/></property>\n"
                 "      <property name=\"badge\"><color r=\""
               + QByteArray::number(i % 255)
               + "\" g=\"20\" b=\"30\" alpha=\"200\"/></property>\n"
                 "      <property name=\"alignment\"><alignment>AlignLeft AlignVCenter</alignment></property>\n"
                 "    </object>\n";
    }
    xml += "  </classNamespace>\n</style>\n";
    return xml;
}

const QByteArray &styleBytes()
{
    static const QByteArray bytes = generateStyle();
    return bytes;
}

QString styleFile()
{
    static std::unique_ptr<QTemporaryFile> file = [] {
        auto f = std::make_unique<QTemporaryFile>();
        f->open();
        f->write(styleBytes());
        f->flush();
        return f;
    }();
    return file->fileName();
}

// Half widgets, half plain objects, under one root; every object named.
std::unique_ptr<QWidget> makeTree(int count)
{
    auto root = std::make_unique<QWidget>();
    QObject *parent = root.get();
    for (int i = 0; i < count; ++i) {
        QObject *object =
            (i % 2 == 0) ? static_cast<QObject *>(new QWidget(static_cast<QWidget *>(root.get()))) : new QObject(parent);
        object->setObjectName(QStringLiteral("obj_%1").arg(i));
        if (i % 2 == 0)
            parent = object;
        else
            parent = root.get();
    }
    return root;
}

void registerHandlers(StyleManager::StyleReader &reader)
{
    reader.registerCompoundValueHandler(QStringLiteral("color"), ValueTypes::parseColorElement);
    reader.registerCompoundValueHandler(QStringLiteral("margins"), ValueTypes::parseMarginsElement);
    reader.registerCompoundValueHandler(QStringLiteral("alignment"), ValueTypes::parseAlignmentElement);
    reader.registerCompoundValueHandler(QStringLiteral("font"), ValueTypes::parseFontElement);
}

void BM_XmlTokenPass(benchmark::State &state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(styleBytes());
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&buffer);
        int tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * styleBytes().size());
}
BENCHMARK(BM_XmlTokenPass)->Unit(benchmark::kMillisecond);

void BM_ParseStyle(benchmark::State &state)
{
    StyleManager::StyleReader reader;
    registerHandlers(reader);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(styleBytes());
        buffer.open(QIODevice::ReadOnly);
        const Style style = reader.parseStyle(&buffer);
        benchmark::DoNotOptimize(style.objectStyles.size());
    }
    state.SetBytesProcessed(state.iterations() * styleBytes().size());
}
BENCHMARK(BM_ParseStyle)->Unit(benchmark::kMillisecond);

void BM_ApplyStyles(benchmark::State &state)
{
    OrvStyleManager manager;
    manager.loadCoreStyle(styleFile());
    const std::unique_ptr<QWidget> root = makeTree(int(state.range(0)));
    for (auto _ : state)
        manager.applyStylesToRoot(root.get(), QString());
    state.counters["styleBytes"] = double(styleBytes().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ApplyStyles)->Arg(MaxObjects / 4)->Arg(MaxObjects / 2)->Arg(MaxObjects)->Unit(benchmark::kMillisecond);

// The same values set directly: class entry, then the name entry over it.
void BM_SetPropertyLoop(benchmark::State &state)
{
    StyleManager::StyleReader reader;
    registerHandlers(reader);
    QBuffer buffer;
    buffer.setData(styleBytes());
    buffer.open(QIODevice::ReadOnly);
    const Style style = reader.parseStyle(&buffer);
    const std::unique_ptr<QWidget> root = makeTree(int(state.range(0)));
    struct Assignment
    {
        QObject *object;
        QByteArray name;
        QVariant value;
    };
    std::vector<Assignment> assignments;
    QList<QObject *> objects{root.get()};
    objects += root->findChildren<QObject *>();
    for (QObject *object : objects) {
        PropertyMap properties = style.classStyles.value(StyleKey(object->metaObject()->className(), QByteArray()));
        const PropertyMap named = style.objectStyles.value(StyleKey(object->objectName().toLatin1(), QByteArray()));
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            properties.insert(it.key(), it.value());
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            assignments.push_back({object, it.key(), it.value()});
    }
    for (auto _ : state) {
        for (const Assignment &a : assignments)
            a.object->setProperty(a.name.constData(), a.value);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetPropertyLoop)->Arg(MaxObjects / 4)->Arg(MaxObjects / 2)->Arg(MaxObjects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
