#include "app/plotwinaccessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>

#include "app/plotdescription.h"
#include "app/plotwin.h"

namespace {

// Tells assistive technologies that the description changed with the text:
// an edit marks it, and the window's next paint sends the event, so that the
// edits of one paint send one event, as they cause one paint. The event does
// not carry the description; whoever wants it asks.
class DescriptionEvents : public QObject {
public:
    explicit DescriptionEvents(Plotwin* plotwin) : QObject(plotwin), window(plotwin)
    {
        connect(&plotwin->expression, &QLineEdit::textChanged, this, [this] { changed = true; });
        plotwin->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && changed) {
            changed = false;
            QAccessibleEvent description(window, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
        return false;
    }

private:
    Plotwin* window;
    bool changed = false;
};

class PlotwinAccessible : public QAccessibleWidget {
public:
    // Qt makes the interface only once something asks for it, so a window that
    // nobody reads sends no events.
    explicit PlotwinAccessible(Plotwin* plotwin)
        : QAccessibleWidget(plotwin, QAccessible::Window),
          window(plotwin),
          events(new DescriptionEvents(plotwin))
    {
    }

    // Should Qt make the interface again, the events come from the new one only.
    ~PlotwinAccessible() override { delete events; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        return PlotDescription(window->size(), window->FieldContentHeight(),
                               window->expression.text().toUtf8().constData());
    }

private:
    Plotwin* window;
    QPointer<DescriptionEvents> events;  // the window's child: gone with the window
};

// Plotwin has no meta-object of its own, so Qt asks for it by its base's name.
QAccessibleInterface* Make(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<Plotwin*>(object))
        return new PlotwinAccessible(window);
    return nullptr;
}

}  // namespace

void InstallPlotwinAccessible()
{
    static const bool installed = (QAccessible::installFactory(Make), true);
    Q_UNUSED(installed);
}
