#pragma once

// Makes the window's faces available: Tahoma from the system's Wine fonts where they are
// installed, and close substitutes for Tahoma, Georgia and Arial where they are missing.
void installFonts();
