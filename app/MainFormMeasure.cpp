// Measuring on the photo: choosing a measure item, its guide marker and the resize frame.
#include "app/MainForm.h"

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
