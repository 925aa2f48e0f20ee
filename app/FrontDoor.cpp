#include "FrontDoor.h"

#include "i18n/Language.h"
#include "textmode/Console.h"
#include "textmode/ExitStatus.h"
#include "textmode/Request.h"
#include "textmode/Streams.h"
#include "textmode/Words.h"

#include <QCoreApplication>

namespace FrontDoor {

bool noDisplay(const Request &request, char *program) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    Q_UNUSED(request);
    Q_UNUSED(program);
    return false;
#else
    for (const char *named : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(named))
            return false;
    }
    if (request.qtOptions.contains(QLatin1String("-platform")) ||
        request.qtOptions.contains(QLatin1String("--platform")))
        return false;
    int argc = 1;
    char *argv[] = {program, nullptr};
    const QCoreApplication application(argc, argv);
    Language::install(Language::choose());
    Streams::complain(
        Say::tr("Окну нужен экран, а его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY. "
                "Текстовому режиму экран не нужен, о нём — tarvelin --help."));
    return true;
#endif
}

int refuseTextMode(const Request &request, char *program) {
    int argc = 1;
    char *argv[] = {program, nullptr};
    const QCoreApplication application(argc, argv);
    Language::install(request.options.lang.value_or(Language::choose()));
    Console::tellFromWindowProgram(
        Say::tr("Текстовый режим работает в консольной программе: наберите «tarvelin» (это "
                "tarvelin.com), а не «tarvelin.exe»."));
    return ExitStatus::kBadInput;
}

} // namespace FrontDoor
