// Help, the home page and the maker's site: the topic rules from tables, and the targets the
// desktop's opener receives through the real windows.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

#include "AppTestSupport.h"
#include "FakeOpener.h"
#include "app/SiteAddresses.h"
#include "app/SiteQuery.h"
#include "app/toolpanel/ToolPanel.h"
#include "app/toolpanel/ToolPanelItem.h"
#include "import/ErrorMsgForm.h"
#include "lang/LanguageStore.h"
#include "platform/gui/NpsUrl.h"

namespace {

using Window = FocusSnapshot::Window;

// One table row: a focus snapshot, the topic expected from it, and the site query expected for
// version 1.5.0.
struct TopicCase
{
    const char* name;
    FocusSnapshot focus;
    const char* topic;
    const char* query;  // for the version 1.5.0
};

class Topic : public ::testing::TestWithParam<TopicCase>
{
};

// Checks ActiveTopic and, from its topic, SiteQuery, so each row covers both steps.
TEST_P(Topic, FromTheFocus)
{
    const TopicCase& c = GetParam();
    const std::string topic = ActiveTopic(c.focus);
    EXPECT_EQ(topic, c.topic);
    EXPECT_EQ(SiteQuery("1.5.0", topic), c.query);
}

// The three windows in a fixed order, none of them active, some with a focused control and some
// without.
const std::vector<Window> NoneActive{
    {"frmErrorMsg", false, "BtnOK"}, {"frmImportDlg", false, std::nullopt}, {"AboutBox", false, std::nullopt}};

// The rows lay out the rule. A focused control in the main window gives ".Name". Without one, the
// first active window in list order gives its name, plus ".Control" when it has one. No active
// window gives an empty topic and a query without "_". The last argument names each test after its
// row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Topic,
    ::testing::Values(TopicCase{"MainWindowControl", {"MemInfo", NoneActive}, ".MemInfo", "?vqk1.5.0_.MemInfo"},
                      // The main window's focused control wins even while another window is active.
                      TopicCase{"MainWindowControlBeforeActiveWindow",
                                {"Image", {{"frmErrorMsg", true, "BtnOK"}}},
                                ".Image",
                                "?vqk1.5.0_.Image"},
                      TopicCase{"ActiveWindowWithControl",
                                {std::nullopt, {{"frmErrorMsg", true, "BtnHelp"}, {"frmImportDlg", false, "BtnNext"}}},
                                "frmErrorMsg.BtnHelp",
                                "?vqk1.5.0_frmErrorMsg.BtnHelp"},
                      TopicCase{"ActiveWindowWithoutControl",
                                {std::nullopt,
                                 {{"frmErrorMsg", false, "BtnOK"},
                                  {"frmImportDlg", false, std::nullopt},
                                  {"AboutBox", true, std::nullopt}}},
                                "AboutBox",
                                "?vqk1.5.0_AboutBox"},
                      TopicCase{"FirstActiveInOrder",
                                {std::nullopt,
                                 {{"frmErrorMsg", false, "BtnOK"},
                                  {"frmImportDlg", true, "BtnNext"},
                                  {"AboutBox", true, std::nullopt}}},
                                "frmImportDlg.BtnNext",
                                "?vqk1.5.0_frmImportDlg.BtnNext"},
                      TopicCase{"NothingActive", {std::nullopt, NoneActive}, "", "?vqk1.5.0"},  // no "_"
                      TopicCase{"NoWindowsAtAll", {std::nullopt, {}}, "", "?vqk1.5.0"}),
    [](const ::testing::TestParamInfo<TopicCase>& param) { return std::string(param.param.name); });

// The country code is placed between the site root and the query as given, backslash included.
TEST(HomePageUrl, CountryCodePresentAndAbsent)
{
    EXPECT_EQ(HomePageUrl("http://site.example/", "", "?vqk1.5.0"), "http://site.example/?vqk1.5.0");
    EXPECT_EQ(HomePageUrl("http://site.example/", "ru\\", "?vqk1.5.0_.MemInfo"),
              "http://site.example/ru\\?vqk1.5.0_.MemInfo");
}

class HelpCommands : public ShownProgram
{
protected:
    void SetUp() override
    {
        ShownProgram::SetUp();
        // Makes the main form the active window, so key clicks and focus reach it.
        QApplication::setActiveWindow(m_form);
    }

    // The language table is global, so it is cleared and the next test starts with the built-in
    // texts.
    void TearDown() override { ClearLanguageTable(); }

    // Loads one of the program's own language files, and points the help link where the
    // interface translation points it.
    void useLanguage(const char* file)
    {
        ASSERT_TRUE(LoadLanguageFile(m_form->AppFolder + "lng/" + file));
        m_form->MainSectionIndex = FindSection("MainForm");
        // The section index belongs to the loaded table, so it is looked up again before the help
        // link is translated.
        m_form->LabURL->Url = m_form->AppFolder + TranslateKey(m_form->MainSectionIndex, "LabURL.URL");
    }

    // Built with each fixture, so PATH points at the FakeOpener script for the whole test and is
    // restored when the fixture is destroyed.
    FakeOpener m_opener;
};

TEST_F(HelpCommands, F1OpensTheHelpPageOfTheLanguageAsAFileLink)
{
    for (const char* language : {"english.lng", "russian.lng"}) {
        useLanguage(language);
        QTest::keyClick(m_form, Qt::Key_F1);
        // received() removes the record it read, so the second language waits for a fresh run.
        const std::optional<std::string> target = m_opener.received();
        ASSERT_TRUE(target.has_value()) << language;
        ASSERT_TRUE(target->starts_with("file:" + m_form->AppFolder + "help/")) << *target;
        // substr(5) drops "file:" so the path itself can be checked to exist.
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(target->substr(5)))) << *target;
    }
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(HelpCommands, TheErrorWindowsHelpButtonOpensTheSameTarget)
{
    useLanguage("english.lng");
    // The test wires the button to the form's handler itself before clicking it.
    QObject::connect(m_windows.frmErrorMsg->BtnHelp, &QPushButton::clicked, m_form, &TMainForm::BtnHelpClick);
    m_form->ShowError("Something to explain.");
    QTest::mouseClick(m_windows.frmErrorMsg->BtnHelp, Qt::LeftButton);
    EXPECT_EQ(m_opener.received(), "file:" + m_form->AppFolder + "help/english/index.html");
    EXPECT_TRUE(m_windows.frmErrorMsg->isVisible());  // it stays open
}

TEST_F(HelpCommands, AMissingHelpFileOrOpenerIsNotReported)
{
    m_form->LabURL->Url = m_form->AppFolder + "UNTRANSLATED";
    m_form->AcHelp->trigger();
    // A link to a file that does not exist is still handed to the opener as given.
    EXPECT_EQ(m_opener.received(), "file:" + m_form->AppFolder + "UNTRANSLATED");
    // While this object lives, PATH holds only an empty folder. Its destructor restores the PATH
    // that held the outer script, because the two objects are destroyed in reverse order.
    FakeOpener missing(FakeOpener::Present::No);
    m_form->AcHelp->trigger();
    // A failed help opening shows nothing.
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(HelpCommands, TheHomePageNamesTheFocusedControl)
{
    m_form->MemInfo->setFocus();
    // From the Web section of the import panel, which runs the command.
    ToolPanelItem* visit = m_form->ToolPanelImport->item(2, 0);
    QTest::mouseClick(visit, Qt::LeftButton, {}, visit->rect().center());
    EXPECT_EQ(m_opener.received(), std::string(SiteBaseUrl) + "?vqk1.5.0_.MemInfo");
    // The command leaves the form with the arrow cursor.
    EXPECT_EQ(m_form->cursor().shape(), Qt::ArrowCursor);

    // The Russian file supplies the country code "ru\".
    useLanguage("russian.lng");  // it has a country code
    m_form->MemInfo->setFocus();
    m_form->AcGoToHomePage->trigger();
    EXPECT_EQ(m_opener.received(), std::string(SiteBaseUrl) + "ru\\?vqk1.5.0_.MemInfo");
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(HelpCommands, WithoutAFocusedControlTheActiveWindowIsTheTopic)
{
    // With no focused control, the topic has to come from the active window.
    if (QWidget* focused = m_form->focusWidget())
        focused->clearFocus();
    ASSERT_EQ(m_form->focusWidget(), nullptr);
    m_form->ShowError("Something to explain.");
    QApplication::setActiveWindow(m_windows.frmErrorMsg);
    m_windows.frmErrorMsg->BtnOK->setFocus();
    ASSERT_TRUE(m_windows.frmErrorMsg->isActiveWindow());
    // The query is checked on its own first, then the address the opener receives.
    EXPECT_EQ(m_form->GetSiteQuery(), "?vqk1.5.0_frmErrorMsg.BtnOK");
    m_form->AcGoToHomePage->trigger();
    EXPECT_EQ(m_opener.received(), std::string(SiteBaseUrl) + "?vqk1.5.0_frmErrorMsg.BtnOK");
}

TEST_F(HelpCommands, AHomePageTheShellCannotOpenIsReported)
{
    FakeOpener missing(FakeOpener::Present::No);
    m_form->AcGoToHomePage->trigger();
    ASSERT_EQ(m_errors.shown.size(), 1u);
    // Unlike help, a failed home page is reported once, with the message ShellOpen builds, led by
    // the program's name.
    EXPECT_TRUE(m_errors.shown[0].startsWith(QStringLiteral("xdg-open: "))) << m_errors.shown[0].toStdString();
}

TEST_F(HelpCommands, TheAboutBoxsSiteLabelOpensTheMakersSite)
{
    TAboutBox* about = m_windows.AboutBox;
    for (int run = 0; run < 2; ++run) {  // the handler is attached once, not once per showing
        // Queued before the trigger, so the click happens while the box is showing, and closing
        // the box ends that showing.
        QTimer::singleShot(0, about, [about] {
            QTest::mouseClick(about->LabHomePage, Qt::LeftButton, {}, QPoint(5, 5));
            about->close();
        });
        m_form->acHelpAbout->trigger();
        EXPECT_EQ(m_opener.received(), std::string(MakerSiteUrl));
        // Waits to confirm that no second run follows the click, as a handler attached twice would
        // cause.
        EXPECT_TRUE(m_opener.notStarted());  // opened once
    }
}

TEST(AboutBox, MaroonIsCutOutOfTheWindow)
{
    TAboutBox about(nullptr);
    EXPECT_EQ(about.size(), QSize(263, 268));
    const QRegion mask = about.mask();
    ASSERT_FALSE(mask.isEmpty());
    // (0, 0) and (262, 267) are the first and last pixels of a 263x268 window.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));  // the rounded corners are maroon
    EXPECT_FALSE(mask.contains(QPoint(262, 267)));
    EXPECT_TRUE(mask.contains(QPoint(131, 134)));
    for (QWidget* child : {static_cast<QWidget*>(about.ImgIco), static_cast<QWidget*>(about.LabProgramName),
                           static_cast<QWidget*>(about.LabVerValue), static_cast<QWidget*>(about.LabHomePage)})
        EXPECT_TRUE(mask.contains(child->geometry().center())) << child->objectName().toStdString();
    EXPECT_EQ(about.LabHomePage->text(), QString::fromUtf8(MakerSiteUrl).remove(QStringLiteral("http://")).remove('/'));
}

}  // namespace
