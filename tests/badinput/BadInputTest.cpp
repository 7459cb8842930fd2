// Every damaged file of the test data goes through the reader the program uses for its kind,
// and is refused: no crash, no runaway memory or time, a reason for the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/BdfFont.h"
#include "platform/gdi/Picture.h"
#include "tests/badinput/DamagedFiles.h"
#include "tests/support/NotAFile.h"

namespace {

TEST(BadInputs, EveryDamagedFontIsRefusedWithAReason) {
    for (const std::string& file : FilesIn("fonts")) {
        ExpectQuickly(file, [&] {
            std::string refusal;
            EXPECT_EQ(gdi::BdfFont::Load(file, &refusal), nullptr) << file;
            EXPECT_FALSE(refusal.empty()) << file;
        });
    }
}

TEST(BadInputs, EveryDamagedPictureIsAnInvalidPicture) {
    for (const std::string& file : FilesIn("pictures")) {
        ExpectQuickly(file, [&] {
            gdi::PictureError error = gdi::PictureError::None;
            std::string refusal;
            EXPECT_EQ(gdi::Picture::Load(file, &error, &refusal), nullptr) << file;
            EXPECT_EQ(error, gdi::PictureError::InvalidPicture) << file;
            EXPECT_FALSE(refusal.empty()) << file;
        });
    }
}

// A FIFO, a link to a device, a folder or a socket under a font's or a picture's name is no font
// and no picture: refused at once, saying what is there.
TEST(BadInputs, WhatIsNoFileIsNoFontAndNoPicture) {
    const std::string folder = ::testing::TempDir() + "not-a-file-" + std::to_string(::getpid());
    std::vector<std::string> fifos;
    for (const NotAFile& thing : NotAFile::All()) {
        PutInPlace(thing, folder + "/" + thing.name + ".bdf");
        PutInPlace(thing, folder + "/" + thing.name + ".bmp");
        fifos.push_back(folder + "/" + thing.name + ".bdf");
        fifos.push_back(folder + "/" + thing.name + ".bmp");
    }
    const FifoWatchdog watchdog(fifos);
    for (const NotAFile& thing : NotAFile::All()) {
        SCOPED_TRACE(thing.name);
        ExpectQuickly(thing.name, [&] {
            const std::string font = folder + "/" + thing.name + ".bdf";
            std::string refusal;
            EXPECT_EQ(gdi::BdfFont::ReadFamily(font, &refusal), std::nullopt);
            EXPECT_EQ(refusal, std::string("it ") + thing.reason);
            EXPECT_EQ(gdi::BdfFont::Load(font, &refusal), nullptr);
            EXPECT_EQ(refusal, std::string("it ") + thing.reason);
            gdi::PictureError error = gdi::PictureError::None;
            EXPECT_EQ(gdi::Picture::Load(folder + "/" + thing.name + ".bmp", &error, &refusal),
                      nullptr);
            EXPECT_EQ(error, gdi::PictureError::InvalidPicture);
            EXPECT_EQ(refusal, thing.reason);
        });
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
