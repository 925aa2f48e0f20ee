// The program's own start-up, reporting its first painted frame.
#include "FirstPaint.h"

#include "app/StartUp.h"
#include "window/TForm2.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    startUp(app);
    TForm2 form;
    reportFirstPaint(form);
    form.show();
    return app.exec();
}
