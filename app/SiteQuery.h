#pragma once
// The product home page's address and its query. The query names the program's version and the
// place the user was at (the topic), so the site can offer the matching page:
// "?vqk" + version, then "_" + topic when there is one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which window and control had the focus, by their object names, when the command ran.
struct FocusSnapshot
{
    struct Window
    {
        std::string name;                    // the window's object name
        bool active = false;                 // it is the active window
        std::optional<std::string> control;  // its focused control, when it has one
    };

    std::optional<std::string> mainControl;  // the main window's focused control
    std::vector<Window> windows;             // the secondary windows, in the order they are asked
};

// "." + the main window's focused control; else the first active secondary window's name, with
// "." + its focused control when it has one; else empty.
std::string ActiveTopic(const FocusSnapshot& focus);

// "?vqk" + version, and "_" + topic unless the topic is empty.
std::string SiteQuery(std::string_view version, std::string_view topic);

// siteBase ends in "/"; countryCode is empty or the code followed by "\". Nothing is escaped.
std::string HomePageUrl(std::string_view siteBase, std::string_view countryCode, std::string_view query);
