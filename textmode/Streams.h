#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text mode's input and output, byte for byte: no line ends are translated on any system.
namespace Streams {

// The bytes of `file`, or of standard input when it is empty or "-"; nothing, with the reason
// in `error`, when they cannot be read.
std::optional<QByteArray> read(const QString &file, QString &error);

void writeOut(const QByteArray &bytes);
// A line on standard error.
void complain(const QString &message);

} // namespace Streams
