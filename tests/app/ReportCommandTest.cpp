// "Get Beauty Index" through the real window: the address the desktop's opener receives, the
// incomplete measurement, a failing score and a missing opener.
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

#include "../lang/LanguageTestSupport.h"
#include "AppTestSupport.h"
#include "FakeOpener.h"
#include "app/SiteAddresses.h"
#include "import/ErrorMsgForm.h"
#include "lang/LanguageStore.h"
#include "tests/support/MeasureFixture.h"

namespace {

using testsupport::Distances;

// Drives the report command end to end: the shown window gets a language file and a set of
// measured distances, and then Ctrl+F9 is pressed. A fake opener stands in for the desktop's
// address opener; it records the address it would open, or fails as if absent. The cases check the
// address built from the score, the country code and the locale. They also check the message
// window for an incomplete measurement, a score that throws, and whether the form's LastResult is
// replaced or kept. The comments on the distance sets give the beauty, rank and percentage they
// produce.
constexpr Distances WorkedExample{80, 100, 33, 50, 50, 100, 60, 20, 60, 40};         // 15, 95.27, 99.3
constexpr Distances FarFromIdeal{1000, 100, 100, 100, 100, 100, 100, 100, 100, 50};  // Rank < 0
constexpr Distances ZeroDenominator{80, 100, 33, 50, 50, 100, 60, 20, 60, 100};      // E = D6

class ReportCommand : public ShownProgram
{
protected:
    void SetUp() override
    {
        ShownProgram::SetUp();
        // Shortcuts such as Ctrl+F9 fire only in the active window, so the form is made active
        // before any test presses them.
        QApplication::setActiveWindow(m_form);
    }

    void TearDown() override
    {
        // The default locale and the language table are global, so each test's changes are undone
        // here for the next test.
        QLocale::setDefault(m_savedLocale);
        ClearLanguageTable();
    }

    // A language file with the message of the incomplete measurement, and a country code when
    // given one.
    void useLanguage(const std::string& countryCode)
    {
        // The key is spelled exactly as the program reads it, and its value is the text the
        // message window must show.
        std::string text = "[MainForm]\nerrorMeausuresNotComplete=Finish all nine first.\n";
        // An empty code leaves the countryCod line out entirely, so the file carries no country
        // code.
        if (!countryCode.empty())
            text += "countryCod=" + countryCode + "\n";
        ASSERT_TRUE(LoadLanguageFile(m_files.write("test.lng", text)));
        // The form reads its messages through this section index, so the index is refreshed after
        // loading the file.
        m_form->MainSectionIndex = FindSection("MainForm");
    }

    void pressCtrlF9() { QTest::keyClick(m_form, Qt::Key_F9, Qt::ControlModifier); }

    FixtureFolder m_files;
    QLocale m_savedLocale;  // the default locale before the test
};

struct UrlCase
{
    const char* name;
    Distances distances;
    const char* countryCode;
    QLocale locale;
    const char* rest;  // the address after the site's root
};

class ReportAddress : public ReportCommand, public ::testing::WithParamInterface<UrlCase>
{
};

TEST_P(ReportAddress, TheOpenerReceivesExactlyTheAddress)
{
    const UrlCase& c = GetParam();
    FakeOpener opener;
    useLanguage(c.countryCode);
    QLocale::setDefault(c.locale);
    testsupport::FillSlots(m_form->Measure, c.distances);

    pressCtrlF9();

    // The opener must receive the whole address and nothing else: the site's root followed by the
    // case's rest.
    EXPECT_EQ(opener.received(), std::string(SiteBaseUrl) + c.rest);
    EXPECT_TRUE(m_errors.shown.empty());
    EXPECT_FALSE(m_windows.frmErrorMsg->isVisible());
    // Every case fills all slots, so the result records eight ratios even when the rank is sent as
    // error.
    EXPECT_EQ(m_form->LastResult.RatioCount, 8);
}

// With country code ru, "ru\\" comes before the page name. Under the German locale the decimals
// are written with a comma (95,27 and 99,3) while the version keeps its dots. When the rank is not
// above zero, all three values are sent as the word error.
INSTANTIATE_TEST_SUITE_P(Cases, ReportAddress,
                         ::testing::Values(UrlCase{"NoCountryCode", WorkedExample, "", QLocale::c(),
                                                   "beautyreport.php?beauty=15&rank=95.27&per=99.3&ver=1.5.0"},
                                           UrlCase{"CountryCodeWithItsBackslash", WorkedExample, "ru", QLocale::c(),
                                                   "ru\\beautyreport.php?beauty=15&rank=95.27&per=99.3&ver=1.5.0"},
                                           UrlCase{"CommaLocale", WorkedExample, "",
                                                   QLocale(QLocale::German, QLocale::Germany),
                                                   "beautyreport.php?beauty=15&rank=95,27&per=99,3&ver=1.5.0"},
                                           UrlCase{"RankNotAboveZero", FarFromIdeal, "", QLocale::c(),
                                                   "beautyreport.php?beauty=error&rank=error&per=error&ver=1.5.0"}),
                         [](const ::testing::TestParamInfo<UrlCase>& param) { return std::string(param.param.name); });

TEST_F(ReportCommand, AnIncompleteMeasurementShowsTheTranslatedMessageAndOpensNothing)
{
    FakeOpener opener;
    useLanguage("");
    testsupport::FillSlots(m_form->Measure, WorkedExample);
    // Zeroing one segment makes the measurement incomplete, even though every other slot holds the
    // worked example.
    m_form->Measure.Segments[3] = {0.0f, 0.0f, 0.0f, 0.0f};
    // A stale text that must be cleared, because the result is still replaced when the measurement
    // turns out incomplete.
    m_form->LastResult.BeautyText = "old";

    pressCtrlF9();

    EXPECT_TRUE(m_windows.frmErrorMsg->isVisible());
    EXPECT_EQ(m_windows.frmErrorMsg->message(), QStringLiteral("Finish all nine first."));
    EXPECT_EQ(m_form->LastResult.Beauty, -1.0f);  // replaced all the same
    EXPECT_TRUE(m_form->LastResult.BeautyText.empty() && m_form->LastResult.RankText.empty());
    EXPECT_TRUE(opener.notStarted());
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(ReportCommand, WithoutALanguageTheBuiltInMessageIsShown)
{
    FakeOpener opener;
    // No language file is loaded, so the built-in English message is used.
    pressCtrlF9();  // nothing measured at all
    EXPECT_EQ(m_windows.frmErrorMsg->message(), QStringLiteral("Please finish measuring all parameters."));
    EXPECT_TRUE(opener.notStarted());
}

TEST_F(ReportCommand, AFailingScoreIsReportedAndLeavesTheLastResult)
{
    FakeOpener opener;
    testsupport::FillSlots(m_form->Measure, WorkedExample);
    // A first successful run gives LastResult a known value to compare against after the failing
    // run.
    pressCtrlF9();
    ASSERT_TRUE(opener.received().has_value());
    const TBeautyResult before = m_form->LastResult;

    // The last distance now equals the sixth, which, as the constant's comment notes, makes the
    // score divide by zero.
    testsupport::FillSlots(m_form->Measure, ZeroDenominator);
    pressCtrlF9();

    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_EQ(m_errors.shown[0], QStringLiteral("Floating point division by zero"));
    // The failed score leaves the earlier result in place, so these fields still match the first
    // run.
    EXPECT_EQ(m_form->LastResult.Beauty, before.Beauty);
    EXPECT_EQ(m_form->LastResult.RankText, before.RankText);
    EXPECT_TRUE(opener.notStarted());
    EXPECT_FALSE(m_windows.frmErrorMsg->isVisible());
}

TEST_F(ReportCommand, AMissingOpenerIsReportedAndTheResultKept)
{
    // The opener is made absent, so starting it fails and its error text goes to the error
    // display.
    FakeOpener opener(FakeOpener::Present::No);
    testsupport::FillSlots(m_form->Measure, WorkedExample);

    pressCtrlF9();

    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_TRUE(m_errors.shown[0].startsWith(QStringLiteral("xdg-open: "))) << m_errors.shown[0].toStdString();
    EXPECT_GT(m_errors.shown[0].size(), 10);  // and the system's reason
    // The score is computed before the opener fails, so the result texts are those of the worked
    // example.
    EXPECT_EQ(m_form->LastResult.BeautyText, "15");
    EXPECT_EQ(m_form->LastResult.RankText, "95.27");
    EXPECT_EQ(m_form->LastResult.PerText, "99.3");
}

}  // namespace
