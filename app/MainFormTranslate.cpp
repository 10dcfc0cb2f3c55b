// Interface translation: every text of the windows from the chosen language file.
#include "app/MainForm.h"
