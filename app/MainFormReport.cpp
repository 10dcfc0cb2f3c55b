// "Get Beauty Index": the score of the measurement and the web report.
#include "app/MainForm.h"

void TMainForm::AcGetBeautyIndexExecute() {}
