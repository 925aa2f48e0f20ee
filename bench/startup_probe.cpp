// The program's own start-up, reporting its first painted frame.
#include "FirstPaint.h"

#include "app/StartUp.h"
#include "window/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    startUp(app);
    MainWindow form;
    reportFirstPaint(form);
    form.show();
    return app.exec();
}
