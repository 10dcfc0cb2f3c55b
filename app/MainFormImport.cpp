// The import wizard's commands: its pages, its buttons and finishing into the main view.
#include "app/MainForm.h"

void TMainForm::acImportFotoExecute() {}
