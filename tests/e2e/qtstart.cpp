// Qt's own start, without the program's filter of messages: what Qt writes
// when the platform it is given fails, for platform-failed to compare with.
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return 0;
}
