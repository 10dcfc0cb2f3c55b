// "Get Beauty Index": the score of the measurement and the web report.
#include "app/MainForm.h"

#include <QLabel>
#include <QLocale>

#include "app/AboutBox.h"
#include "app/SiteAddresses.h"
#include "lang/LanguageStore.h"
#include "platform/core/Utf8Text.h"
#include "platform/gui/ShellOpen.h"
#include "score/FigureText.h"
#include "score/ReportUrl.h"

void TMainForm::AcGetBeautyIndexExecute()
{
    // A failure of the score leaves LastResult as it was.
    LastResult = ScoreMeasurement(Measure, localeDecimalSeparator());
    if (IsIncompleteResult(LastResult)) {
        std::string message = "Please finish measuring all parameters.";
        TryTranslate(message, MainSectionIndex, "errorMeausuresNotComplete");
        ShowError(message);
        return;
    }
    platform::ShellOpenOrRaise(ReportUrl(SiteBaseUrl, GetCountryCode(true), LastResult, versionText()));
}

std::string TMainForm::versionText() const
{
    if (m_aboutBox == nullptr || m_aboutBox->LabVerValue == nullptr)
        return ProgramVersion;
    return platform::ToUtf8(m_aboutBox->LabVerValue->text());
}

std::string TMainForm::localeDecimalSeparator()
{
    // The default locale is the user's, unless the program chose another one.
    return platform::ToUtf8(QLocale().decimalPoint());
}
