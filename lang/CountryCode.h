#pragma once
// The country code of the language in use: a short code from the language file ("countryCod")
// that picks language-specific pages on the product web site.
#include <string>

// The code read from section of the process-wide table; empty when the key is missing or empty.
// With trailingSeparator a "\" follows a non-empty code, so it can stand directly after a site's
// root in a URL.
std::string CountryCode(int section, bool trailingSeparator);
