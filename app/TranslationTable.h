#pragma once
// Where every text of the language file goes: one row per key, naming the property the key's
// text is written to, in the order the texts are applied (the main window's caption, then each
// command's caption and hint, then menus, tool panels and the secondary windows).
#include <QString>

#include <string>
#include <vector>

class QObject;
class TMainForm;

enum class TextProperty {
    WindowCaption,   // a window's title
    MenuCaption,     // a menu's title
    ActionCaption,   // a command's caption
    ActionHint,      // a command's hint: tool tip and status-bar text, split at "|"
    PanelCaption,    // a tool panel's caption
    SectionCaption,  // the caption of a tool panel's section
    ItemCaption,     // the caption of an entry of a tool panel's section
    MemoText,        // the whole text of a memo
    LabelCaption,    // a label's (or link label's) caption
    ButtonCaption,   // a button's caption
    LinkTarget,      // a link label's target: the program's folder followed by the text
};

struct TranslationRow
{
    const char* key;
    TextProperty property;
    QObject* (*target)(TMainForm& form);  // the object written; null when it does not exist (yet)
    int section = -1;                     // SectionCaption, ItemCaption
    int item = -1;                        // ItemCaption
};

// The rows in the order they are applied.
const std::vector<TranslationRow>& TranslationRows();

// Writes text (UTF-8) to the row's property. A row whose target does not exist is skipped.
void ApplyTranslationRow(TMainForm& form, const TranslationRow& row, const std::string& text);

// What the row's property holds now: for a hint the tool tip, followed by "|" and the status-bar
// text when the two differ; for a link target the whole target. A null string when the target
// does not exist.
QString TranslatedText(TMainForm& form, const TranslationRow& row);
