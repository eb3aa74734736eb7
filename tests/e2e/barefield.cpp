// Qt's own field in a window of its own, titled and placed as the program's, with
// the same maximum length and drag: what the paste and drop tests and the
// paste benchmark compare the program with.
#include <limits>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Graph of a function"));
    window.resize(window.screen()->availableSize() * 2 / 3);
    QLineEdit field(&window);
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setDragEnabled(true);
    field.setGeometry(0, 0, window.width(), field.sizeHint().height());
    field.setFocus();
    window.show();
    return QApplication::exec();
}
