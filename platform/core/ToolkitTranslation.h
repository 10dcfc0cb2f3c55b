#pragma once
// The toolkit's own texts (the buttons of the Open dialog and of message boxes, the dialogs'
// labels) in the language of the interface, from Qt's translation catalogues.

#include <QLocale>

#include <string>

// Puts the toolkit's translation for language in place of the one used so far. The catalogue is
// looked for in Qt's translations folder, then in "translations" in appFolder (where a
// self-contained installation keeps it). English, AnyLanguage and a language without a
// catalogue leave the toolkit's built-in English texts. True when a catalogue is in use.
// Needs the application object; GUI thread only.
bool UseToolkitTranslation(QLocale::Language language, const std::string& appFolder);
