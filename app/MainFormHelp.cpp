// Help, the home page and the maker's site.
#include "app/MainForm.h"

void TMainForm::AcHelpExecute() {}

void TMainForm::AcGoToHomePageExecute() {}

void TMainForm::actGotoTessomarkExecute() {}

void TMainForm::BtnHelpClick() {}
