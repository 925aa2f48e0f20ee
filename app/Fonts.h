#pragma once

// Names close substitutes for the window's faces, Tahoma, Georgia and Arial, for systems that
// lack them.
void installFonts();
