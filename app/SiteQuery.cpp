/*
 * Builds the home page address from plain strings. ActiveTopic finds where the focus was,
 * SiteQuery adds the version and topic, and HomePageUrl joins the base, country code and query
 * without escaping anything.
 */
#include "app/SiteQuery.h"

std::string ActiveTopic(const FocusSnapshot& focus)
{
    if (focus.mainControl)
        return "." + *focus.mainControl;
    // Only the first active window counts: frmImportDlg with control BtnBack gives
    // frmImportDlg.BtnBack.
    for (const FocusSnapshot::Window& window : focus.windows) {
        if (!window.active)
            continue;
        std::string topic = window.name;
        if (window.control)
            topic += "." + *window.control;
        return topic;
    }
    return {};
}

std::string SiteQuery(std::string_view version, std::string_view topic)
{
    std::string query = "?vqk";
    query.append(version);
    if (!topic.empty())
        query.append("_").append(topic);
    return query;
}

std::string HomePageUrl(std::string_view siteBase, std::string_view countryCode, std::string_view query)
{
    std::string url;
    url.append(siteBase).append(countryCode).append(query);
    return url;
}
