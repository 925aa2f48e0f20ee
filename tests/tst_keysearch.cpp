// Finding the key in the window: the search runs while the window answers, stops at once leaving
// everything as it was, and writes what it found as one step of the key field's history.
#include "MessageCatcher.h"
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "cipher/KeyOrder.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Script.h"

#include <QAction>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QString kText = QStringLiteral(
    "Шифр перестановки не меняет ни одной буквы текста, он лишь переставляет их по таблице. "
    "Поэтому частоты букв в криптограмме те же, что в языке, и порядок ключа можно подобрать, "
    "пробуя каждый и читая то, что выходит.");

QString encrypted(const QString &text, const QString &key, int width = 0, int height = 0) {
    Padding padding(5);
    return Script(Command::Encrypt, text, width ? width : int(key.size()),
                  height ? height : int(key.size()), key, padding)
        .result();
}

} // namespace

class KeySearchTest : public QObject, WindowFixture {
    Q_OBJECT

    QAction *findKey() const { return form->findChild<QAction *>(QStringLiteral("Find_key")); }
    QString narration() const { return caption("Narration"); }
    void pressFindKey() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        field("Shifr_str")->setFocus();
        QTest::keyClick(field("Shifr_str"), Qt::Key_K, Qt::ControlModifier);
    }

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

    // Ctrl+K always answers: where no search can start, the narration line says why, and the
    // text field with the focus keeps its text.
    void refusesOutLoud_data() {
        QTest::addColumn<QString>("cryptogram");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("said");
        QTest::newRow("no cryptogram") << ""
                                       << "" << false << "Ключ не подобрать: криптограмма пуста";
        QTest::newRow("a key already there")
            << "абвгд"
            << "ба" << false << "Ключ не подобрать: «Ключ криптограммы» уже вписан";
        QTest::newRow("a run going on")
            << "абвгд"
            << "" << true << "Ключ не подобрать, пока идёт расшифрование";
    }
    void refusesOutLoud() {
        QFETCH(QString, cryptogram);
        QFETCH(QString, key);
        QFETCH(bool, running);
        QFETCH(QString, said);
        PauseRecorder recorder(player());
        field("Shifr_str")->setText(cryptogram);
        this->key("decode_key")->setText(key);
        if (running) {
            recorder.onPause = [&](int) {
                if (!player().isPaused())
                    player().pause();
            };
            button("Button2")->click();
            QTRY_VERIFY(player().isPaused());
        }
        pressFindKey();
        QCOMPARE(narration(), said);
        QCOMPARE(field("Shifr_str")->text(), cryptogram);
        QVERIFY(!findKey()->isEnabled());
        player().stop();
    }

    // What the search finds never leaves the table at sides that no key explains: a table
    // without a key that «Ключ» holds at other sides is told, not set; a key longer than
    // «Ключ» sets its own, and the narration names them.
    void keepsTheSizeThatAKeyHolds_data() {
        QTest::addColumn<QString>("encryptionKey");
        QTest::addColumn<QString>("cryptogram");
        QTest::addColumn<int>("side"); // the sliders' after the search
        QTest::addColumn<int>("keyLength"); // of the key written into «Ключ криптограммы»
        QTest::addColumn<QString>("said"); // in the narration
        QTest::addColumn<bool>("offered"); // whether decryption was offered
        QTest::newRow("a table without a key, held by «Ключ»")
            << "ПОРТ41" << encrypted(kText, QString(), 7, 4) << 6 << 0
            << "таблицу держит «Ключ» «ПОРТ41» — очистите его" << false;
        QTest::newRow("a longer key than «Ключ»")
            << "ключ" << encrypted(kText, QStringLiteral("шифроват")) << 8 << 8 << "Таблица 8 × 8."
            << true;
    }
    void keepsTheSizeThatAKeyHolds() {
        QFETCH(QString, encryptionKey);
        QFETCH(QString, cryptogram);
        QFETCH(int, side);
        QFETCH(int, keyLength);
        QFETCH(QString, said);
        QFETCH(bool, offered);
        key("encode_key")->setText(encryptionKey);
        field("Shifr_str")->setText(cryptogram);
        findKey()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(button("Button2")->text(), QStringLiteral("Расшифровать"), 20000);
        QVERIFY2(narration().contains(said), qPrintable(narration()));
        QCOMPARE(slider("matrix_x")->value(), side);
        QCOMPARE(slider("matrix_y")->value(), side);
        QVERIFY(!slider("matrix_x")->isEnabled());
        QCOMPARE(key("decode_key")->text().size(), keyLength);
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QCOMPARE(question != nullptr, offered);
        if (question)
            question->button(QMessageBox::No)->click();
    }

    // A cryptogram with a line break at its end or spaces in it, which an encryption never
    // writes, is asked about: taken out as one step of the field's history, the key is found.
    void offersToTakeOutWhatAnEncryptionNeverWrites_data() {
        QTest::addColumn<QString>("extra");
        QTest::newRow("a line break at the end") << "\r\n";
        QTest::newRow("groups of five") << " ";
    }
    void offersToTakeOutWhatAnEncryptionNeverWrites() {
        QFETCH(QString, extra);
        const QString clean = encrypted(kText, QStringLiteral("ключ"));
        QString shown = clean;
        if (extra == QLatin1String(" ")) {
            for (qsizetype at = shown.size() - shown.size() % 5; at > 0; at -= 5)
                shown.insert(at, u' ');
        } else {
            shown += extra;
        }
        field("Shifr_str")->setText(shown);
        const MessageCatcher answerer(MessageCatcher::Every);
        PauseRecorder recorder(player());
        findKey()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!key("decode_key")->text().isEmpty(), 20000);
        QCOMPARE(field("Shifr_str")->text(), clean);
        QCOMPARE(keyOrder(key("decode_key")->text()), keyOrder(QStringLiteral("ключ")));
        QTRY_VERIFY_WITH_TIMEOUT(player().script() != nullptr, 5000); // the offer was taken
        player().stop();
        field("Shifr_str")->setFocus();
        QTest::keySequence(field("Shifr_str"), QKeySequence::Undo);
        QCOMPARE(field("Shifr_str")->text(), shown);
    }

    // A message lasts until an input changes; the grid is left with nothing highlighted.
    void theHintComesBackWhenTheCryptogramChanges() {
        field("Shifr_str")->setText(encrypted(kText, QStringLiteral("ключ")));
        grid()->setFocus();
        findKey()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(button("Button2")->text(), QStringLiteral("Расшифровать"), 20000);
        QVERIFY(narration().startsWith(QStringLiteral("Подобран ключ")));
        QVERIFY(grid()->selectionModel()->selectedIndexes().isEmpty());
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(question);
        question->button(QMessageBox::No)->click();
        field("Shifr_str")->setText(QStringLiteral("другое"));
        QCOMPARE(narration(), Narration::hint());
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
