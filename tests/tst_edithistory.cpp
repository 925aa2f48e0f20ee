// The history of a field's exact text, without the field.
#include "fields/EditHistory.h"

#include <QTest>

namespace {

// Applies an undo or a redo to a text as the field does.
QString undone(QString text, const EditHistory::Edit &edit) {
    return text.replace(edit.at, edit.inserted.size(), edit.removed);
}
QString redone(QString text, const EditHistory::Edit &edit) {
    return text.replace(edit.at, edit.removed.size(), edit.inserted);
}

} // namespace

class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Each change is the shortest one, even where it could be told several ways.
    void differenceIsTheShortestChange_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("typed in the middle") << "abcd"
                                             << "abXcd" << 2 << ""
                                             << "X";
        QTest::newRow("a repeated letter") << "aaa"
                                           << "aaaa" << 3 << ""
                                           << "a";
        QTest::newRow("replaced") << "abcd"
                                  << "aXYd" << 1 << "bc"
                                  << "XY";
        QTest::newRow("all gone") << "abc"
                                  << "" << 0 << "abc"
                                  << "";
        QTest::newRow("half of a pair")
            << QString::fromUcs4(U"a\U0001F600") << QStringLiteral("a\xd83d") << 2
            << QString(QChar(0xde00)) << "";
    }
    void differenceIsTheShortestChange() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, at);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        const EditHistory::Edit edit = EditHistory::difference(before, after);
        QCOMPARE(edit.at, at);
        QCOMPARE(edit.removed, removed);
        QCOMPARE(edit.inserted, inserted);
    }

    // Letters typed one after another in one place are one step; a paste or a letter typed
    // elsewhere is a step of its own, and a new step forgets what could be redone.
    void typedLettersInOnePlaceAreOneStep() {
        EditHistory history;
        history.record(QString(), QStringLiteral("a"), true);
        history.record(QStringLiteral("a"), QStringLiteral("ab"), true);
        history.record(QStringLiteral("ab"), QStringLiteral("Xab"), true);
        history.record(QStringLiteral("Xab"), QStringLiteral("Xabcd"), false);
        QString text = QStringLiteral("Xabcd");
        for (const QString &expected : {QStringLiteral("Xab"), QStringLiteral("ab"), QString()}) {
            QVERIFY(history.canUndo());
            text = undone(text, history.undo());
            QCOMPARE(text, expected);
        }
        QVERIFY(!history.canUndo());
        text = redone(text, history.redo());
        QCOMPARE(text, QStringLiteral("ab"));
        history.record(text, QStringLiteral("abZ"), true);
        QVERIFY(!history.canRedo());
    }

    // A group is one step from its beginning to its end, whatever is recorded during it; undo and
    // redo wait until it ends; groups nest.
    void aGroupIsOneStep() {
        EditHistory history;
        history.record(QString(), QStringLiteral("mine"), false);
        history.beginGroup(QStringLiteral("mine"));
        history.beginGroup(QStringLiteral("mine"));
        history.record(QStringLiteral("mine"), QString(), false);
        history.endGroup(QStringLiteral("run"));
        QVERIFY(!history.canUndo());
        history.record(QStringLiteral("run"), QStringLiteral("running"), true);
        history.endGroup(QStringLiteral("running"));
        QVERIFY(history.canUndo());
        QString text = undone(QStringLiteral("running"), history.undo());
        QCOMPARE(text, QStringLiteral("mine"));
        QCOMPARE(redone(text, history.redo()), QStringLiteral("running"));
    }

    // A group that ends with the text it began with is a step all the same: a run that writes
    // the text that was there is undone as a whole, and the undo before it comes next.
    void aGroupThatEndsWhereItBeganIsAStep() {
        EditHistory history;
        history.record(QString(), QStringLiteral("run"), false);
        history.beginGroup(QStringLiteral("run"));
        history.record(QStringLiteral("run"), QString(), false);
        history.endGroup(QStringLiteral("run"));
        QString text = undone(QStringLiteral("run"), history.undo());
        QCOMPARE(text, QStringLiteral("run"));
        QVERIFY(history.canUndo());
        QCOMPARE(undone(text, history.undo()), QString());
    }
};

QTEST_APPLESS_MAIN(EditHistoryTest)
#include "tst_edithistory.moc"
