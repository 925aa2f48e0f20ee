#include "Console.h"

#include "look/Product.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdlib>
#include <iterator>
#endif

#ifdef Q_OS_WIN
namespace {

// The console's code pages as the program found them; 0 when it has no console.
UINT foundInput = 0;
UINT foundOutput = 0;

void putBack() {
    if (foundOutput != 0)
        SetConsoleOutputCP(foundOutput);
    if (foundInput != 0)
        SetConsoleCP(foundInput);
}

// Runs on a thread of its own when the user presses Ctrl+C or Ctrl+Break or closes the console:
// the code pages go back, and the system's own handler then ends the program.
BOOL WINAPI onBreak(DWORD) {
    putBack();
    return FALSE;
}

} // namespace
#endif

namespace Console {

void useUtf8() {
#ifdef Q_OS_WIN
    foundOutput = GetConsoleOutputCP();
    foundInput = GetConsoleCP();
    if (foundOutput == 0)
        return;
    std::atexit(putBack);
    SetConsoleCtrlHandler(onBreak, TRUE);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

std::optional<QByteArray> typedText(bool &unreadable) {
#ifdef Q_OS_WIN
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == nullptr || input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode))
        return std::nullopt;
    // What is typed comes as UTF-16 in whatever code page the console has; Ctrl+Z ends it.
    QString typed;
    wchar_t piece[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadConsoleW(input, piece, DWORD(std::size(piece)), &got, nullptr)) {
            unreadable = true;
            return std::nullopt;
        }
        if (got == 0)
            break;
        const QString part = QString::fromWCharArray(piece, qsizetype(got));
        const qsizetype end = part.indexOf(QChar(0x1a));
        typed += part.left(end);
        if (end >= 0)
            break;
    }
    return typed.toUtf8();
#else
    Q_UNUSED(unreadable);
    return std::nullopt;
#endif
}

bool tell(const QString &line) {
#ifdef Q_OS_WIN
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (error == nullptr || error == INVALID_HANDLE_VALUE || !GetConsoleMode(error, &mode))
        return false;
    QString text = line;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    DWORD written = 0;
    WriteConsoleW(error, text.utf16(), DWORD(text.size()), &written, nullptr);
    return true;
#else
    Q_UNUSED(line);
    return false;
#endif
}

void tellFromWindowProgram(const QString &line) {
#ifdef Q_OS_WIN
    // Standard error sent to a file or a pipe gets the line as the console program would write it.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE &&
        (GetFileType(error) == FILE_TYPE_DISK || GetFileType(error) == FILE_TYPE_PIPE)) {
        const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
        DWORD written = 0;
        WriteFile(error, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE output = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
        if (output != INVALID_HANDLE_VALUE) {
            // cmd has shown its prompt already: the line starts on a line of its own.
            const QString text = QStringLiteral("\r\n") + line + QStringLiteral("\r\n");
            DWORD written = 0;
            WriteConsoleW(output, text.utf16(), DWORD(text.size()), &written, nullptr);
            CloseHandle(output);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(line.utf16()),
                reinterpret_cast<const wchar_t *>(Product::name().utf16()),
                MB_OK | MB_ICONINFORMATION);
#else
    Q_UNUSED(line);
#endif
}

} // namespace Console
