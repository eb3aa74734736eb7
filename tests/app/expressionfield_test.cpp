// The field beside Qt's own, on Qt's offscreen platform: a paste by each of
// its roads and a drop read their text as often as Qt's field reads it, and
// make the same edits and the same undo steps.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "app/expressionfield.h"
#include "tests/app/pastefrommenu.h"

namespace {

// A text whose readings are counted, as a clipboard's owner or a drag
// source counts the requests it answers.
class CountedText : public QMimeData {
public:
    CountedText(const QString& text, int& readings) : reads(readings) { setText(text); }

protected:
    QVariant retrieveData(const QString& type, QMetaType meta) const override
    {
        reads += type == QLatin1String("text/plain");
        return QMimeData::retrieveData(type, meta);
    }

private:
    int& reads;
};

// Puts text on the clipboard, whose readings add to readings.
void Offer(const QString& text, int& readings)
{
    QGuiApplication::clipboard()->setMimeData(new CountedText(text, readings));
}

void Drop(QLineEdit& field, const QMimeData& data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &drop);
}

using Road = std::function<void(QLineEdit&)>;

const Road keys = [](QLineEdit& field) {
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
};

}  // namespace

Q_DECLARE_METATYPE(Road)

class ExpressionFieldTest : public QObject {
    Q_OBJECT

    QLineEdit* bare = nullptr;
    ExpressionField* ours = nullptr;
    QWidget window;

private slots:
    void init();
    void cleanup();
    void pastesReadAsQtsField_data();
    void pastesReadAsQtsField();
    void dropReadsOnce();
    void undoStepsAsQtsField();
};

void ExpressionFieldTest::init()
{
    bare = new QLineEdit(&window);
    ours = new ExpressionField(&window);
    bare->setGeometry(0, 0, 400, 30);
    ours->setGeometry(0, 40, 400, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void ExpressionFieldTest::cleanup()
{
    delete bare;
    delete ours;
}

void ExpressionFieldTest::pastesReadAsQtsField_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("overSelection");
    QTest::newRow("Ctrl+V") << keys << false;
    QTest::newRow("Ctrl+V over a selection") << keys << true;
    QTest::newRow("Shift+Insert") << Road([](QLineEdit& field) {
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
    }) << false;
    QTest::newRow("the context menu") << Road(PasteFromMenu) << false;
    QTest::newRow("Qt's own slot") << Road([](QLineEdit& field) { field.paste(); }) << true;
}

// Each reading of a clipboard whose owner is another program is a request
// it answers; one that serves a text once has nothing for a second.
void ExpressionFieldTest::pastesReadAsQtsField()
{
    QFETCH(Road, road);
    QFETCH(bool, overSelection);
    int readings[2] = {0, 0};
    QLineEdit* fields[] = {bare, ours};
    for (int i = 0; i < 2; ++i) {
        fields[i]->setText(QStringLiteral("sin x"));
        if (overSelection)
            fields[i]->setSelection(1, 2);
        Offer(QStringLiteral("+1"), readings[i]);
        road(*fields[i]);
    }
    QCOMPARE(bare->text(), overSelection ? QStringLiteral("s+1 x") : QStringLiteral("sin x+1"));
    QCOMPARE(ours->text(), bare->text());
    QCOMPARE(readings[1], readings[0]);
}

// A drag source answers late as often as it is asked.
void ExpressionFieldTest::dropReadsOnce()
{
    int readings[2] = {0, 0};
    QLineEdit* fields[] = {bare, ours};
    for (int i = 0; i < 2; ++i) {
        fields[i]->setText(QStringLiteral("x"));
        const CountedText dropped(QStringLiteral("2*"), readings[i]);
        Drop(*fields[i], dropped, QPoint(3, 15));
    }
    QCOMPARE(bare->text(), QStringLiteral("2*x"));
    QCOMPARE(ours->text(), bare->text());
    QCOMPARE(readings[0], 1);
    QCOMPARE(readings[1], 1);
}

// Typing, pastes by every road, at the caret and over selections, of
// nothing too, and a paste into a field emptied: after each step, and after
// each undo and redo back and forth through all of them, the two fields
// agree.
void ExpressionFieldTest::undoStepsAsQtsField()
{
    int readings = 0;
    const auto paste = [&](const char* text, Road road = keys) {
        return [=, &readings](QLineEdit& field) {
            Offer(QString::fromLatin1(text), readings);
            road(field);
        };
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        return [=](QLineEdit& field) { QTest::keyClick(&field, k, modifiers); };
    };
    const auto typed = [](const char* text) {
        return [=](QLineEdit& field) { QTest::keyClicks(&field, QString::fromLatin1(text)); };
    };
    const auto selected = [](int start, int length) {
        return [=](QLineEdit& field) { field.setSelection(start, length); };
    };
    const std::function<void(QLineEdit&)> steps[] = {
        typed("x"), paste("+1"), typed("2"), key(Qt::Key_Home), paste("a"),
        key(Qt::Key_A, Qt::ControlModifier), paste("sin x"), paste(""), selected(1, 2),
        paste(""), typed("q"), key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Delete),
        paste("y"), typed("z"), key(Qt::Key_A, Qt::ControlModifier), paste(""), typed("w"),
        paste("cos", PasteFromMenu), typed("1"), paste("-", PasteFromMenu), paste("e"),
    };
    const auto agree = [&](const char* after, int step) {
        const QString where = QStringLiteral("%1 %2").arg(QLatin1String(after)).arg(step);
        QVERIFY2(ours->text() == bare->text(),
                 qPrintable(where + ": «" + ours->text() + "» against «" + bare->text() + "»"));
        QVERIFY2(ours->cursorPosition() == bare->cursorPosition(), qPrintable(where));
        QVERIFY2(ours->selectedText() == bare->selectedText(), qPrintable(where));
    };
    int step = 0;
    for (const auto& act : steps) {
        act(*bare);
        act(*ours);
        agree("step", ++step);
    }
    for (int undos = 0; bare->isUndoAvailable(); ++undos) {
        QVERIFY(ours->isUndoAvailable());
        bare->undo();
        ours->undo();
        agree("undo", undos);
    }
    QVERIFY(!ours->isUndoAvailable());
    for (int redos = 0; bare->isRedoAvailable(); ++redos) {
        QVERIFY(ours->isRedoAvailable());
        bare->redo();
        ours->redo();
        agree("redo", redos);
    }
    QVERIFY(!ours->isRedoAvailable());
}

QTEST_MAIN(ExpressionFieldTest)
#include "expressionfield_test.moc"
