// Finding the key in the window: the search runs while the window answers, stops at once leaving
// everything as it was, and writes what it found as one step of the key field's history.
#include "MessageCatcher.h"
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "cipher/KeyOrder.h"
#include "cipher/Padding.h"
#include "cipher/Script.h"

#include <QAction>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QString kText = QStringLiteral(
    "Шифр перестановки не меняет ни одной буквы текста, он лишь переставляет их по таблице. "
    "Поэтому частоты букв в криптограмме те же, что в языке, и порядок ключа можно подобрать, "
    "пробуя каждый и читая то, что выходит.");

QString encrypted(const QString &text, const QString &key) {
    Padding padding(5);
    return Script(Command::Encrypt, text, int(key.size()), int(key.size()), key, padding).result();
}

} // namespace

class KeySearchTest : public QObject, WindowFixture {
    Q_OBJECT

    QAction *findKey() const { return form->findChild<QAction *>(QStringLiteral("Find_key")); }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // There is something to search for only with a cryptogram and no key for it.
    void offeredWithACryptogramAndNoKey() {
        QVERIFY(findKey());
        QCOMPARE(findKey()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QVERIFY(!findKey()->isEnabled());
        field("Shifr_str")->setText(encrypted(kText, QStringLiteral("ключ")));
        QVERIFY(findKey()->isEnabled());
        key("decode_key")->setText(QStringLiteral("к"));
        QVERIFY(!findKey()->isEnabled());
    }

    // The key found has the order of the key used; the offer to decrypt decrypts with it; one
    // undo takes the key back.
    void findsTheKeyAndOffersToDecrypt() {
        const MessageCatcher answerer(MessageCatcher::Every);
        PauseRecorder recorder(player());
        field("Shifr_str")->setText(encrypted(kText, QStringLiteral("ключ")));
        findKey()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!key("decode_key")->text().isEmpty(), 20000);
        QCOMPARE(keyOrder(key("decode_key")->text()), keyOrder(QStringLiteral("ключ")));
        QTRY_VERIFY_WITH_TIMEOUT(player().script() != nullptr, 5000); // the offer was taken
        finishRun(player());
        QVERIFY(field("Normal_str")->text().startsWith(QString(kText).remove(u' ')));
        key("decode_key")->setFocus();
        QTest::keySequence(key("decode_key"), QKeySequence::Undo);
        QCOMPARE(key("decode_key")->text(), QString());
    }

    // Esc ends a long search at once: the fields, the sliders and the grid are as they were.
    void stopsAtOnceLeavingEverythingAsItWas() {
        QRandomGenerator random(3);
        QString letters;
        for (int i = 0; i < 200'000; ++i)
            letters += QChar(u'а' + random.bounded(32));
        field("Shifr_str")->setText(letters);
        findKey()->trigger();
        QVERIFY(form->windowTitle().contains(QStringLiteral("подбор ключа")));
        QCOMPARE(button("Button2")->text(), QStringLiteral("Стоп"));
        QVERIFY(!slider("matrix_x")->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(button("Button2")->text(), QStringLiteral("Расшифровать"), 3000);
        QCOMPARE(key("decode_key")->text(), QString());
        QCOMPARE(field("Shifr_str")->text(), letters);
        QVERIFY(slider("matrix_x")->isEnabled());
        QCOMPARE(slider("matrix_x")->value(), 8);
        QCOMPARE(grid()->cells().columnCount(), 8);
        QCOMPARE(grid()->cells().cell(0, 0), QString());
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));
    }
};

QTEST_MAIN(KeySearchTest)
#include "tst_keysearch.moc"
