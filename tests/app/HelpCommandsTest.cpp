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

struct TopicCase
{
    const char* name;
    FocusSnapshot focus;
    const char* topic;
    const char* query;  // for the version 1.5.0
};

class Topic : public ::testing::TestWithParam<TopicCase>
{};

TEST_P(Topic, FromTheFocus)
{
    const TopicCase& c = GetParam();
    const std::string topic = ActiveTopic(c.focus);
    EXPECT_EQ(topic, c.topic);
    EXPECT_EQ(SiteQuery("1.5.0", topic), c.query);
}

const std::vector<Window> NoneActive{{"frmErrorMsg", false, "BtnOK"}, {"frmImportDlg", false, std::nullopt},
                                     {"AboutBox", false, std::nullopt}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Topic,
    ::testing::Values(
        TopicCase{"MainWindowControl", {"MemInfo", NoneActive}, ".MemInfo", "?vqk1.5.0_.MemInfo"},
        // The main window's focused control wins even while another window is active.
        TopicCase{"MainWindowControlBeforeActiveWindow",
                  {"Image", {{"frmErrorMsg", true, "BtnOK"}}}, ".Image", "?vqk1.5.0_.Image"},
        TopicCase{"ActiveWindowWithControl",
                  {std::nullopt, {{"frmErrorMsg", true, "BtnHelp"}, {"frmImportDlg", false, "BtnNext"}}},
                  "frmErrorMsg.BtnHelp", "?vqk1.5.0_frmErrorMsg.BtnHelp"},
        TopicCase{"ActiveWindowWithoutControl",
                  {std::nullopt, {{"frmErrorMsg", false, "BtnOK"}, {"frmImportDlg", false, std::nullopt},
                                  {"AboutBox", true, std::nullopt}}},
                  "AboutBox", "?vqk1.5.0_AboutBox"},
        TopicCase{"FirstActiveInOrder",
                  {std::nullopt, {{"frmErrorMsg", false, "BtnOK"}, {"frmImportDlg", true, "BtnNext"},
                                  {"AboutBox", true, std::nullopt}}},
                  "frmImportDlg.BtnNext", "?vqk1.5.0_frmImportDlg.BtnNext"},
        TopicCase{"NothingActive", {std::nullopt, NoneActive}, "", "?vqk1.5.0"},  // no "_"
        TopicCase{"NoWindowsAtAll", {std::nullopt, {}}, "", "?vqk1.5.0"}),
    [](const ::testing::TestParamInfo<TopicCase>& param) { return std::string(param.param.name); });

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
        QApplication::setActiveWindow(form);
    }

    void TearDown() override { ClearLanguageTable(); }

    // Loads one of the program's own language files, and points the help link where the
    // interface translation points it.
    void useLanguage(const char* file)
    {
        ASSERT_TRUE(LoadLanguageFile(form->AppFolder + "lng/" + file));
        form->MainSectionIndex = FindSection("MainForm");
        form->LabURL->Url = form->AppFolder + TranslateKey(form->MainSectionIndex, "LabURL.URL");
    }

    FakeOpener opener;
};

TEST_F(HelpCommands, F1OpensTheHelpPageOfTheLanguageAsAFileLink)
{
    for (const char* language : {"english.lng", "russian.lng"}) {
        useLanguage(language);
        QTest::keyClick(form, Qt::Key_F1);
        const std::optional<std::string> target = opener.received();
        ASSERT_TRUE(target.has_value()) << language;
        ASSERT_TRUE(target->starts_with("file:" + form->AppFolder + "help/")) << *target;
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(target->substr(5)))) << *target;
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(HelpCommands, TheErrorWindowsHelpButtonOpensTheSameTarget)
{
    useLanguage("english.lng");
    QObject::connect(windows.frmErrorMsg->BtnHelp, &QPushButton::clicked, form, &TMainForm::BtnHelpClick);
    form->ShowError("Something to explain.");
    QTest::mouseClick(windows.frmErrorMsg->BtnHelp, Qt::LeftButton);
    EXPECT_EQ(opener.received(), "file:" + form->AppFolder + "help/english/index.html");
    EXPECT_TRUE(windows.frmErrorMsg->isVisible());  // it stays open
}

TEST_F(HelpCommands, AMissingHelpFileOrOpenerIsNotReported)
{
    form->LabURL->Url = form->AppFolder + "UNTRANSLATED";
    form->AcHelp->trigger();
    EXPECT_EQ(opener.received(), "file:" + form->AppFolder + "UNTRANSLATED");
    FakeOpener missing(FakeOpener::Present::No);
    form->AcHelp->trigger();
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(HelpCommands, TheHomePageNamesTheFocusedControl)
{
    form->MemInfo->setFocus();
    // From the Web section of the import panel, which runs the command.
    ToolPanelItem* visit = form->ToolPanelImport->item(2, 0);
    QTest::mouseClick(visit, Qt::LeftButton, {}, visit->rect().center());
    EXPECT_EQ(opener.received(), std::string(SiteBaseUrl) + "?vqk1.5.0_.MemInfo");
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);

    useLanguage("russian.lng");  // it has a country code
    form->MemInfo->setFocus();
    form->AcGoToHomePage->trigger();
    EXPECT_EQ(opener.received(), std::string(SiteBaseUrl) + "ru\\?vqk1.5.0_.MemInfo");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(HelpCommands, WithoutAFocusedControlTheActiveWindowIsTheTopic)
{
    if (QWidget* focused = form->focusWidget())
        focused->clearFocus();
    ASSERT_EQ(form->focusWidget(), nullptr);
    form->ShowError("Something to explain.");
    QApplication::setActiveWindow(windows.frmErrorMsg);
    windows.frmErrorMsg->BtnOK->setFocus();
    ASSERT_TRUE(windows.frmErrorMsg->isActiveWindow());
    EXPECT_EQ(form->GetSiteQuery(), "?vqk1.5.0_frmErrorMsg.BtnOK");
    form->AcGoToHomePage->trigger();
    EXPECT_EQ(opener.received(), std::string(SiteBaseUrl) + "?vqk1.5.0_frmErrorMsg.BtnOK");
}

TEST_F(HelpCommands, AHomePageTheShellCannotOpenIsReported)
{
    FakeOpener missing(FakeOpener::Present::No);
    form->AcGoToHomePage->trigger();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].startsWith(QStringLiteral("xdg-open: "))) << errors.shown[0].toStdString();
}

TEST_F(HelpCommands, TheAboutBoxsSiteLabelOpensTheMakersSite)
{
    TAboutBox* about = windows.AboutBox;
    for (int run = 0; run < 2; ++run) {  // the handler is attached once, not once per showing
        QTimer::singleShot(0, about, [about] {
            QTest::mouseClick(about->LabHomePage, Qt::LeftButton, {}, QPoint(5, 5));
            about->close();
        });
        form->acHelpAbout->trigger();
        EXPECT_EQ(opener.received(), std::string(MakerSiteUrl));
        EXPECT_TRUE(opener.notStarted());  // opened once
    }
}

TEST(AboutBox, MaroonIsCutOutOfTheWindow)
{
    TAboutBox about(nullptr);
    EXPECT_EQ(about.size(), QSize(263, 268));
    const QRegion mask = about.mask();
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));  // the rounded corners are maroon
    EXPECT_FALSE(mask.contains(QPoint(262, 267)));
    EXPECT_TRUE(mask.contains(QPoint(131, 134)));
    for (QWidget* child : {static_cast<QWidget*>(about.ImgIco), static_cast<QWidget*>(about.LabProgramName),
                           static_cast<QWidget*>(about.LabVerValue), static_cast<QWidget*>(about.LabHomePage)})
        EXPECT_TRUE(mask.contains(child->geometry().center())) << child->objectName().toStdString();
    EXPECT_EQ(about.LabHomePage->text(), QString::fromUtf8(MakerSiteUrl).remove(QStringLiteral("http://")).remove('/'));
}

} // namespace
