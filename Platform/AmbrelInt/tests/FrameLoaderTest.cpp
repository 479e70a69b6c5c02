#include "AmbrelInt/IFrameLoader.h"

#include "Fenwarp/FrameInfo.h"
#include "Trivane/IDataVideo.h"
#include "Trivane/IImageMetadata.h"

#include <gtest/gtest.h>

#include <string>

namespace Kelvor::Ambrel {
namespace {

class NoFrames : public IFrameLoader {
public:
    SP<Proc::IDataVideo> LoadFrame(SP<Proc::IDataVideo>, ioPath const&, Proc::SettingsColorspaceConverter const&,
                                   SP<Proc::IImageMetadata> const&) const override
    {
        return {};
    }
    Conf::FrameInfo GetFrameInfo(ioPath const&, SP<Proc::IImageMetadata> const&) const override
    {
        VELMORA_THROW(FrameLoadException, "not used here");
    }
};

class FrameLoaderTest : public ::testing::Test {
protected:
    void TearDown() override { RegisterFrameLoader(nullptr); }
};

TEST_F(FrameLoaderTest, WithoutARegisteredLoaderLoadingFailsWithAClearError)
{
    RegisterFrameLoader(nullptr);
    try {
        GetFrameLoader();
        FAIL() << "a loader was handed out although none is registered";
    } catch (FrameLoadException const& e) {
        auto const* description = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(description, nullptr);
        EXPECT_NE(description->find("No image loader is registered"), std::string::npos) << *description;
    }
}

TEST_F(FrameLoaderTest, TheLastRegisteredLoaderIsHandedOut)
{
    auto const first = std::make_shared<NoFrames const>();
    auto const second = std::make_shared<NoFrames const>();
    RegisterFrameLoader(first);
    RegisterFrameLoader(second);
    EXPECT_EQ(GetFrameLoader(), second);
}

} // namespace
} // namespace Kelvor::Ambrel
