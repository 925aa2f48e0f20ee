// The console program on Windows, run on this test's console: it leaves the console's code pages
// as it found them, and reads what the user types there as UTF-16, up to Ctrl+Z. Under Wine a
// program has a console only on a terminal, which scripts/test-windows gives it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include <windows.h>

namespace {

constexpr UINT kDosCyrillic = 866;

QString program() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tarvelin.com"));
}

// Runs the console program with `arguments` on this console, standard input from the console and
// standard output into the file `output`, standard error there too or on the console's screen;
// gives its exit status.
DWORD runOnConsole(const QString &arguments, const QString &output, bool errorOnScreen = false) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    const HANDLE written =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(output).utf16()),
                    GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = written;
    startup.hStdError = errorOnScreen ? screen : written;
    std::wstring command = QStringLiteral("\"%1\" %2")
                               .arg(QDir::toNativeSeparators(program()), arguments)
                               .toStdWString();
    PROCESS_INFORMATION process{};
    DWORD status = DWORD(-1);
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(screen);
    CloseHandle(written);
    CloseHandle(input);
    return status;
}

HANDLE openScreen() {
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

// The console's screen: emptied, or read back from its start, its lines one after another.
void emptyScreen() {
    const HANDLE screen = openScreen();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    DWORD done = 0;
    FillConsoleOutputCharacterW(screen, L' ', DWORD(info.dwSize.X) * DWORD(info.dwSize.Y), {0, 0},
                                &done);
    SetConsoleCursorPosition(screen, {0, 0});
    CloseHandle(screen);
}

QString screenText() {
    const HANDLE screen = openScreen();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::wstring text(size_t(info.dwSize.X) * 4, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, text.data(), DWORD(text.size()), {0, 0}, &read);
    CloseHandle(screen);
    return QString::fromWCharArray(text.data(), qsizetype(read)).trimmed();
}

INPUT_RECORD key(wchar_t unit, WORD virtualKey, DWORD control, bool down) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    record.Event.KeyEvent.uChar.UnicodeChar = unit;
    record.Event.KeyEvent.dwControlKeyState = control;
    return record;
}

// Puts `typed` into the console's input as if typed on the keyboard: '\r' is Enter, U+001A Ctrl+Z.
bool type(const QString &typed) {
    std::vector<INPUT_RECORD> records;
    for (const QChar unit : typed) {
        const wchar_t c = wchar_t(unit.unicode());
        const WORD virtualKey = c == L'\r' ? VK_RETURN : c == 0x1a ? WORD('Z') : 0;
        const DWORD control = c == 0x1a ? LEFT_CTRL_PRESSED : 0;
        records.push_back(key(c, virtualKey, control, true));
        records.push_back(key(c, virtualKey, control, false));
    }
    const HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD put = 0;
    const bool done = WriteConsoleInputW(input, records.data(), DWORD(records.size()), &put);
    CloseHandle(input);
    return done && put == records.size();
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ConsoleTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        if (GetConsoleOutputCP() == 0 && !AllocConsole())
            QSKIP("there is no console to run on");
        QFile text(dir.filePath(QStringLiteral("text.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("привет мир");
    }

    void theCodePagesComeBack_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("a run") << QStringLiteral("encrypt --key cab --seed 7 \"%1\"") << 0;
        QTest::newRow("a refusal") << QStringLiteral("encrypt --width 11") << 2;
        QTest::newRow("the help") << QStringLiteral("--help") << 0;
    }
    void theCodePagesComeBack() {
        QFETCH(QString, arguments);
        QFETCH(int, status);
        QVERIFY(SetConsoleOutputCP(kDosCyrillic) && SetConsoleCP(kDosCyrillic));
        const QString text = QDir::toNativeSeparators(dir.filePath(QStringLiteral("text.txt")));
        if (arguments.contains(QLatin1String("%1")))
            arguments = arguments.arg(text);
        QCOMPARE(int(runOnConsole(arguments, dir.filePath(QStringLiteral("out.txt")))), status);
        QCOMPARE(GetConsoleOutputCP(), kDosCyrillic);
        QCOMPARE(GetConsoleCP(), kDosCyrillic);
    }

    // A message on the console is written whole, as UTF-16: every character of it shows.
    void messagesShowWholeOnTheConsole() {
        emptyScreen();
        QCOMPARE(int(runOnConsole(QStringLiteral("encrypt --width 11"),
                                  dir.filePath(QStringLiteral("nothing.txt")), true)),
                 2);
        const QString shown = screenText();
        QVERIFY2(shown.startsWith(QStringLiteral("Ширина таблицы должна быть целым числом от 1 до "
                                                 "10, а не «11».")),
                 qPrintable(shown));
        QCOMPARE(contents(dir.filePath(QStringLiteral("nothing.txt"))), QByteArray());
    }

    // A 1 × 1 table gives the text back as it came: what was typed, line ends and all, in UTF-8.
    void typedTextIsReadUpToCtrlZ() {
        QVERIFY(SetConsoleCP(kDosCyrillic));
        QVERIFY(type(QStringLiteral("привет\r\u001a\r")));
        const QString output = dir.filePath(QStringLiteral("typed.txt"));
        QCOMPARE(int(runOnConsole(QStringLiteral("encrypt --width 1 --height 1"), output)), 0);
        QCOMPARE(contents(output), QByteArray("привет\r\n"));
    }
};

QTEST_GUILESS_MAIN(ConsoleTest)
#include "tst_console.moc"
