// The round trip at scale: decrypting an encryption with the same sizes and key gives back the
// text without its spaces, then the padding, for texts of every kind of code unit. The number
// of cases is TARVELIN_ROUNDTRIP_CASES (a bounded number by default).
#include "CipherOracle.h"
#include "PauseRecorder.h"
#include "RunBoard.h"

#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "window/MainWindow.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

int caseCount() {
    bool ok = false;
    const int cases = qEnvironmentVariableIntValue("TARVELIN_ROUNDTRIP_CASES", &ok);
    return ok && cases > 0 ? cases : 3000;
}

// Every kind of code unit a field can hold: letters, lone CR and LF, tabs, NUL, lone surrogate
// halves, a paragraph separator, a byte order mark, spaces.
const QString kHostileUnits = QStringLiteral("жЖabZ09 .,\t\r\n") + QChar(0) + QChar(0xd800) +
                              QChar(0xdfff) + QChar(0x2029) + QChar(0xfeff);

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripHoldsOverASeededSample_data() {
        QTest::addColumn<quint32>("sample");
        for (quint32 sample = 1; sample <= quint32(caseCount()); ++sample)
            QTest::addRow("case %u", sample) << sample;
    }
    void roundTripHoldsOverASeededSample() {
        QFETCH(quint32, sample);
        QRandomGenerator random(1215 + sample);
        RunBoard board;
        {
            const int width = random.bounded(1, 11);
            const int height = random.bounded(1, 11);
            const QString key = randomKey(random, random.bounded(std::min(width, height) + 1));
            const QString text =
                randomText(random, random.bounded(1, 2 * width * height + 2), kHostileUnits);
            const QString cryptogram = board.run(Command::Encrypt, text, width, height, key);
            checkRoundTrip(text, board.run(Command::Decrypt, cryptogram, width, height, key),
                           width * height);
        }
    }

    void roundTripHoldsThroughTheWindowsFields() {
        QRandomGenerator random(2026);
        MainWindow form;
        PauseRecorder recorder(form.player());
        const auto field = [&](const char *name) {
            return form.findChild<CodeUnitEdit *>(QLatin1String(name));
        };
        const auto slider = [&](const char *name) {
            return form.findChild<QSlider *>(QLatin1String(name));
        };
        for (int i = 0; i < std::max(10, caseCount() / 100); ++i) {
            const int side = random.bounded(1, 11);
            const QString key = randomKey(random, random.bounded(side + 1));
            // Not all spaces: an empty cryptogram would stop at the decryption's message.
            const QString text =
                randomText(random, random.bounded(1, 3 * side * side), kHostileUnits) +
                QStringLiteral("ж");
            // A key locks the sizes to its length; the sides are set after it.
            form.findChild<KeyField *>(QStringLiteral("encode_key"))->setText(key);
            form.findChild<KeyField *>(QStringLiteral("decode_key"))->setText(key);
            slider("matrix_x")->setValue(side);
            slider("matrix_y")->setValue(side);
            field("Normal_str")->setText(text);
            form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
            finishRun(form.player());
            form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
            finishRun(form.player());
            checkRoundTrip(text, field("Normal_str")->text(), side * side);
            recorder.pauses.clear();
        }
    }
};

QTEST_MAIN(RoundTripTest)
#include "tst_roundtrip.moc"
