// Reading whole files as bytes, with a size limit.

#include "platform/core/FileBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>

using namespace std::string_literals;

namespace {

// Each test gets a fresh temporary folder that is removed with the fixture.
class FileBytes : public testing::Test
{
protected:
    // Binary mode writes "\r\n", NUL and high bytes exactly as given.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileBytes, ReadsEveryByteUnchanged)
{
    // The std::string literal keeps the embedded NUL that a plain char pointer would cut off. The
    // bytes include a BOM, CRLF and 0xFF, and 200000 bytes more push the read past one small
    // buffer.
    const std::string bytes = "\xEF\xBB\xBF[A]\r\n\0\xFF\n"s + std::string(200000, 'x');
    // Starting from "stale" shows the output is replaced, not appended to.
    std::string read = "stale";
    ASSERT_TRUE(ReadFileBytes(write("a.lng", bytes), 1u << 20, read));
    EXPECT_EQ(read, bytes);
}

TEST_F(FileBytes, SizeLimitIsInclusive)
{
    const std::string path = write("a.lng", std::string(100000, 'x'));
    std::string read;
    EXPECT_TRUE(ReadFileBytes(path, 100000, read));
    EXPECT_EQ(read.size(), 100000u);
    // One byte over the limit fails and empties the result that the call before had filled.
    EXPECT_FALSE(ReadFileBytes(path, 99999, read));
    EXPECT_TRUE(read.empty());
}

TEST_F(FileBytes, UnreadablePathsFail)
{
    // A missing file, a folder and the empty path all fail the same way.
    const std::string paths[] = {
        m_dir.filePath("missing").toStdString(),
        m_dir.path().toStdString(),
        "",
    };
    for (const auto& path : paths) {
        std::string read = "stale";
        EXPECT_FALSE(ReadFileBytes(path, 1u << 20, read)) << path;
        EXPECT_TRUE(read.empty());
    }
}

#ifdef Q_OS_UNIX
TEST_F(FileBytes, EndlessDeviceStopsAtTheLimit)
{
    std::string read;
    // /dev/zero never ends, so the read has to give up once past the limit, returning false with
    // nothing kept.
    EXPECT_FALSE(ReadFileBytes("/dev/zero", 1u << 20, read));
    EXPECT_TRUE(read.empty());
}
#endif

}  // namespace
