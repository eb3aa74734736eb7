// Letters of scripts that the field's font cannot shape reach the field and
// the plot without a word on stderr; Qt's warnings about its own plumbing are
// dropped; the messages of the start are held back and then passed on as they
// came; other messages get through at once.
#include <QApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

#include "app/messagefilter.h"
#include "app/plotwin.h"

namespace {

// Each message as "category: text", the way Qt's own handler writes it,
// after "critical " for a critical one.
QStringList messages;

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    messages << QStringLiteral("%1%2: %3")
                    .arg(QLatin1String(type == QtCriticalMsg ? "critical " : ""),
                         QLatin1String(context.category), message);
}

Q_LOGGING_CATEGORY(start, "funcgraph.start")

}  // namespace

class MessageFilterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptsWithoutOpenTypeTablesSayNothing();
    void plumbingWarningsAreDropped_data();
    void plumbingWarningsAreDropped();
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

// Qt's words as it writes them; only a warning that is all plumbing goes.
void MessageFilterTest::plumbingWarningsAreDropped_data()
{
    QTest::addColumn<bool>("critical");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dropped");
    const QString disconnected = QStringLiteral(
        R"(QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.Disconnected" "Not connected to D-Bus server")");
    const QString noReply = QStringLiteral(
        R"(QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" "Did not receive a reply.")");
    QTest::newRow("no runtime directory")
        << false << "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"
        << true;
    QTest::newRow("a text too long to lay out")
        << false << "Unable to allocate space for place-holder glyph" << true;
    QTest::newRow("a selection past a commit of the input method")
        << false << "QWidgetLineControl::setSelection: Invalid start position" << true;
    QTest::newRow("a selection of the program's past the text")
        << false << "QLineEdit::setSelection: Invalid start position (7)" << false;
    QTest::newRow("bus gone, at a key") << false << disconnected << true;
    QTest::newRow("registry hangs, at a key") << false << noReply << true;
    QTest::newRow("the bus refuses, at a key")
        << false
        << R"(QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.AccessDenied" "Rejected")"
        << false;
    QTest::newRow("runtime directory of the wrong mode")
        << false
        << "QStandardPaths: wrong permissions on runtime directory /run/user/0, 0755 instead of 0700"
        << false;
    QTest::newRow("bus gone, but critical") << true << disconnected << false;
    QTest::newRow("fonts fine") << false << "OpenType tables are fine" << false;
    QTest::newRow("plugin missing") << false << "the platform plugin is missing" << false;
}

void MessageFilterTest::plumbingWarningsAreDropped()
{
    QFETCH(bool, critical);
    QFETCH(QString, text);
    QFETCH(bool, dropped);
    messages.clear();
    if (critical)
        qCritical("%s", qPrintable(text));
    else
        qWarning("%s", qPrintable(text));
    const QString passed = QLatin1String(critical ? "critical " : "") + "default: " + text;
    QCOMPARE(messages, dropped ? QStringList() : QStringList{passed});
}

// Held messages keep their kind and category, and a critical one waits its
// turn as the others do; a font warning among them is dropped all the same.
void MessageFilterTest::startMessagesComeAfterTheStartInTheirOrder()
{
    char name[] = "funcgraph";
    char* argv[] = {name, nullptr};
    messages.clear();
    HoldStartMessages(1, argv);
    qCWarning(start, "first");
    qWarning("OpenType support missing for \"Sans\", script 12");
    qCDebug(start, "second");
    qCCritical(start, "third");
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QCOMPARE(messages, QStringList());
#endif
    ReleaseStartMessages();
    qWarning("after");
    QCOMPARE(messages, (QStringList{"funcgraph.start: first", "funcgraph.start: second",
                                    "critical funcgraph.start: third", "default: after"}));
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
