#include "app/windowdescription.h"

#include <utility>  // std::move

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class DescribedWindow : public QAccessibleWidget {
public:
    DescribedWindow(QWidget* window, WindowDescription* told)
        : QAccessibleWidget(window, QAccessible::Window), description(told)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description || !description)
            return QAccessibleWidget::text(t);
        return description->Describe();
    }

private:
    QPointer<WindowDescription> description;  // the window's child: gone with the window
};

// Qt asks for a widget of a class without a meta-object of its own by its
// base's name, so the window is known by the description among its children.
QAccessibleInterface* Make(const QString&, QObject* object)
{
    auto* window = qobject_cast<QWidget*>(object);
    if (!window)
        return nullptr;
    for (QObject* child : window->children())
        if (auto* description = dynamic_cast<WindowDescription*>(child))
            return new DescribedWindow(window, description);
    return nullptr;
}

}  // namespace

WindowDescription::WindowDescription(QWidget* described, std::function<QString()> describeIt)
    : QObject(described), window(described), describe(std::move(describeIt))
{
    static const bool installed = (QAccessible::installFactory(Make), true);
    Q_UNUSED(installed);
    window->installEventFilter(this);
}

bool WindowDescription::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && changed) {
        changed = false;
        if (reader.listens()) {
            QAccessibleEvent description(window, QAccessible::DescriptionChanged);
            reader.take(&description);
        }
    }
    return false;
}
