#pragma once
// The import wizard's pages as data: which controls each page shows, which texts it looks up,
// which sample picture it loads, and how Back and Next move between the steps. Standard library
// only; the main window applies a page to the wizard's controls.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace importsteps {

constexpr int ChooseStep = 0;  // the first page: the photo's file name
constexpr int LastPage = 3;    // the third requirement
constexpr int FinishStep = 4;  // not a page: the wizard closes and the photo opens

// The controls that come and go with the pages; each is one bit of a page's set.
enum class Control : unsigned {
    ImgBorder = 1u << 0,
    MemBeginInfo = 1u << 1,
    LabFileOpen = 1u << 2,
    EdFileName = 1u << 3,
    BtnOpen = 1u << 4,
    ImgSample = 1u << 5,
    MemInfo = 1u << 6,
    Image = 1u << 7,
    PanelToolBar = 1u << 8,
    CheckBox = 1u << 9,
};
using ControlSet = unsigned;

constexpr ControlSet operator|(Control a, Control b)
{
    return static_cast<ControlSet>(a) | static_cast<ControlSet>(b);
}
constexpr ControlSet operator|(ControlSet a, Control b)
{
    return a | static_cast<ControlSet>(b);
}

// Every control a page shows or hides, in the order they are created.
constexpr std::array<Control, 10> PageControls{
    Control::ImgBorder, Control::MemBeginInfo, Control::LabFileOpen, Control::EdFileName,   Control::BtnOpen,
    Control::ImgSample, Control::MemInfo,      Control::Image,       Control::PanelToolBar, Control::CheckBox,
};

// The control's object name, e.g. "EdFileName".
std::string_view ControlName(Control control);

struct ImportPage
{
    int step;
    ControlSet shown;           // the page's controls; every other one of PageControls is hidden
    bool loadsPhoto;            // the chosen photo is loaded into the wizard's view and fitted
    std::string_view sample;    // sample picture file in the pictures folder; empty: none
    std::string_view infoKey;   // key of the requirement text; empty: the text stays
    std::string_view checkKey;  // key of the check box caption; empty: the caption stays
    std::string_view nextKey;   // key of the Next button's caption; empty: the caption stays
    bool backEnabled;
    bool nextFollowsFileName;  // Next follows the file name (page 0), not the check box
};

bool IsPage(int step);
// The page of a step 0 to 3; std::out_of_range for any other step.
const ImportPage& PageOf(int step);
bool Shows(const ImportPage& page, Control control);

// Next never goes past the finish, Back never below the first page.
int StepAfterNext(int step);
int StepAfterBack(int step);

// What a drop onto the program carries: one entry per dropped item.
struct DroppedItem
{
    bool local;        // a file on this machine (not a web address or a remote share)
    std::string path;  // the local path, UTF-8
};

// The lower-case extension of a path's file name, without the dot; empty when it has none.
std::string ExtensionOf(std::string_view path);

// The first local file whose extension isPicture accepts; nothing when there is none.
template <typename IsPicture>
std::optional<std::string> PictureToOpen(const std::vector<DroppedItem>& items, IsPicture isPicture)
{
    for (const DroppedItem& item : items) {
        if (!item.local || item.path.empty())
            continue;
        const std::string extension = ExtensionOf(item.path);
        if (!extension.empty() && isPicture(extension))
            return item.path;
    }
    return std::nullopt;
}

}  // namespace importsteps
