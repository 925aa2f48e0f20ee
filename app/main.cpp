#include "FrontDoor.h"
#include "StartUp.h"

#include "i18n/Language.h"
#include "textmode/Arguments.h"
#include "textmode/Request.h"
#include "textmode/TextMode.h"
#include "window/MainWindow.h"
#include "window/Remembered.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[]) {
    // Read before Qt takes its own options out of argv.
    const Request request = Request::parse(Arguments::of(argc, argv));
    if (request.kind != Request::Kind::Window) {
#ifdef TARVELIN_WINDOW_PROGRAM
        return FrontDoor::refuseTextMode(request, argv[0]);
#else
        return TextMode::run(request, argv[0]);
#endif
    }
    if (FrontDoor::noDisplay(request, argv[0]))
        return 1;
    QApplication app(argc, argv);
    Language::install(Language::choose());
    startUp(app);
    MainWindow form;
    QSettings settings;
    Remembered::restore(form, settings);
    form.show();
    const int status = app.exec();
    Remembered::save(form, settings);
    return status;
}
