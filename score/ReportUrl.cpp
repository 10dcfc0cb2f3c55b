/*
 * Joins the report address in a fixed order; the figure texts go in as WriteFigureTexts wrote
 * them, so an empty text gives an empty parameter.
 */
#include "score/ReportUrl.h"

std::string ReportUrl(std::string_view siteBase, std::string_view countryCode, const TBeautyResult& result,
                      std::string_view version)
{
    std::string url;
    url.append(siteBase).append(countryCode).append("beautyreport.php?");
    url.append("beauty=").append(result.BeautyText);
    url.append("&rank=").append(result.RankText);
    url.append("&per=").append(result.PerText);
    url.append("&ver=").append(version);
    return url;
}
