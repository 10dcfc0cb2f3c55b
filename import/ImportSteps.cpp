/*
 * Describes the import wizard's four pages as a constant table indexed by step, with a checked
 * lookup, clamped Back and Next moves and a file-extension helper for picking a dropped picture.
 * PageOf is the only way into the table and throws for any step outside 0 to 3, so FinishStep must
 * be screened with IsPage or the step helpers first.
 */
#include "import/ImportSteps.h"

#include <stdexcept>

namespace importsteps {

namespace {

constexpr ControlSet ChoosePhotoControls =
    Control::EdFileName | Control::LabFileOpen | Control::ImgBorder | Control::MemBeginInfo | Control::BtnOpen;
constexpr ControlSet RequirementControls =
    Control::ImgSample | Control::Image | Control::MemInfo | Control::CheckBox | Control::PanelToolBar;

constexpr std::string_view NextCaption = "frmImportDlg.BtnNext.Caption";
constexpr std::string_view FinishCaption = "frmImportDlg.BtnFinish.Caption";

// Pages 2 and 3 are only reached from page 1 or from each other, so they show what page 1 shows.
// clang-format off
constexpr std::array<ImportPage, 4> Pages{{
    {0, ChoosePhotoControls, false, "", "", "", NextCaption, false, true},
    {1, RequirementControls, true, "imp0.jpg", "frmImportDlg.ReqInfo1", "frmImportDlg.CheckBox.ReqText1", "", true,
     false},
    {2, RequirementControls, false, "imp1.jpg", "frmImportDlg.ReqInfo2", "frmImportDlg.CheckBox.ReqText2",
     NextCaption, true, false},
    {3, RequirementControls, false, "imp2.jpg", "frmImportDlg.ReqInfo3", "frmImportDlg.CheckBox.ReqText3",
     FinishCaption, true, false},
}};
// clang-format on

}  // namespace

std::string_view ControlName(Control control)
{
    switch (control) {
    case Control::ImgBorder: return "ImgBorder";
    case Control::MemBeginInfo: return "MemBeginInfo";
    case Control::LabFileOpen: return "LabFileOpen";
    case Control::EdFileName: return "EdFileName";
    case Control::BtnOpen: return "BtnOpen";
    case Control::ImgSample: return "ImgSample";
    case Control::MemInfo: return "MemInfo";
    case Control::Image: return "Image";
    case Control::PanelToolBar: return "PanelToolBar";
    case Control::CheckBox: return "CheckBox";
    }
    // Reached only for a value that is none of the ten enumerators, such as two bits combined.
    return "";
}

bool IsPage(int step)
{
    return step >= ChooseStep && step <= LastPage;
}

const ImportPage& PageOf(int step)
{
    if (!IsPage(step))
        throw std::out_of_range("import step " + std::to_string(step) + " is not a page");
    return Pages[static_cast<std::size_t>(step)];
}

bool Shows(const ImportPage& page, Control control)
{
    return (page.shown & static_cast<ControlSet>(control)) != 0;
}

int StepAfterNext(int step)
{
    // Clamps before adding one: 2 gives 3, 3 gives 4, 4 or 9 give 4, -1 gives 1.
    return step >= FinishStep ? FinishStep : (step < ChooseStep ? ChooseStep : step) + 1;
}

int StepAfterBack(int step)
{
    // Mirrors StepAfterNext: 4 or 9 give 3, 1 gives 0, 0 or -5 stay 0.
    return step <= ChooseStep ? ChooseStep : (step > FinishStep ? FinishStep : step) - 1;
}

std::string ExtensionOf(std::string_view path)
{
    const std::size_t nameStart = path.find_last_of("/\\");
    const std::string_view name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
    // The dot is sought only in the file name: "C:\Pics\Face.JPG" gives "jpg", "old.d/readme" and
    // "photo." give nothing; only A to Z are lower-cased.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size())
        return {};
    std::string extension(name.substr(dot + 1));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

}  // namespace importsteps
