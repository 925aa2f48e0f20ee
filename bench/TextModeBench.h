#pragma once

#include <QString>

// The text mode against a Python script of the same permutation, and its memory and the wait
// for its first step, measured on generated prose of 16 and 64 MiB.
void reportTextMode(const QString &program, const QString &script, const QString &python);
