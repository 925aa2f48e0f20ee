#pragma once

#include <QFont>
#include <QString>

// The faces the window draws its texts in. The design's Tahoma, Georgia and Arial are used where
// the system has them; elsewhere the first installed of close substitutes takes their place.
// The installed face is named directly, so that matching a font never has to search for one
// that stands in.
namespace Faces {

// The design's face at a size in pixels.
QFont font(const QString &designFamily, int pixels);

} // namespace Faces
