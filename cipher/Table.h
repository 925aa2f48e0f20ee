#pragma once

// The table's largest width and height, and so the longest key: the one home of that number.
namespace Table {

constexpr int kMaxSide = 10;

} // namespace Table
