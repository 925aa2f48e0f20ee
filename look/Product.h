#pragma once

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QString>

// The program's names and version, in the interface's language: the one home of each.
namespace Product {

// «Тарвелин»: the window's title and the application's name.
inline QString name() {
    return QCoreApplication::translate("Product", "Тарвелин");
}

// «Тарвелин» in every interface language: the name the program's settings are kept under.
inline QString ownName() {
    return QStringLiteral("Тарвелин");
}

// «Шифратор «Тарвелин»»: the full name, as the window's heading and the version record give it.
inline QString fullName() {
    return QCoreApplication::translate("Product", "Шифратор «Тарвелин»");
}

inline QString version() {
    return QStringLiteral(TARVELIN_VERSION);
}

} // namespace Product
