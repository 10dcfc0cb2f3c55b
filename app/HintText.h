#pragma once
// A command's hint holds two texts in one string: the short one for the tool tip and the long
// one for the status bar, separated by the first "|". A hint without "|" serves as both.
#include <string>
#include <string_view>

struct HintParts
{
    std::string shortText;  // tool tip
    std::string longText;   // status bar
};

HintParts SplitHint(std::string_view hint);
