#include "infrastructure/helpers/orvmodelhelpers.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QMargins>
#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

namespace {

// Counts the events of one type that reach it, and setGeometry calls.
class Probe : public QWidget
{
public:
    using QWidget::QWidget;
    QList<int> seen;
    bool event(QEvent *e) override
    {
        if (e->type() >= QEvent::User || e->type() == QEvent::RequestSoftwareInputPanel)
            seen << int(e->type());
        return QWidget::event(e);
    }
};

class SubLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class MyQLabel : public QObject
{
    Q_OBJECT
};

QStandardItemModel *makeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const QStringList names{"a", "b", "c", "b"};
    for (const QString &name : names) {
        auto *item = new QStandardItem(name);
        item->setData(name.toUpper(), Qt::UserRole);
        model->appendRow(item);
    }
    model->item(1)->setEnabled(false);
    auto *child = new QStandardItem("c1");
    child->appendRow(new QStandardItem("c1x"));
    model->item(2)->appendRow(new QStandardItem("c0"));
    model->item(2)->appendRow(child);
    return model;
}

} // namespace

class tst_HelpersWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alignRects_data();
    void alignRects();
    void alignWidgets();
    void stretchAndMove();
    void parentless();
    void palettesAndFonts();
    void renderRects();
    void elidingOnlyWhereRoomRunsOut_data();
    void elidingOnlyWhereRoomRunsOut();
    void ellipsisAgainstTheText_data();
    void ellipsisAgainstTheText();
    void imageBytes_data();
    void imageBytes();
    void modelSearches();
    void swapIndexes();
    void cyclicIndexes_data();
    void cyclicIndexes();
    void propertiesOnTree();
    void eventsOnTree();
    void hideChildren();
    void softwareInputPanel();
};

void tst_HelpersWidgets::alignRects_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("result");

    const QRect r(5, 6, 20, 10);
    Q_UNUSED(r);
    QTest::newRow("left top") << int(Qt::AlignLeft | Qt::AlignTop) << QRect(10, 10, 20, 10);
    QTest::newRow("right bottom") << int(Qt::AlignRight | Qt::AlignBottom) << QRect(90, 100, 20, 10);
    QTest::newRow("left and right: right wins") << int(Qt::AlignLeft | Qt::AlignRight) << QRect(90, 6, 20, 10);
    QTest::newRow("top and bottom: top wins") << int(Qt::AlignTop | Qt::AlignBottom) << QRect(5, 10, 20, 10);
    QTest::newRow("centre") << int(Qt::AlignCenter) << QRect(50, 55, 20, 10);
    QTest::newRow("vertical only keeps x") << int(Qt::AlignVCenter) << QRect(5, 55, 20, 10);
    QTest::newRow("no flags") << 0 << QRect(5, 6, 20, 10);
    QTest::newRow("justify ignored") << int(Qt::AlignJustify | Qt::AlignAbsolute) << QRect(5, 6, 20, 10);
}

void tst_HelpersWidgets::alignRects()
{
    QFETCH(int, flags);
    QFETCH(QRect, result);
    const QRect outer(10, 10, 100, 100);
    QRect r(5, 6, 20, 10);
    alignRect(outer, &r, Qt::Alignment(flags));
    QCOMPARE(r, result);
    QCOMPARE(alignedRect(QRect(5, 6, 20, 10), outer, Qt::Alignment(flags)), result);
    alignRect(outer, nullptr, Qt::Alignment(flags));

    // Wider than the outer rectangle: sticks out on both sides.
    QCOMPARE(alignedRect(QRect(0, 0, 30, 5), QRect(0, 0, 10, 5), Qt::AlignHCenter), QRect(-10, 0, 30, 5));
}

void tst_HelpersWidgets::alignWidgets()
{
    QFrame parent;
    parent.setGeometry(0, 0, 200, 100);
    parent.setContentsMargins(10, 5, 10, 5);
    QWidget child(&parent);
    child.setGeometry(0, 0, 20, 10);

    alignWidget(&child, Qt::AlignRight | Qt::AlignBottom);
    QCOMPARE(child.geometry(), QRect(170, 85, 20, 10));
    alignWidget(&child, Qt::AlignRight | Qt::AlignBottom, Orv::AlignInParentRect);
    QCOMPARE(child.geometry(), QRect(180, 90, 20, 10));
    alignWidget(&child, Qt::AlignLeft | Qt::AlignTop, QMargins(1, 2, 3, 4));
    QCOMPARE(child.geometry(), QRect(11, 7, 20, 10));
    alignWidget(&child, Qt::AlignRight, QMargins(1, 2, 3, 4));
    QCOMPARE(child.geometry(), QRect(167, 7, 20, 10));
    alignWidget(&child, Qt::AlignCenter, QRect(0, 0, 40, 40));
    QCOMPARE(child.geometry(), QRect(10, 15, 20, 10));

    setCustomAlignment(&child, Qt::AlignLeft | Qt::AlignBottom);
    QCOMPARE(customAlignment(&child), Qt::AlignLeft | Qt::AlignBottom);
    QCOMPARE(child.geometry(), QRect(10, 85, 20, 10));
    QCOMPARE(customAlignment(&parent), Qt::Alignment());

    QVERIFY(resizeToParent(&child));
    QCOMPARE(child.geometry(), QRect(0, 0, 200, 100));
    resizeToParentContentsRect(&child);
    QCOMPARE(child.geometry(), QRect(10, 5, 180, 90));
    QLabel label("text", &parent);
    resizeToSizeHint(&label);
    QCOMPARE(label.size(), label.sizeHint());
}

void tst_HelpersWidgets::stretchAndMove()
{
    QFrame parent;
    parent.setGeometry(0, 0, 200, 100);
    parent.setContentsMargins(10, 5, 10, 5);
    QWidget left(&parent), middle(&parent), right(&parent);
    left.setGeometry(10, 0, 30, 10);
    right.setGeometry(150, 0, 30, 10);
    middle.setGeometry(0, 20, 5, 10);

    stretchWidgetBetween(&middle, 50, 60);
    QCOMPARE(middle.geometry(), QRect(50, 20, 11, 10));
    stretchWidgetBetween(&middle, &left, &right);
    QCOMPARE(middle.geometry().left(), 40);
    QCOMPARE(middle.geometry().right(), 150);
    stretchWidgetBetween(&middle, nullptr, nullptr);
    QCOMPARE(middle.geometry().left(), 10);
    QCOMPARE(middle.geometry().right(), 190);
    QCOMPARE(middle.geometry().top(), 20);

    alignWidgetTo(&middle, Qt::AlignBottom | Qt::AlignTop | Qt::AlignRight, 80);
    QCOMPARE(middle.geometry().bottom(), 80);
    QCOMPARE(middle.height(), 10);
    alignWidgetTo(&middle, Qt::AlignTop, 3);
    QCOMPARE(middle.geometry().top(), 3);
    const QRect before = middle.geometry();
    alignWidgetTo(&middle, Qt::AlignLeft, 50);
    QCOMPARE(middle.geometry(), before);
}

void tst_HelpersWidgets::parentless()
{
    QWidget lonely;
    lonely.setGeometry(1, 2, 3, 4);
    alignWidget(&lonely, Qt::AlignRight);
    alignWidget(&lonely, Qt::AlignRight, QMargins());
    alignWidget(&lonely, Qt::AlignRight, Orv::AlignInParentRect);
    stretchWidgetBetween(&lonely, nullptr, nullptr);
    resizeToParentContentsRect(&lonely);
    QVERIFY(!resizeToParent(&lonely));
    QCOMPARE(lonely.geometry(), QRect(1, 2, 3, 4));
    // Null widgets are ignored everywhere.
    alignWidget(nullptr, Qt::AlignRight);
    alignWidgetTo(nullptr, Qt::AlignTop, 0);
    QVERIFY(!resizeToParent(nullptr));
    resizeToSizeHint(nullptr);
    setCustomAlignment(nullptr, Qt::AlignTop);
    setColor(nullptr, QPalette::Window, Qt::red);
}

void tst_HelpersWidgets::palettesAndFonts()
{
    QWidget w;
    setColor(&w, QPalette::WindowText, Qt::red);
    QCOMPARE(w.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(w.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::red));
    setBrush(&w, QPalette::Base, QBrush(Qt::blue, Qt::Dense4Pattern));
    QCOMPARE(w.palette().brush(QPalette::Inactive, QPalette::Base).style(), Qt::Dense4Pattern);

    QFont widgetFont("Widget Family");
    w.setFont(widgetFont);
    QFont templ("Template Family", 31, QFont::Bold);
    templ.setItalic(true);
    const QFont f = fontFromTemplate(templ, &w);
    QCOMPARE(f.family(), w.font().family());
    QCOMPARE(f.pointSize(), 31);
    QCOMPARE(f.weight(), QFont::Bold);
    QVERIFY(f.italic());
    QCOMPARE(fontFromTemplate(templ, nullptr).family(), templ.family());
}

void tst_HelpersWidgets::renderRects()
{
    const QRect item(100, 50, 40, 20);
    QCOMPARE(paintRenderRect(item, QRect(2, 3, 10, 5)), QRect(102, 53, 10, 5));
    QCOMPARE(paintRenderRect(item, QRect()), item);
    QRect widthOnly(5, 0, 10, 0);
    QCOMPARE(paintRenderRect(item, widthOnly), QRect(QPoint(105, 50), QPoint(114, 69)));

    QCOMPARE(expandedRenderSize(QSize(0, 5), QSize(7, 8)), QSize(7, 5));
    QCOMPARE(expandedRenderSize(QSize(3, -1), QSize(7, 8)), QSize(3, 8));
    QCOMPARE(easeInQuad(0.5f), 0.25f);
}

void tst_HelpersWidgets::imageBytes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<qint64>("bytes");

    QTest::newRow("mono 3x1") << QSize(3, 1) << int(QImage::Format_Mono) << qint64(0);
    QTest::newRow("mono 16x2") << QSize(16, 2) << int(QImage::Format_MonoLSB) << qint64(4);
    QTest::newRow("negative width") << QSize(-1, 5) << int(QImage::Format_ARGB32) << qint64(0);
    QTest::newRow("argb") << QSize(10, 10) << int(QImage::Format_ARGB32) << qint64(400);
    QTest::newRow("rgb16") << QSize(10, 10) << int(QImage::Format_RGB16) << qint64(200);
    QTest::newRow("rgb666") << QSize(10, 10) << int(QImage::Format_RGB666) << qint64(300);
    QTest::newRow("argb4444") << QSize(10, 10) << int(QImage::Format_ARGB4444_Premultiplied) << qint64(200);
    QTest::newRow("invalid counts 32") << QSize(10, 10) << int(QImage::Format_Invalid) << qint64(400);
    QTest::newRow("newer format counts 32") << QSize(10, 10) << int(QImage::Format_Grayscale8) << qint64(400);
    QTest::newRow("huge does not overflow") << QSize(100000, 100000) << int(QImage::Format_ARGB32) << qint64(40000000000);
}

void tst_HelpersWidgets::imageBytes()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(qint64, bytes);
    QCOMPARE(byteCount(size, QImage::Format(format)), bytes);

    QImage image(7, 3, QImage::Format_RGB888);
    QCOMPARE(byteCount(&image), qint64(image.bytesPerLine()) * 3);
    QCOMPARE(byteCount(static_cast<const QImage *>(nullptr)), qint64(0));
}

void tst_HelpersWidgets::cyclicIndexes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row"); // -1: an invalid index
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("previousRow");
    QTest::newRow("invalid") << 3 << -1 << -1 << -1;
    QTest::newRow("one row") << 1 << 0 << 0 << 0;
    QTest::newRow("first") << 3 << 0 << 1 << 2;
    QTest::newRow("middle") << 3 << 1 << 2 << 0;
    QTest::newRow("last wraps") << 3 << 2 << 0 << 1;
    QTest::newRow("two rows") << 2 << 1 << 0 << 0;
}

void tst_HelpersWidgets::cyclicIndexes()
{
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, nextRow);
    QFETCH(int, previousRow);
    // Two columns under a parent: the step keeps both.
    QStandardItemModel model;
    auto *parent = new QStandardItem(QStringLiteral("p"));
    model.appendRow(parent);
    for (int i = 0; i < rows; ++i)
        parent->appendRow({new QStandardItem(QString::number(i)), new QStandardItem(QStringLiteral("x"))});
    const QModelIndex from = row < 0 ? QModelIndex() : model.index(row, 1, parent->index());
    for (const bool next : {true, false}) {
        const QModelIndex to = cyclicNextPrevIndex(from, next);
        const int expected = next ? nextRow : previousRow;
        QCOMPARE(to.isValid(), expected >= 0);
        if (expected < 0)
            continue;
        QCOMPARE(to.row(), expected);
        QCOMPARE(to.column(), 1);
        QCOMPARE(to.parent(), parent->index());
    }
}

void tst_HelpersWidgets::modelSearches()
{
    QStandardItemModel *model = makeModel(this);
    QAbstractItemModelTester tester(model);

    QCOMPARE(lastLeafIndex(model, model->index(0, 0)), model->index(0, 0));
    const QModelIndex leaf = lastLeafIndex(model, QModelIndex());
    QCOMPARE(leaf.data().toString(), QString("b"));
    QCOMPARE(lastLeafIndex(model, model->index(2, 0)).data().toString(), QString("c1x"));
    QCOMPARE(enabledRowCount(model), 3);

    QCOMPARE(firstMatch(model, Qt::UserRole, "B", Qt::MatchExactly).row(), 1);
    QVERIFY(!firstMatch(model, Qt::UserRole, "Z", Qt::MatchExactly).isValid());
    QCOMPARE(findFirst(model, QModelIndex(), Qt::DisplayRole, "b").row(), 1);
    QCOMPARE(findFirst(model, model->index(2, 0), Qt::DisplayRole, "c1").row(), 1);
    QVERIFY(!findFirst(model, QModelIndex(), Qt::DisplayRole, "c1").isValid());
    // The first "b" is disabled: the enabled one is the last row.
    QCOMPARE(firstEnabledIndex(model, Qt::DisplayRole, "b").row(), 3);
    QVERIFY(!firstEnabledIndex(model, Qt::DisplayRole, "nothing").isValid());

    QStandardItemModel empty;
    QVERIFY(!firstMatch(&empty, Qt::DisplayRole, "a", Qt::MatchExactly).isValid());
    QCOMPARE(enabledRowCount(nullptr), 0);
    QVERIFY(!findFirst(nullptr, QModelIndex(), 0, 1).isValid());
}

void tst_HelpersWidgets::swapIndexes()
{
    QStandardItemModel *model = makeModel(this);
    const QModelIndex parent = model->index(2, 0);
    QList<QModelIndex> list{model->index(0, 0), model->index(3, 0), model->index(1, 0, parent), QModelIndex()};
    const QList<QModelIndex> original = list;
    swapIndexesInList(&list, 1, 1, model);
    QCOMPARE(list, original);
    swapIndexesInList(&list, 0, 1, model);
    QCOMPARE(list.at(0), model->index(1, 0));
    QCOMPARE(list.at(1), model->index(3, 0));
    QCOMPARE(list.at(2), model->index(0, 0, parent));
    QVERIFY(!list.at(3).isValid());
    swapIndexesInList(nullptr, 0, 1, model);
}

void tst_HelpersWidgets::propertiesOnTree()
{
    QWidget root;
    auto *frame = new QFrame(&root);
    auto *labelInFrame = new QLabel(frame);
    auto *labelInRoot = new QLabel(&root);
    auto *sub = new SubLabel(&root);
    auto *lookalike = new MyQLabel;
    lookalike->setParent(&root);
    labelInRoot->setObjectName("title");

    setPropertyByClassName(&root, "QLabel", "tag", 1);
    QCOMPARE(labelInFrame->property("tag").toInt(), 1);
    QCOMPARE(labelInRoot->property("tag").toInt(), 1);
    QVERIFY(!sub->property("tag").isValid()); // base classes do not match

    setPropertyByClassPath(&root, "QWidget>QLabel", "path", 2);
    QCOMPARE(labelInRoot->property("path").toInt(), 2);
    QVERIFY(!labelInFrame->property("path").isValid());
    setPropertyByClassPath(&root, "QLabel", "suffix", 3);
    QCOMPARE(labelInFrame->property("suffix").toInt(), 3);
    QCOMPARE(sub->property("suffix").toInt(), 0);       // "SubLabel" does not end in "QLabel"
    QCOMPARE(lookalike->property("suffix").toInt(), 3); // plain byte suffix
    setPropertyByClassPath(&root, "QWidget", "rootonly", 4);
    QCOMPARE(root.property("rootonly").toInt(), 4);
    QVERIFY(!frame->property("rootonly").isValid());

    setPropertyByObjectName(&root, "title", "named", 5);
    QCOMPARE(labelInRoot->property("named").toInt(), 5);
    QVERIFY(!labelInFrame->property("named").isValid());
    setPropertyByObjectName(&root, "TITLE", "named2", 5);
    QVERIFY(!labelInRoot->property("named2").isValid());

    setPropertyByClassName(nullptr, "QLabel", "x", 1);
    setPropertyByClassPath(&root, nullptr, "x", 1);
}

void tst_HelpersWidgets::eventsOnTree()
{
    Probe root;
    auto *a = new Probe(&root);
    auto *b = new Probe(a);
    auto *c = new Probe(&root);
    const int type = QEvent::User + 7;
    sendEventRecursively(&root, type);
    QCOMPARE(root.seen, QList<int>({type}));
    QCOMPARE(a->seen, QList<int>({type}));
    QCOMPARE(b->seen, QList<int>({type}));
    QCOMPARE(c->seen, QList<int>({type}));
    sendEventRecursively(nullptr, type);
    sendEventRecursively(&root, static_cast<QEvent *>(nullptr));
}

void tst_HelpersWidgets::hideChildren()
{
    QWidget root;
    auto *child = new QWidget(&root);
    auto *grandchild = new QWidget(child);
    auto *plain = new QObject(&root);
    plain->setObjectName("plain");
    root.show();
    QVERIFY(grandchild->isVisibleTo(&root));
    hideAllChildren(&root);
    QVERIFY(child->isHidden());
    QVERIFY(!grandchild->isHidden());
    QCOMPARE(root.findChild<QObject *>("plain"), plain);
    hideAllChildren(nullptr);
}

void tst_HelpersWidgets::softwareInputPanel()
{
    QVERIFY(!QApplication::focusWidget());
    openSoftwareInputPanel(); // no focus widget: nothing
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    openSoftwareInputPanel();
}

void tst_HelpersWidgets::elidingOnlyWhereRoomRunsOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extra"); // added to the text's advance
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("whole");
    // Fractional advances round: a width of exactly the rounded advance
    // holds the text.
    QTest::newRow("header, exact width") << QStringLiteral("СИСТЕМНЫЕ НАСТРОЙКИ") << 0 << int(Qt::ElideRight) << true;
    QTest::newRow("button, exact width") << QStringLiteral("Завершить") << 0 << int(Qt::ElideRight) << true;
    QTest::newRow("path, exact width") << QStringLiteral("Настройки / Сеть / Wi-Fi") << 0 << int(Qt::ElideLeft) << true;
    QTest::newRow("one pixel short") << QStringLiteral("Завершить") << -1 << int(Qt::ElideRight) << false;
    QTest::newRow("much room") << QStringLiteral("OK") << 100 << int(Qt::ElideRight) << true;
}

void tst_HelpersWidgets::elidingOnlyWhereRoomRunsOut()
{
    QFETCH(QString, text);
    QFETCH(int, extra);
    QFETCH(int, mode);
    QFETCH(bool, whole);
    for (int pixels = 11; pixels <= 33; ++pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        font.setBold(pixels % 2);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(text) + extra;
        const QString shown = elidedToWidth(metrics, text, Qt::TextElideMode(mode), width);
        QVERIFY2(whole ? shown == text : shown.contains(QChar(0x2026)), qPrintable(QString::number(pixels) + shown));
        QVERIFY(metrics.horizontalAdvance(shown) <= qMax(width, metrics.horizontalAdvance(QChar(0x2026))));
    }
}

void tst_HelpersWidgets::ellipsisAgainstTheText_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("right") << int(Qt::ElideRight);
    QTest::newRow("left") << int(Qt::ElideLeft);
}

// Cut at any width, the text never shows a gap before (or after) its
// ellipsis: "The…", not "The …".
void tst_HelpersWidgets::ellipsisAgainstTheText()
{
    QFETCH(int, mode);
    const QString text = QStringLiteral("Премьера недели: The Lord of the Rings");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    const QRegularExpression gap(QStringLiteral("\\s\u2026|\u2026\\s"));
    int elided = 0;
    for (int width = metrics.horizontalAdvance(QChar(0x2026)); width < metrics.horizontalAdvance(text); ++width) {
        const QString shown = elidedToWidth(metrics, text, Qt::TextElideMode(mode), width);
        QVERIFY2(!shown.contains(gap), qPrintable(QStringLiteral("%1 px: \"%2\"").arg(width).arg(shown)));
        QVERIFY(metrics.horizontalAdvance(shown) <= width);
        elided += shown.contains(QChar(0x2026)) ? 1 : 0;
    }
    QVERIFY(elided > 0);
}

QTEST_MAIN(tst_HelpersWidgets)
#include "tst_helpers_widgets.moc"
