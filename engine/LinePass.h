#pragma once

#include "GridSteps.h"

#include <QVector>

class WorkingGrid;

// One reordering pass over a table `width` wide and `height` high. It snapshots columns
// 0..width by rows 0..height, then for each i with source[i-1] != i moves snapshot line
// source[i-1]-1 into line i-1, copying indices 0..width along the line, with a highlight step
// before and a move step after. Lines whose source is themselves stay, with no step.
void moveLines(WorkingGrid &grid, Line kind, const QVector<int> &source, int width, int height);
