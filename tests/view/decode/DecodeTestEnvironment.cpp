// One QCoreApplication for the whole run: QProcess and the image plugins expect one, and the
// metafile helper is found beside the application, in the build's bin/ folder.
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class CoreApplicationEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_decode";
        static char* argv[] = {name, nullptr};
        m_app = new QCoreApplication(argc, argv);
    }
    void TearDown() override { delete m_app; }

private:
    QCoreApplication* m_app = nullptr;
};

[[maybe_unused]] testing::Environment* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);

}  // namespace
