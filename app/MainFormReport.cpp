// "Get Beauty Index": the score of the measurement and the web report.
#include "app/MainForm.h"

#include <QLabel>
#include <QLocale>

#include "app/AboutBox.h"
#include "app/SiteAddresses.h"
#include "lang/LanguageStore.h"
#include "platform/gui/ShellOpen.h"
#include "score/FigureText.h"
#include "score/ReportUrl.h"

void TMainForm::AcGetBeautyIndexExecute()
{
    // A failure of the score leaves LastResult as it was.
    LastResult = ScoreMeasurement(Measure, LocaleDecimalSeparator());
    if (IsIncompleteResult(LastResult)) {
        std::string message = "Please finish measuring all parameters.";
        TryTranslate(message, MainSectionIndex, "errorMeausuresNotComplete");
        ShowError(message);
        return;
    }
    platform::ShellOpenOrRaise(ReportUrl(SiteBaseUrl, GetCountryCode(true), LastResult, VersionText()));
}

std::string TMainForm::VersionText() const
{
    if (m_aboutBox == nullptr || m_aboutBox->LabVerValue == nullptr)
        return ProgramVersion;
    return m_aboutBox->LabVerValue->text().toUtf8().toStdString();
}

std::string TMainForm::LocaleDecimalSeparator()
{
    // The default locale is the user's, unless the program chose another one.
    return QLocale().decimalPoint().toUtf8().toStdString();
}
