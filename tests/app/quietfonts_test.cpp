// Letters of scripts that the field's font cannot shape reach the field and
// the plot without a word on stderr; other messages still get through.
#include <QApplication>
#include <QStringList>
#include <QTest>

#include "app/plotwin.h"
#include "app/quietfonts.h"

namespace {

QStringList messages;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages << message;
}

}  // namespace

class QuietFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptsWithoutOpenTypeTablesSayNothing();
    void otherWarningsGetThrough();
    void secondInstallChangesNothing();
};

void QuietFontsTest::initTestCase()
{
    qInstallMessageHandler(Keep);
    DropFontShapingWarnings();
}

// Syriac, Thaana, Devanagari, Tibetan, Khmer and Ethiopic: each made Qt warn
// once for every face it tried.
void QuietFontsTest::scriptsWithoutOpenTypeTablesSayNothing()
{
    Plotwin window;
    window.expression.setText(QString::fromUtf8("x \u0710\u0780\u0915\u0F40\u1780\u1200"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    window.expression.repaint();
    QCOMPARE(messages.join("|"), QString());
}

void QuietFontsTest::otherWarningsGetThrough()
{
    messages.clear();
    qWarning("OpenType tables are fine");
    qWarning("the platform plugin is missing");
    QCOMPARE(messages, (QStringList{"OpenType tables are fine", "the platform plugin is missing"}));
}

// A second install must neither loop back into itself nor drop or double
// what the first lets through.
void QuietFontsTest::secondInstallChangesNothing()
{
    DropFontShapingWarnings();
    messages.clear();
    qWarning("OpenType support missing for \"Sans\", script 12");
    qWarning("a warning of its own");
    QCOMPARE(messages, QStringList{"a warning of its own"});
}

QTEST_MAIN(QuietFontsTest)
#include "quietfonts_test.moc"
