#include "resources/orvresourcepaths.h"
#include "toolkit/orvabstractslider.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvstylemanager.h"

#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QWidget>

// A styled widget: counts relayout events and notes, at the first one,
// whether every object of its test already had its properties.
class Styled : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int size READ size WRITE setSize)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
public:
    using QWidget::QWidget;
    int size() const { return m_size; }
    void setSize(int s) { m_size = s; }
    QString label() const { return m_label; }
    void setLabel(const QString &l) { m_label = l; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment a) { m_alignment = a; }
    int relayouts = 0;
    QList<int> sizesAtRelayout;
    static QList<Styled *> all;

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() != QEvent::Type(OrvStyleManager::RelayoutEvent))
            return;
        ++relayouts;
        for (Styled *s : std::as_const(all))
            sizesAtRelayout << s->m_size;
    }

private:
    int m_size = 0;
    QString m_label;
    Qt::Alignment m_alignment;
};
QList<Styled *> Styled::all;

class DerivedStyled : public Styled
{
    Q_OBJECT
public:
    using Styled::Styled;
};

class tst_OrvStyleManager : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

private Q_SLOTS:
    void cleanup() { Styled::all.clear(); }

    void errorCodes()
    {
        OrvStyleManager manager;
        const QString good = file("good.xml", "<style><classNamespace><object class=\"Styled\">"
                                              "<property name=\"size\">5</property></object></classNamespace></style>");
        const QString bad = file("bad.xml", "<style><classNamespace>");
        QCOMPARE(manager.errorType(), 0);

        QVERIFY(!manager.addStyle(good));
        QCOMPARE(manager.errorType(), int(OrvStyleManager::NoObjectRoots));
        QCOMPARE(manager.errorString(), QStringLiteral("You must set object roots to use OrvStyleManager"));

        QVERIFY(manager.loadCoreStyle(good));
        QCOMPARE(manager.errorType(), 0);
        QVERIFY(!manager.loadCoreStyle(dir.filePath("missing.xml")));
        QCOMPARE(manager.errorType(), 1);
        QCOMPARE(manager.errorString(), "Could not open " + dir.filePath("missing.xml"));

        Styled root;
        manager.addObjectRoot(&root);
        // A failed read of an added file keeps the maps; a missing file too.
        QVERIFY(!manager.addStyle(bad));
        QCOMPARE(manager.errorType(), 4);
        QVERIFY(!manager.errorString().isEmpty());
        QVERIFY(!manager.loadStyle(dir.filePath("missing.xml")));
        QCOMPARE(manager.errorType(), 3);
        QCOMPARE(root.size(), 0);
        QCOMPARE(root.relayouts, 0);
        manager.applyStyles(QString());
        QCOMPARE(root.size(), 5);
        QCOMPARE(manager.errorType(), 0);
        QVERIFY(manager.errorString().isEmpty());

        // A core file that is no style file empties the maps.
        QVERIFY(!manager.loadCoreStyle(bad));
        QCOMPARE(manager.errorType(), 2);
        root.setSize(0);
        manager.applyStyles(QString());
        QCOMPARE(root.size(), 0);
        manager.removeObjectRoot(&root);
    }

    void precedence()
    {
        const QString path =
            file("p.xml", "<style><classNamespace>"
                          "<object class=\"Styled\"><property name=\"size\">1</property><property name=\"label\">class</property>"
                          "<property name=\"font\"><font family=\"ClassFamily\" size=\"11\"/></property>"
                          "<property name=\"alignment\">AlignRight</property></object>"
                          "<object name=\"named\"><property name=\"size\">2</property>"
                          "<property name=\"font\"><font weight=\"Bold\"/></property></object>"
                          "<object name=\"onlyName\"><property name=\"label\">name</property></object>"
                          "<object class=\"Styled\" version=\"v\"><property name=\"size\">3</property></object>"
                          "<object class=\"QWidget\"><property name=\"base\">yes</property></object>"
                          "</classNamespace></style>");
        OrvStyleManager manager;
        QWidget root;
        auto *plain = new Styled(&root);
        auto *named = new Styled(&root);
        named->setObjectName(QStringLiteral("named"));
        auto *unnamedEntry = new Styled(&root);
        unnamedEntry->setObjectName(QStringLiteral("noEntry"));
        auto *derived = new DerivedStyled(&root);
        auto *onlyName = new DerivedStyled(&root);
        onlyName->setObjectName(QStringLiteral("onlyName"));
        manager.addObjectRoot(&root);
        QVERIFY(manager.addStyle(path));
        manager.applyStyles(QString());

        QCOMPARE(plain->size(), 1);
        QCOMPARE(plain->label(), QStringLiteral("class"));
        QCOMPARE(plain->alignment(), Qt::AlignRight);
        QCOMPARE(plain->font().family(), QStringLiteral("ClassFamily"));
        QCOMPARE(named->size(), 2);
        QCOMPARE(named->label(), QStringLiteral("class"));
        QCOMPARE(named->font().family(), QStringLiteral("ClassFamily"));
        QCOMPARE(named->font().pointSize(), 11);
        QCOMPARE(named->font().weight(), QFont::Bold);
        QCOMPARE(unnamedEntry->size(), 1);
        QCOMPARE(derived->size(), 0);
        QCOMPARE(onlyName->label(), QStringLiteral("name"));
        QCOMPARE(onlyName->size(), 0);
        // Only the most derived class counts: the plain QWidget root matches.
        QCOMPARE(root.property("base").toString(), QStringLiteral("yes"));
        QVERIFY(!plain->property("base").isValid());

        plain->setSize(0);
        manager.applyStylesToRoot(plain, QStringLiteral("v"));
        QCOMPARE(plain->size(), 3);
        manager.applyStylesToRoot(plain, QString());
        QCOMPARE(plain->size(), 1);
    }

    void contentsMarginsAndRelayout()
    {
        const QString path = file(
            "m.xml",
            "<style><classNamespace>"
            "<object class=\"Styled\"><property name=\"contentsMargins\"><margins left=\"1\" top=\"2\" right=\"3\" bottom=\"4\"/>"
            "</property><property name=\"size\">9</property></object>"
            "<object class=\"QHBoxLayout\"><property name=\"contentsMargins\"><margins left=\"5\"/></property></object>"
            "<object class=\"QObject\"><property name=\"contentsMargins\"><margins left=\"6\"/></property></object>"
            "</classNamespace></style>");
        OrvStyleManager manager;
        Styled root;
        Styled::all << &root;
        auto *child = new Styled(&root);
        Styled::all << child;
        auto *layout = new QHBoxLayout(child);
        auto *other = new QObject(&root);
        manager.addObjectRoot(&root);
        manager.addObjectRoot(&root);
        QVERIFY(manager.loadStyle(path));
        QCOMPARE(root.contentsMargins(), QMargins(1, 2, 3, 4));
        QCOMPARE(layout->contentsMargins(), QMargins(5, 0, 0, 0));
        QCOMPARE(other->property("contentsMargins").value<OrvMargins>(), OrvMargins(6, 0, 0, 0));
        // A root added twice is styled twice, with its descendants.
        QCOMPARE(root.relayouts, 2);
        QCOMPARE(child->relayouts, 2);
        // Every property was set before the first relayout event.
        QVERIFY(!root.sizesAtRelayout.isEmpty());
        QVERIFY(!root.sizesAtRelayout.contains(0));
        // loadStyle cleared the maps.
        root.setSize(0);
        manager.applyStyles(QString());
        QCOMPARE(root.size(), 0);
    }

    void localBundleInStartupOrder()
    {
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true);
        QVERIFY(QFile::exists(bundle));
        const QString prefix = OrvResourcePaths::coreStylePrefix(true);
        OrvStyleManager manager;
        QWidget mainWindow;
        auto *hourglass = new OrvCircleHourglass(&mainWindow);
        auto *edit = new OrvLineEdit(&mainWindow);
        manager.addObjectRoot(qApp);
        manager.addObjectRoot(&mainWindow);

        QVERIFY(manager.loadStyle(prefix + "data/loadingscreen.xml"));
        QCOMPARE(hourglass->color(), QColor(120, 120, 128));

        QVERIFY(QResource::registerResource(bundle));
        QVERIFY(QFile::exists(QStringLiteral(":/style/pix/arrow_up.png")));
        QCOMPARE(QImage(QStringLiteral(":/style/pix/check.png")).size(), QSize(48, 48));
        QVERIFY(manager.loadStyle(QStringLiteral(":/style/data/style.xml")));
        QCOMPARE(hourglass->color(), QColor(0x4a, 0x6e, 0xa8));

        for (const QString &name : {prefix + "data/loadingscreen.xml", prefix + "data/style.xml", prefix + "data/ugc.xml",
                                    QStringLiteral(":/style/data/style.xml")})
            QVERIFY2(manager.addStyle(name), qPrintable(manager.errorString()));
        manager.applyStyles(QString());
        manager.clear();
        QCOMPARE(hourglass->color(), QColor(0x4a, 0x6e, 0xa8));
        QCOMPARE(edit->outlineWidth(), 3);
        QCOMPARE(edit->font().pointSize(), 22);
        QVERIFY(QResource::unregisterResource(bundle));
        QVERIFY(!QFile::exists(QStringLiteral(":/style/data/style.xml")));
    }

    void translations()
    {
        for (const char *language : {"ru", "en"}) {
            QTranslator translator;
            QVERIFY(translator.load(OrvResourcePaths::translationFile(QLatin1String(language))));
            QVERIFY(!translator.translate("OrvSDP", "BIND_SERVICE_ACCOUNT_BLOCKED").isEmpty());
        }
        QTranslator ru;
        QVERIFY(ru.load(OrvResourcePaths::translationFile(QStringLiteral("ru"))));
        QCOMPARE(ru.language(), QStringLiteral("ru_RU"));
    }
};

QTEST_MAIN(tst_OrvStyleManager)
#include "tst_orvstylemanager.moc"
