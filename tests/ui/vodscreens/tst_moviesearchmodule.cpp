// "MovieSearch" as the program builds it over the simulator's catalogue,
// typed on its keyboard by keys: the hint and the not-found text, the
// filters and their counters (each title once, by field order), erotic
// titles left out and expected ones kept, literal punctuation, the text
// kept or cleared by the way the screen was left, a language change, and a
// serial found by name opening to its seasons.

#include "vodbrowserig.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "catalogue/views/orvserialframecontroller.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlistview.h"
#include "vodscreens/moviesearchmodule.h"
#include "widgets/composites/keyboardandfilterspanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/orvzukeyboardcontroller.h"

#include <QtCore/QTranslator>

using Zu::MovieSearchModule;
using namespace VodBrowse;

namespace {

// Matched by "сериал" at a word start: in the actors only, in the actors
// and the name, in the director, in the name of an erotic and of an
// expected movie.
const int kByActors = 1003;
const int kByActorsAndName = 1004;
const int kErotic = 1021;
const int kExpected = 1006;
const int kByDirector = 1007;
// Names with punctuation and a name of 64 letters.
const int kBracket = 1008;
const int kDotted = 1009;
const int kPlainLatin = 1016;
const int kLongName = 1014;
// Visible serials of the two packages ("Сериал 1", "Сериал 3").
const QList<int> kSerials{1, 3};

class FilterTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "Zu::MovieSearchModule" && QByteArray(source) == "ACTOR")
            return QStringLiteral("Актёры");
        return QString();
    }
};

void retranslate(OrvApplicationModule *module)
{
    QEvent event{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
    QCoreApplication::sendEvent(module, &event);
}

} // namespace

class tst_MovieSearchModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodBrowseRig> rig;

    MovieSearchModule *screen() const
    {
        return qobject_cast<MovieSearchModule *>(rig->modules()->module(QStringLiteral("MovieSearch")));
    }
    OrvZuContentSearchFrame *frame() const
    {
        return qobject_cast<OrvZuContentSearchFrame *>(screen()->window()->view(Zu::BaseMovieModule::SearchView));
    }
    OrvKeyboard *keyboard() const { return frame()->keyboardPanel()->keyboard(); }
    // Each letter by its keyboard button and OK, as the user types.
    bool type(const QString &text)
    {
        for (const QChar c : text) {
            bool found = false;
            const QList<ButtonItem> items = keyboard()->buttonItems();
            for (const ButtonItem &item : items) {
                if (item.button.text().compare(QString(c), Qt::CaseInsensitive) == 0) {
                    keyboard()->setCurrentButton(item.row, item.column);
                    rig->press(Qt::Key_Return);
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        }
        return true;
    }
    QMap<QString, int> counters() const
    {
        QMap<QString, int> map;
        const QAbstractItemModel *filters = screen()->filterModel();
        for (int row = 0; row < filters->rowCount(); ++row) {
            const QModelIndex index = filters->index(row, 0);
            map.insert(index.data(MovieSearchModule::FilterFieldRole).toString(),
                       index.data(MovieSearchModule::FilterHitsRole).toInt());
        }
        return map;
    }
    void setChecked(const QString &field, bool checked)
    {
        QAbstractItemModel *filters = screen()->filterModel();
        for (int row = 0; row < filters->rowCount(); ++row) {
            const QModelIndex index = filters->index(row, 0);
            if (index.data(MovieSearchModule::FilterFieldRole).toString() == field)
                filters->setData(index, checked, Qt::CheckStateRole);
        }
    }
    bool open()
    {
        if (!rig->modules()->activateModule(QStringLiteral("MovieSearch")))
            return false;
        frame()->keyboardPanel()->setCurrentLayout(OrvZuKeyboardController::Russian);
        return QTest::qWaitFor([this] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == frame() || frame()->isAncestorOf(focus));
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvZuKeyboardController::setDelayScaleForTest(0);
        rig = std::make_unique<VodBrowseRig>();
        QVERIFY(rig->start(SdpVodRoutes::Shape(), [](SdpVodRoutes &routes) {
            routes.serialElement = "serie";
            routes.movies[kByActors].fields["actors"] = "Пётр Сериалов";
            routes.movies[kByActorsAndName].fields["actors"] = "Анна Сериалкина";
            routes.movies[kByActorsAndName].fields["name"] = "Сериалы и мы";
            routes.movies[kByDirector].fields["director"] = "Иван Сериальный";
            routes.movies[kErotic].fields["name"] = "Сериал для взрослых";
            routes.movies[kErotic].fields["isErotic"] = "true";
            routes.movies[kExpected].fields["name"] = "Сериал скоро";
            routes.movies[kExpected].fields["skoro"] = "1";
            routes.movies[kBracket].fields["name"] = "(Скобка";
            routes.movies[kDotted].fields["name"] = "a.c история";
            routes.movies[kPlainLatin].fields["name"] = "abc";
            routes.movies[kLongName].fields["name"] = QByteArray(64, 'a');
        }));
    }

    void init() { QVERIFY(rig->buildScreens({QStringLiteral("MovieSearch"), QStringLiteral("Video")})); }
    void cleanup() { rig->window.reset(); }
    void cleanupTestCase()
    {
        rig.reset();
        OrvZuKeyboardController::setDelayScaleForTest(1);
    }

    // One character gives the hint, two without a match the not-found
    // text; either way nothing is listed and the text shows.
    void hintAndNotFound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("info");
        QTest::newRow("one letter") << "с"
                                    << "HOW_TO_USE_A_SEARCH";
        QTest::newRow("no match") << "щщ"
                                  << "NOT_FOUND";
    }

    void hintAndNotFound()
    {
        QFETCH(QString, typed);
        QFETCH(QString, info);
        QVERIFY(open());
        QVERIFY(type(typed));
        QTRY_COMPARE(frame()->text(), typed);
        QTRY_COMPARE(frame()->infoText(), info);
        QVERIFY(frame()->isInfoVisible());
        QVERIFY(shownIds(screen()).isEmpty());
        QCOMPARE(screen()->window()->activeViewIndex(), int(Zu::BaseMovieModule::SearchView));
    }

    // Each title counts once, for the first checked field that matches;
    // erotic titles never show, expected ones do; unchecking moves a title
    // to the next field, and with no field nothing is found.
    void filtersAndCounters()
    {
        QVERIFY(open());
        QVERIFY(type(QStringLiteral("сериал")));
        QTRY_VERIFY(shownIds(screen()).contains(kByActors));
        QList<int> shown = shownIds(screen());
        for (int id : {kByActorsAndName, kByDirector, kExpected})
            QVERIFY2(shown.contains(id), qPrintable(QString::number(id)));
        QVERIFY(!shown.contains(kErotic));
        for (int id : kSerials)
            QVERIFY(shown.contains(id));
        // Movies first, then the serials.
        QVERIFY(shown.indexOf(kExpected) < shown.indexOf(kSerials.first()));
        QMap<QString, int> hits = counters();
        QCOMPARE(hits.value(QStringLiteral("actors")), 2);
        QCOMPARE(hits.value(QStringLiteral("director")), 1);
        const int byName = hits.value(QStringLiteral("name"));
        QVERIFY(byName >= 1 + int(kSerials.size()));

        setChecked(QStringLiteral("actors"), false);
        shown = shownIds(screen());
        QVERIFY(!shown.contains(kByActors));
        QVERIFY(shown.contains(kByActorsAndName));
        hits = counters();
        QCOMPARE(hits.value(QStringLiteral("actors")), 0);
        QCOMPARE(hits.value(QStringLiteral("name")), byName + 1);

        setChecked(QStringLiteral("director"), false);
        setChecked(QStringLiteral("name"), false);
        QVERIFY(shownIds(screen()).isEmpty());
        QCOMPARE(counters(), (QMap<QString, int>{{"actors", 0}, {"director", 0}, {"name", 0}}));
        QCOMPARE(frame()->infoText(), QStringLiteral("NOT_FOUND"));

        // A language change keeps the checks and the counters.
        setChecked(QStringLiteral("name"), true);
        const QMap<QString, int> before = counters();
        FilterTranslator translator;
        QCoreApplication::installTranslator(&translator);
        retranslate(screen());
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(screen()->filterModel()->index(0, 0).data().toString(), QStringLiteral("Актёры"));
        QCOMPARE(screen()->filterModel()->index(0, 0).data(Qt::CheckStateRole).toBool(), false);
        QCOMPARE(screen()->filterModel()->index(2, 0).data(Qt::CheckStateRole).toBool(), true);
        QCOMPARE(counters(), before);
    }

    // Typed by keys, the results are reached by Right from the keys' last
    // column, and OK on a film there opens its card; the count of the
    // results coming moves nothing on the screen.
    void keysReachAFilmsCard()
    {
        QVERIFY(open());
        QWidget *root = rig->window.get();
        const QPoint keysAt = keyboard()->mapTo(root, QPoint(0, 0));
        QVERIFY(type(QStringLiteral("сериал")));
        QTRY_VERIFY(shownIds(screen()).contains(kByActors));
        QTRY_VERIFY(frame()->listView()->isVisible());
        QCOMPARE(keyboard()->mapTo(root, QPoint(0, 0)), keysAt);
        // The count goes under the title, where the screen keeps its line.
        screen()->window()->setContentSubHeader(QStringLiteral("1 из 31"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(keyboard()->mapTo(root, QPoint(0, 0)), keysAt);
        for (int guard = 0; keyboard()->hasFocus() && guard < keyboard()->columnCount(keyboard()->currentRow()); ++guard)
            rig->press(Qt::Key_Right);
        QTRY_VERIFY(frame()->listView()->hasFocus());
        const QModelIndex current = frame()->listView()->currentIndex();
        QVERIFY(current.isValid());
        QCOMPARE(current.row(), 0);
        rig->press(Qt::Key_Return);
        QTRY_COMPARE(state(screen()), int(Zu::BaseMovieModule::DetailsState));
        QWidget *card = screen()->window()->detailWidgetOfActiveView();
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        QTRY_VERIFY(card->isAncestorOf(QApplication::focusWidget()));
    }

    // Punctuation is looked for as typed, never as an expression; blanks
    // and control characters alone find nothing; a very long text is cut;
    // case, leading blanks and е for ё do not matter.
    void literalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("movie");
        QTest::addColumn<bool>("found");
        QTest::newRow("open bracket alone") << "(" << kBracket << false;
        QTest::newRow("brackets") << "((" << kBracket << false;
        QTest::newRow("dot literal") << "a.c" << kDotted << true;
        QTest::newRow("dot is no wildcard") << "a.c" << kPlainLatin << false;
        QTest::newRow("backslash") << "\\" << kBracket << false;
        QTest::newRow("blanks") << "     " << kBracket << false;
        QTest::newRow("control") << QString(QChar(7)) + QChar(1) + QChar(7) << kBracket << false;
        QTest::newRow("10000 characters") << QString(10000, QLatin1Char('a')) << kLongName << true;
        QTest::newRow("leading blanks, other case") << "  A.C" << kDotted << true;
        QTest::newRow("blank inside") << "a.c ист" << kDotted << true;
        QTest::newRow("е finds ё") << "Пет" << kByActors << true;
    }

    void literalText()
    {
        QFETCH(QString, text);
        QFETCH(int, movie);
        QFETCH(bool, found);
        QVERIFY(open());
        screen()->search(text);
        QCOMPARE(shownIds(screen()).contains(movie), found);
        if (!found && text.trimmed().size() < 2)
            QVERIFY(shownIds(screen()).isEmpty());
    }

    // Back from the results leaves the screen and empties it for the next
    // visit; opening another screen keeps the text and the results.
    void leavingKeepsOrClears()
    {
        QVERIFY(open());
        QVERIFY(type(QStringLiteral("сериал")));
        QTRY_VERIFY(!shownIds(screen()).isEmpty());
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Video")));
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSearch")));
        QCOMPARE(state(screen()), int(Zu::BaseMovieModule::ContentState));
        // Back on the screen the keys reach its visible widgets.
        QTRY_VERIFY(frame()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(QApplication::focusWidget()->isVisible());
        QCOMPARE(frame()->text(), QStringLiteral("сериал"));
        QVERIFY(!shownIds(screen()).isEmpty());
        rig->press(kBackKey);
        QCOMPARE(state(screen()), int(Zu::BaseMovieModule::NotEnteredState));
        QVERIFY(open());
        QVERIFY(frame()->text().isEmpty());
        QVERIFY(shownIds(screen()).isEmpty());
    }

    // The screen has no categories: the keyboard and the results take the
    // column's room, from the safe area's left edge.
    void noCategoryColumn()
    {
        QVERIFY(open());
        Zu::BaseMovieModule *module = screen();
        QVERIFY(!module->window()->categoryPanel()->isVisible());
        const QRect area = safeContentsRect(module->window());
        QCOMPARE(frame()->geometry().left(), area.left());
        QCOMPARE(frame()->geometry().right(), area.right());
    }

    // A serial's name typed by keys lists the serial, which opens to its
    // seasons.
    void serialOpensToItsSeasons()
    {
        QVERIFY(open());
        QVERIFY(type(QStringLiteral("сериал")));
        QTRY_VERIFY(shownIds(screen()).contains(kSerials.first()));
        const QAbstractItemModel *rows = screen()->window()->modelOfActiveView();
        const int row = shownIds(screen()).indexOf(kSerials.first());
        screen()->window()->setCurrentContentIndex(rows->index(row, 0));
        frame()->listView()->setFocus();
        QTRY_VERIFY(frame()->listView()->hasFocus());
        rig->press(Qt::Key_Return);
        const QList<int> seasons = rig->vod.routes.serials.value(kSerials.first()).vectors.value("bundles").toList();
        QTRY_COMPARE(shownIds(screen()), seasons);
    }
};

QTEST_MAIN(tst_MovieSearchModule)
#include "tst_moviesearchmodule.moc"
