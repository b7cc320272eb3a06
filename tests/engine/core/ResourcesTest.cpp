/*
 * Writes small text files into a temporary asset directory and reads them back through Resources,
 * checking the bytes returned and the names that give nothing.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

// The asset directory is shared by the whole process, so SetUp saves the current one before
// replacing it and TearDown puts it back for later tests.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(ARCADE_TEST_TMP) / "resources";
        std::filesystem::create_directories(dir_);
        previous_ = Resources::assetDir();
        Resources::SetAssetDir(dir_);
    }
    void TearDown() override { Resources::SetAssetDir(previous_); }
    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps "\r\n" and the byte order mark as given. The temporary stream closes
        // at the end of the statement, so the file is complete before it is read.
        std::ofstream(dir_ / (name + ".txt"), std::ios::binary) << bytes;
    }
    std::filesystem::path dir_, previous_;
};

TEST_F(ResourcesTest, ReadsUtf8AndDropsALeadingByteOrderMark) {
    Write("names", "\xEF\xBB\xBF小明\n阿花\n");
    Write("plain", "a\r\nb");
    EXPECT_EQ(Resources::LoadText("names"), "小明\n阿花\n");
    EXPECT_EQ(Resources::LoadText("plain"), "a\r\nb");
}

TEST_F(ResourcesTest, MissingOrEscapingNamesGiveNothing) {
    log::Capture capture;
    EXPECT_EQ(Resources::LoadText("absent"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    EXPECT_EQ(Resources::LoadText(""), std::nullopt);
    EXPECT_TRUE(capture.Contains("absent"));
}
