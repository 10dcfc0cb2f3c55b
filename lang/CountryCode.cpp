/*
 * Reads the language table's country code, optionally followed by a backslash.
 */
#include "lang/CountryCode.h"

#include "lang/LanguageStore.h"

std::string CountryCode(int section, bool trailingSeparator)
{
    std::string code = TranslateKey(section, "countryCod");
    // The literal UNTRANSLATED becomes an empty code.
    if (code == "UNTRANSLATED")
        return {};
    if (trailingSeparator)
        code += '\\';
    return code;
}
