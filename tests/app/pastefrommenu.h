// The context menu's Paste, as a user picks it.
#pragma once

#include <algorithm>  // std::find_if

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// Opens the field's context menu and triggers its Paste, found by Qt's own
// words in the tests' C locale.
inline void PasteFromMenu(QLineEdit& field)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            field.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
        return action->text().startsWith(QStringLiteral("&Paste"));
    });
    QVERIFY(paste != actions.end());
    (*paste)->trigger();
    menu->close();
}
