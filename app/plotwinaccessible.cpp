#include "app/plotwinaccessible.h"

#include <QAccessibleWidget>

#include "app/plotdescription.h"
#include "app/plotwin.h"

namespace {

class PlotwinAccessible : public QAccessibleWidget {
public:
    explicit PlotwinAccessible(Plotwin* window)
        : QAccessibleWidget(window, QAccessible::Window), window(window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        return PlotDescription(window->size(), window->FieldContentHeight(),
                               window->expression.text().toUtf8().constData());
    }

private:
    Plotwin* window;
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
