// An invalid language file is the program's one fatal case: the message, then a deferred quit.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/LanguageFailure.h"
#include "lang/LanguageStore.h"

namespace {

TEST(LanguageFailure, InvalidFileShowsTheFatalMessageThenAsksToQuit)
{
    std::vector<std::string> calls;
    SetInvalidLanguageFileHandler(MakeInvalidLanguageFileHandler(
        [&](const QString& text, const QString& caption) {
            calls.push_back("message:" + text.toStdString() + "|" + caption.toStdString());
        },
        [&] { calls.push_back("quit"); }));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.lng"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Caption=before any section\n[MainForm]\nCaption=Rovo Velora\n");
    file.close();

    EXPECT_TRUE(LoadLanguageFile(path.toStdString()));  // read, although invalid
    EXPECT_EQ(calls, (std::vector<std::string>{"message:Invalid language file|Fatal error", "quit"}));
    EXPECT_EQ(FindSection("MainForm"), -1);  // the table is left empty
    SetInvalidLanguageFileHandler({});
}

}  // namespace
