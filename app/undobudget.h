// A bound on what the field's undo history holds.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Qt's field records each character that an edit inserts or removes, and
// frees none of it until its text is set anew, so pastes of long texts would
// pile up without end. Past edits are kept while they hold at most `budget`
// characters more than twice the text's length between them; an edit that
// takes the history beyond that starts it afresh, as the one edit left to
// undo. A user who undoes keystrokes by the thousand keeps them all, and one
// who appends paste after paste, however long; one who pastes megabytes over
// megabytes can undo the last paste, and the keys typed after it.
class UndoBudget : public QObject {
public:
    static constexpr qsizetype budget = qsizetype(1) << 16;

    // Kept by the field it bounds, as a member.
    explicit UndoBudget(QLineEdit& bounded);

    // The field is about to remove this many characters of its text and
    // insert this many.
    void Coming(qsizetype removed, qsizetype inserted);

private:
    void Edited(const QString& text);
    void Changed(const QString& text);
    static bool Beyond(qsizetype history, qsizetype before, qsizetype after);
    void Restart(const QString& before, const QString& after);
    template <typename Action>
    void KeepingSelection(Action edit);

    QLineEdit& field;
    // The text before the change now under way.
    QString previous;
    // The characters the history holds, as far as the edits since it was
    // last emptied tell; undo and redo move through it and add nothing.
    qsizetype recorded = 0;
    // The length of the selection before the change now under way.
    qsizetype selected = 0;
    bool edited = false;
};
