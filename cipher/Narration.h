#pragma once

#include "Script.h"

#include <QCoreApplication>

// A run's steps told in words: one plain Russian sentence for each.
class Narration {
    Q_DECLARE_TR_FUNCTIONS(Narration)

public:
    static QString describe(const Script &script, const Step &step);
    static QString hint();
};
