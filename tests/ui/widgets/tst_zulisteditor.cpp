#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstylemanager.h"
#include "widgets/zulisteditor.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

using SB = OrvZuStandardButtons;

class tst_ZuListEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statesShowAndFocus_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("withFocus");
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QString>("focus");
        QTest::newRow("editing") << 0 << true << true << true << false << "buttons";
        QTest::newRow("compact") << 1 << true << false << true << false << "outside";
        QTest::newRow("moving") << 2 << true << true << false << true << "editor";
        QTest::newRow("editing without focus") << 0 << false << true << true << false << "outside";
        QTest::newRow("moving without focus") << 2 << false << true << false << true << "outside";
    }
    void statesShowAndFocus()
    {
        QFETCH(int, state);
        QFETCH(bool, withFocus);
        QFETCH(bool, row);
        QFETCH(bool, buttons);
        QFETCH(bool, icon);
        QFETCH(QString, focus);
        QWidget window;
        window.resize(800, 400);
        auto *outside = new QWidget(&window);
        outside->setFocusPolicy(Qt::StrongFocus);
        auto *editor = new ZuListEditor(&window);
        editor->setGeometry(0, 100, 800, 140);
        QCOMPARE(editor->state(), ZuListEditor::Compact);
        QCOMPARE(editor->renderWidget()->objectName(), QStringLiteral("ZuListEditor_OrvRenderWidget"));
        editor->setButtons({SB::MOVE, SB::REMOVE, SB::CANCEL});
        editor->setMoveIcon(QPixmap(16, 16));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        outside->setFocus();
        QSignalSpy changed(editor, &ZuListEditor::stateChanged);
        if (withFocus)
            editor->setState(ZuListEditor::State(state));
        else
            editor->setStateWithoutFocus(ZuListEditor::State(state));
        QCOMPARE(int(editor->state()), state);
        QCOMPARE(changed.size(), state == ZuListEditor::Compact ? 0 : 1);
        QCOMPARE(editor->renderWidget()->isVisible(), row);
        QCOMPARE(editor->buttonBox()->isVisible(), buttons);
        QCOMPARE(editor->moveIconLabel()->isVisible(), icon);
        // The row on the move is marked: the focus bar behind it, its text
        // in the bar's text colour. Open, the editor hides the rows under it.
        const bool moving = state == ZuListEditor::Moving;
        QCOMPARE(editor->autoFillBackground(), state != ZuListEditor::Compact);
        // A style filling the editor's background, as the program's does:
        // compact, the buttons still stand on the row without a block.
        editor->setAutoFillBackground(true);
        QEvent styled{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(editor, &styled);
        QCOMPARE(editor->autoFillBackground(), state != ZuListEditor::Compact);
        QCOMPARE(editor->backgroundRole(), moving ? QPalette::Highlight : QPalette::Window);
        const QPalette rowPalette = editor->renderWidget()->palette();
        QCOMPARE(rowPalette.color(QPalette::Active, QPalette::WindowText),
                 editor->palette().color(QPalette::Active, moving ? QPalette::HighlightedText : QPalette::WindowText));
        QWidget *expected = focus == "buttons" ? static_cast<QWidget *>(editor->buttonBox())
                          : focus == "editor"  ? static_cast<QWidget *>(editor)
                                               : outside;
        QTRY_COMPARE(QApplication::focusWidget(), expected);
    }

    void buttonsAndRow()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Любимая песня")));
        ZuListEditor editor;
        QSignalSpy pressed(&editor, &ZuListEditor::buttonPressed);
        editor.setButtons({SB::MOVE, SB::REMOVE});
        editor.buttonBox()->setCurrentButton(SB::REMOVE);
        editor.setButtons({SB::MOVE, SB::REMOVE}); // the same list: nothing changes
        QCOMPARE(editor.buttonBox()->currentButton(), int(SB::REMOVE));
        editor.setButtons({SB::CANCEL});
        QCOMPARE(editor.buttonBox()->buttonCaptions(), QStringList{"CANCEL"});
        editor.buttonBox()->pressButton(SB::CANCEL);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(SB::CANCEL));
        editor.setCurrentIndex(model.index(0, 0));
        QCOMPARE(editor.currentIndex(), model.index(0, 0));
    }
};

QTEST_MAIN(tst_ZuListEditor)
#include "tst_zulisteditor.moc"
