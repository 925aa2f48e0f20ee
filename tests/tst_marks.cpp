#include "fields/CodeUnitEdit.h"
#include "grid/MarkDelegate.h"
#include "look/Marks.h"

#include <QPainter>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// The code units that show as marks, as the text fields and the grid name them.
QVector<char16_t> markedUnits() {
    QVector<char16_t> units;
    for (char16_t unit = 0; unit < 0x20; ++unit)
        units.append(unit);
    units << 0x7f << 0x85 << 0x9b << 0xad << 0x200b << 0x200d << 0x200f << 0x202e << 0x2066
          << 0x2069 << 0x2028 << 0x2029 << 0xfeff << 0xfffc << 0xfdd0 << 0xfdd1 << 0xd83d << 0xde00;
    return units;
}

QImage fieldShowing(const QString &text) {
    CodeUnitEdit field;
    field.resize(200, 40);
    field.setText(text);
    return field.grab().toImage();
}

QImage cellShowing(const QString &text) {
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(text));
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new MarkDelegate(&view));
    view.resize(200, 100);
    view.setColumnWidth(0, 60);
    view.setRowHeight(0, 40);
    return view.grab(view.visualRect(model.index(0, 0)).translated(view.viewport()->pos()))
        .toImage();
}

} // namespace

class MarksTest : public QObject {
    Q_OBJECT

private slots:
    void everyMarkHasItsOwnName() {
        QSet<QString> names;
        for (const char16_t unit : markedUnits()) {
            const QString name = Marks::name(unit);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(unit, 16)));
            names.insert(name);
        }
        QCOMPARE(names.size(), markedUnits().size());
        for (const char16_t unit : {u'a', u' ', u'\u240d', char16_t(0xfffd), char16_t(0xa0)})
            QVERIFY(Marks::name(unit).isEmpty());
    }

    // The marks are drawn, not taken from a font: two marks never look alike, in a text field or
    // in a grid cell, and a mark never looks like an empty place.
    void marksLookDistinct_data() {
        QTest::addColumn<bool>("inGrid");
        QTest::newRow("text field") << false;
        QTest::newRow("grid cell") << true;
    }
    void marksLookDistinct() {
        QFETCH(bool, inGrid);
        const auto show = [&](const QString &text) {
            return inGrid ? cellShowing(text) : fieldShowing(QStringLiteral("a") + text);
        };
        const QImage empty = show(inGrid ? QString() : QStringLiteral(" "));
        QList<QImage> seen{empty};
        for (const char16_t unit : {u'\0', u'\r', u'\n', u'\x1b', u'\u2028', u'\ufffc'}) {
            const QImage shown = show(QString(QChar(unit)));
            QVERIFY2(!seen.contains(shown), qPrintable(Marks::name(unit)));
            seen.append(shown);
        }
    }
};

QTEST_MAIN(MarksTest)
#include "tst_marks.moc"
