#pragma once
// The address of the web report: a plain concatenation of the site's root, the language's country
// code, the page and the query with the three figure texts and the program's version. Nothing in
// it is escaped.
#include <string>
#include <string_view>

#include "score/BeautyScore.h"

// siteBase ends in "/"; countryCode is empty or the code followed by "\".
std::string ReportUrl(std::string_view siteBase, std::string_view countryCode, const TBeautyResult& result,
                      std::string_view version);
