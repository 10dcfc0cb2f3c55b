// Help, the home page, the about box and the maker's site.
#include "app/MainForm.h"

#include <QWidget>

#include "app/AboutBox.h"
#include "app/SiteAddresses.h"
#include "app/SiteQuery.h"
#include "import/ErrorMsgForm.h"
#include "import/ImportDlg.h"
#include "platform/core/Utf8Text.h"
#include "platform/gui/GuardedCall.h"
#include "platform/gui/NpsUrl.h"
#include "platform/gui/ShellOpen.h"

namespace {

// The name a focused widget goes by: its own object name, or that of the nearest named widget
// around it inside its window (Qt's inner parts, such as a text box's viewport, carry none).
std::optional<std::string> ControlName(const QWidget* window, const QWidget* focused)
{
    // Two kinds of "no name": nothing at all when focus is outside the window's children, but an
    // empty string when focus is inside and no widget on the way up has a usable name.
    if (focused == nullptr || focused == window)
        return std::nullopt;
    // Walks up the parents from the focused widget and stops before the window itself, so the
    // window's own name is never given as a control name.
    for (const QWidget* w = focused; w != nullptr && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
            return platform::ToUtf8(name);
    }
    return std::string();
}

FocusSnapshot::Window WindowFocus(const QWidget* window)
{
    FocusSnapshot::Window entry;
    // Gives a default entry for a null window; GetActiveTopic already leaves null windows out
    // before calling.
    if (window == nullptr)
        return entry;
    entry.name = platform::ToUtf8(window->objectName());
    entry.active = window->isActiveWindow();
    // focusWidget() is the window's own focus child, so a dialog that is open but inactive still
    // reports the control that last had focus in it.
    entry.control = ControlName(window, window->focusWidget());
    return entry;
}

}  // namespace

void TMainForm::AcHelpExecute()
{
    // Help has no page of its own: it clicks the LabURL link, so the menu command, F1 and the help
    // button all act like a click on that link. Nothing happens while LabURL is absent.
    if (LabURL != nullptr)
        LabURL->click();
}

void TMainForm::BtnHelpClick()
{
    if (LabURL != nullptr)
        LabURL->click();
}

void TMainForm::AcGoToHomePageExecute()
{
    // The address carries the country code and a query built from the version and the control or
    // dialog in use.
    platform::ShellOpenOrRaise(HomePageUrl(SiteBaseUrl, GetCountryCode(true), GetSiteQuery()));
}

void TMainForm::actGotoTessomarkExecute()
{
    platform::ShellOpenOrRaise(MakerSiteUrl);
}

void TMainForm::HelpAbout1Execute()
{
    if (m_aboutBox == nullptr)
        return;
    // Connected only the first time the box is shown; otherwise each later show would add another
    // connection and one click would open the site several times.
    if (!m_homePageLinkAttached && m_aboutBox->LabHomePage != nullptr) {
        connect(m_aboutBox->LabHomePage, &TNpsUrl::clicked, this,
                [this] { platform::RunGuarded(m_errorDisplay, [this] { actGotoTessomarkExecute(); }); });
        m_homePageLinkAttached = true;
    }
    m_aboutBox->exec();
}

std::string TMainForm::GetSiteQuery() const
{
    return SiteQuery(versionText(), GetActiveTopic());
}

std::string TMainForm::GetActiveTopic() const
{
    FocusSnapshot focus;
    focus.mainControl = ControlName(this, focusWidget());
    // Fixed order: error message, import wizard, about box. Dialogs not yet created are skipped.
    for (const QWidget* window : {static_cast<const QWidget*>(m_errorMsg), static_cast<const QWidget*>(m_importDlg),
                                  static_cast<const QWidget*>(m_aboutBox)})
        if (window != nullptr)
            focus.windows.push_back(WindowFocus(window));
    return ActiveTopic(focus);
}
