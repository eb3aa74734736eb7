// A drag source that answers late: a window whose press of the left button
// starts a drag of the text given, whose data it hands over only after the
// delay given, in milliseconds, each time it is asked, as a program busy
// elsewhere would.
// usage: slowdrag DELAY_MS TEXT
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <utility>  // std::move

namespace {

class LateText : public QMimeData {
public:
    explicit LateText(unsigned long delay) : milliseconds(delay) {}

protected:
    QVariant retrieveData(const QString& type, QMetaType meta) const override
    {
        QThread::msleep(milliseconds);
        return QMimeData::retrieveData(type, meta);
    }

private:
    unsigned long milliseconds;
};

class Source : public QWidget {
public:
    Source(unsigned long delay, QString dropped) : milliseconds(delay), text(std::move(dropped))
    {
        setWindowTitle(QStringLiteral("Slow drag source"));
        resize(200, 100);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new LateText(milliseconds);
        data->setText(text);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    unsigned long milliseconds;
    QString text;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    Source source(QString::fromLocal8Bit(argv[1]).toULong(), QString::fromLocal8Bit(argv[2]));
    source.show();
    return QApplication::exec();
}
