// The commands of the main window that act on the photo, the measurement, the score, the import
// wizard, help and the web. Each is connected to its action, menu entry, tool button or panel
// entry already; until its body is written it does nothing.
#include "app/MainForm.h"

void TMainForm::acImportFotoExecute() {}

void TMainForm::AcGetBeautyIndexExecute() {}

void TMainForm::AcHelpExecute() {}

void TMainForm::AcGoToHomePageExecute() {}

void TMainForm::actGotoTessomarkExecute() {}

void TMainForm::BtnHelpClick() {}

void TMainForm::ToolPanelMeasureItemClick(QObject* Sender, int SectionIndex, int ItemIndex)
{
    Q_UNUSED(Sender);
    Q_UNUSED(SectionIndex);
    Q_UNUSED(ItemIndex);
}

void TMainForm::StartMeasure(int item)
{
    Q_UNUSED(item);
}
