#include "StartUp.h"

#include "i18n/Language.h"
#include "textmode/TextMode.h"
#include "window/MainWindow.h"
#include "window/Remembered.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[]) {
    if (TextMode::wanted(argc, argv)) {
#ifdef TARVELIN_WINDOW_PROGRAM
        return TextMode::refuseInWindowProgram(argc, argv);
#else
        return TextMode::run(argc, argv);
#endif
    }
    if (TextMode::noDisplay(argc, argv))
        return 1;
    QApplication app(argc, argv);
    Language::install(Language::choose());
    startUp(app);
    MainWindow form;
    const auto settings = Remembered::open();
    Remembered::restore(form, *settings);
    form.show();
    const int status = app.exec();
    Remembered::save(form, *settings);
    return status;
}
