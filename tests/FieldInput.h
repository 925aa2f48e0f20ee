#pragma once

#include "fields/CodeUnitEdit.h"

#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextCursor>

// Input to a text field as a user gives it.

// Types each character as the keyboard delivers it, whatever its code.
inline void typeCharacters(QWidget *widget, const QString &text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The point of the field's viewport where a click puts the cursor at a document position.
inline QPoint pointAt(const CodeUnitEdit &field, int position) {
    QTextCursor cursor(field.document());
    cursor.setPosition(position);
    return field.cursorRect(cursor).center();
}
