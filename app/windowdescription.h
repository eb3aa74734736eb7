// How assistive technologies see a window whose picture they cannot see: as
// a frame, described in words.
#pragma once

#include <functional>

#include <QAccessible>
#include <QObject>
#include <QString>

class QWidget;

// Makes the window's accessible interface one that reports the role of a
// top-level window, where Qt's default for a plain widget is a client area,
// and gives as its description what describe returns, asked for when an
// assistive technology asks. Made before anything asks for the window's
// interface and caches it, it lives as the window's child.
class WindowDescription : public QObject {
public:
    WindowDescription(QWidget* window, std::function<QString()> describe);

    // Whether an assistive technology, such as a screen reader, listens.
    bool Listened() const { return reader.listens(); }

    // The description changed. The window's next paint tells whoever
    // listens, with one description-changed event for all the changes
    // before it, as the edits of one paint cause one paint. The event does
    // not carry the description; whoever wants it asks.
    void Changed() { changed = true; }

    QString Describe() const { return describe(); }

    // Who listens and takes the events: Qt, which hands them to the
    // platform's bridge while an assistive technology is active, or a test's
    // stand-in for one.
    struct Reader {
        bool (*listens)();
        void (*take)(QAccessibleEvent*);
    };
    void ReadBy(Reader by) { reader = by; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    std::function<QString()> describe;
    bool changed = false;
    Reader reader = {QAccessible::isActive, QAccessible::updateAccessibility};
};
