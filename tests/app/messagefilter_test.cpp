// Letters of scripts that the field's font cannot shape reach the field and
// the plot without a word on stderr; the messages of the start are held back
// and then passed on as they came; other messages get through at once.
#include <QApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

#include "app/messagefilter.h"
#include "app/plotwin.h"

namespace {

// Each message as "category: text", the way Qt's own handler writes it.
QStringList messages;

void Keep(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    messages << QStringLiteral("%1: %2").arg(QLatin1String(context.category), message);
}

Q_LOGGING_CATEGORY(start, "funcgraph.start")

}  // namespace

class MessageFilterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptsWithoutOpenTypeTablesSayNothing();
    void otherWarningsGetThrough();
    void startMessagesComeAfterTheStartInTheirOrder();
    void secondInstallChangesNothing();
};

void MessageFilterTest::initTestCase()
{
    qInstallMessageHandler(Keep);
    FilterMessages();
}

// Syriac, Thaana, Devanagari, Tibetan, Khmer and Ethiopic: each made Qt warn
// once for every face it tried.
void MessageFilterTest::scriptsWithoutOpenTypeTablesSayNothing()
{
    Plotwin window;
    window.expression.setText(QString::fromUtf8("x \u0710\u0780\u0915\u0F40\u1780\u1200"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    window.expression.repaint();
    QCOMPARE(messages.join("|"), QString());
}

void MessageFilterTest::otherWarningsGetThrough()
{
    messages.clear();
    qWarning("OpenType tables are fine");
    qWarning("the platform plugin is missing");
    QCOMPARE(messages, (QStringList{"default: OpenType tables are fine",
                                    "default: the platform plugin is missing"}));
}

// Held messages keep their kind and category; a font warning among them is
// dropped all the same.
void MessageFilterTest::startMessagesComeAfterTheStartInTheirOrder()
{
    char name[] = "funcgraph";
    char* argv[] = {name, nullptr};
    messages.clear();
    HoldStartMessages(1, argv);
    qCWarning(start, "first");
    qWarning("OpenType support missing for \"Sans\", script 12");
    qCDebug(start, "second");
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QCOMPARE(messages, QStringList());
#endif
    ReleaseStartMessages();
    qWarning("after");
    QCOMPARE(messages, (QStringList{"funcgraph.start: first", "funcgraph.start: second",
                                    "default: after"}));
}

// A second install must neither loop back into itself nor drop or double
// what the first lets through.
void MessageFilterTest::secondInstallChangesNothing()
{
    FilterMessages();
    messages.clear();
    qWarning("OpenType support missing for \"Sans\", script 12");
    qWarning("a warning of its own");
    QCOMPARE(messages, QStringList{"default: a warning of its own"});
}

QTEST_MAIN(MessageFilterTest)
#include "messagefilter_test.moc"
