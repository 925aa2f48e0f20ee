#include "StartUp.h"

#include "i18n/Language.h"
#include "textmode/TextMode.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QScreen>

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
    form.move(form.screen()->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
