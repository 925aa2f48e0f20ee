#pragma once

#include "i18n/Language.h"
#include "worksheet/Worksheet.h"

#include <QString>

#include <optional>

// The text mode's options as the command line gives them, each in a field of its type: a switch
// is set or not, any other option is absent or holds its value, a number already within its
// range. Whether the values make sense together is the business of Job.
struct Given {
    QString key; // empty when not given
    std::optional<int> width;
    std::optional<int> height;
    std::optional<quint32> seed;
    bool steps = false;
    std::optional<QString> pdf;
    bool allSteps = false;
    std::optional<int> maxPages;
    std::optional<QString> png;
    std::optional<QString> gif;
    std::optional<int> frameMs;
    bool noText = false;
    std::optional<int> maxFrames;
    std::optional<Language::Choice> lang;
    std::optional<Language::Choice> textLang;
    std::optional<int> length;
    std::optional<int> top;
    std::optional<Worksheet::Kinds> tasksOf; // --command
    std::optional<int> keyLength;
    std::optional<int> variants;
    std::optional<int> tasks;
    std::optional<QString> answers;
    std::optional<Fillers> fillers;
    std::optional<QString> moodle;
};
