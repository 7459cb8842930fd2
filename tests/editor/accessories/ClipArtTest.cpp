/*
 * Tests the clip-art preview window: opening it from the main menu, clicking its seven pictures to
 * add frames to the sign display, and saving pictures with function keys. The fixture loads the
 * one window instance on demand and reads the display through its FrameCount property and GetFrame
 * method. Saves go to the environment's documents folder, named by picture index. The function
 * keys map in order from F2 (113) to picture 0 through F8 (119) to picture 6. Further tests cover
 * damaged, missing, blocked and half-written pictures, and the messages and log entries they
 * produce.
 */
#include <filesystem>

#include "core/LogChannel.h"
#include "editor/frmClipArt.h"
#include "platform/forms/StringTable.h"
#include "platform/os/Paths.h"
#include "tests/editor/accessories/AccessoryFixture.h"
#include "tests/support/DiskFull.h"

namespace {

using zomel::frmClipArt;

class ClipArtTest : public AccessoryTest {
protected:
    // Loads the window only when it is not already loaded. After cmdCancel unloads it, the next
    // call reopens a fresh window, and the exit test relies on this.
    frmClipArt& ClipArt() {
        frmClipArt& window = forms::Instance<frmClipArt>();
        if (!window.IsLoaded()) window.Load();
        return window;
    }
    forms::HostedControl& Display() { return *ClipArt().ViewSign; }
    // Frame numbers start at 1, as the click-order test shows.
    vb::Long Frames() { return Display().Get("FrameCount").ToLong(); }
    gdi::PictureRef Frame(vb::Integer index) {
        return Display().Call("GetFrame", {index}).As<gdi::Picture>();
    }
    // A shift of zero means no modifier key is held.
    void Press(vb::Integer key) {
        vb::Integer shift = 0;
        ClipArt().KeyUp(key, shift);
    }
    // For example, index 6 gives Image6.bmp under the root, which is where F8 (119) saves the
    // seventh picture.
    std::string SavePath(int index) const {
        return env.Root() + "home/Documents/ZomelBuilder/Image" + std::to_string(index) + ".bmp";
    }
};

TEST_F(ClipArtTest, OpensWithTheGraphicsNoteAndSevenPicturesOfTheSignSize) {
    // The window opens modally from the menu click, so its checks must run in this handler while
    // it is shown.
    host.OnModal("frmClipArt", [](forms::Form& form) {
        auto& window = static_cast<frmClipArt&>(form);
        EXPECT_EQ(window.Caption(), "Clip-Art Preview");
        EXPECT_EQ(window.ControlAs<forms::Label>("Label1").Caption(),
                  "< Click on an image to enlarge:");
        for (vb::Integer i = 0; i < 7; ++i) {
            auto picture = gdi::Picture::Load(
                os::JoinPath(os::ProgramFolder(), window.Img(i).Get("Picture").ToString()));
            ASSERT_TRUE(picture) << i;
            EXPECT_EQ(picture->PixelWidth(), 72);
            EXPECT_EQ(picture->PixelHeight(), 48);
        }
        EXPECT_FALSE(window.ViewSign->Visible());
    });
    Main().mnuSignClipArt_Click();
    // Exactly one message box appears, and it carries the sign-size note.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(LastPrompt().find("graphics are for a specific size sign"), std::string::npos);
}

TEST_F(ClipArtTest, ClickedPicturesAccumulateAsFramesOnceEach) {
    ClipArt().Img(3).Click();
    EXPECT_TRUE(ClipArt().ViewSign->Visible());
    // Clicking the same picture again adds no frame, so the count stays at 1.
    ClipArt().Img(3).Click();
    EXPECT_EQ(Frames(), 1);
    ClipArt().Img(0).Click();
    ClipArt().Img(5).Click();
    EXPECT_EQ(Frames(), 3);
    // The frames are the pictures themselves, in click order: white is a lit LED.
    auto clip = [](int i) {
        return gdi::Picture::Load(
            os::JoinPath(os::ProgramFolder(), "pictures/clip" + std::to_string(i) + ".bmp"));
    };
    int order[] = {3, 0, 5};
    // Frame k matches the picture clicked k-th, so frame 2 is compared with clip0.
    for (vb::Integer k = 1; k <= 3; ++k) {
        auto frame = Frame(k);
        ASSERT_TRUE(frame);
        auto expected = clip(order[k - 1]);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 72; ++x)
                ASSERT_EQ(frame->Image().At(x, y), expected->Image().At(x, y)) << k;
    }
    const gdi::Bitmap& frame = Frame(3)->Image();
    EXPECT_EQ(frame.Width(), 72);
    int lit = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 72; ++x)
            lit += frame.At(x, y) == gdi::kWhite;
    // More than 100 white pixels shows that the frame holds lit LEDs and is not blank.
    EXPECT_GT(lit, 100);
}

TEST_F(ClipArtTest, FunctionKeysSaveThePicturesIntoTheSaveFolderAndSaySo) {
    Press(119);  // F8: the seventh picture
    ASSERT_TRUE(std::filesystem::exists(SavePath(6)));
    EXPECT_EQ(LastPrompt(), "The picture was saved as:\n" + SavePath(6));
    auto saved = gdi::Picture::Load(SavePath(6));
    ASSERT_TRUE(saved);
    auto original = gdi::Picture::Load(os::JoinPath(os::ProgramFolder(), "pictures/clip6.bmp"));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 72; ++x)
            ASSERT_EQ(saved->Image().At(x, y), original->Image().At(x, y));
    // Saving again keeps the same file without complaint.
    Press(119);
    EXPECT_EQ(LastPrompt(), "The picture was saved as:\n" + SavePath(6));
    size_t messages = host.Messages().size();
    // Key 120 is one past F8 and has no picture, so no message appears and no Image7.bmp is
    // written.
    Press(120);  // F9 does nothing
    EXPECT_EQ(host.Messages().size(), messages);
    EXPECT_FALSE(std::filesystem::exists(SavePath(7)));
}

TEST_F(ClipArtTest, AnUnrelatedFileOfTheSameNameIsNotReplaced) {
    // A file that is not this picture already holds the name, so the save must refuse to overwrite
    // it and report the path instead.
    env.WriteFile("home/Documents/ZomelBuilder/Image0.bmp", "my own notes");
    Press(113);  // F2
    EXPECT_EQ(TestEnvironment::ReadFile(SavePath(0)), "my own notes");
    EXPECT_NE(LastPrompt().find("was not saved"), std::string::npos);
    EXPECT_NE(LastPrompt().find(SavePath(0)), std::string::npos);
}

TEST_F(ClipArtTest, AFailedSaveIsReported) {
    // A folder has taken the picture's name: the file cannot be written.
    std::filesystem::create_directories(SavePath(1));
    Press(114);  // F3
    EXPECT_EQ(LastPrompt(), "The picture could not be saved as:\n" + SavePath(1));
    EXPECT_EQ(host.Messages().back().Icon(), forms::vbExclamation);

    // A full disk leaves no part of a picture behind, which would stand in the next save's way.
    {
        // Writes are limited to 1024 bytes only inside this block. The limit ends with the block,
        // so the later Press(115) can succeed.
        DiskFull disk(1024);
        Press(115);  // F4
    }
    EXPECT_EQ(LastPrompt(), "The picture could not be saved as:\n" + SavePath(2));
    // No partial file is left behind, which lets the retry write the picture and report success.
    EXPECT_FALSE(std::filesystem::exists(SavePath(2)));
    Press(115);
    EXPECT_EQ(LastPrompt(), "The picture was saved as:\n" + SavePath(2));
}

TEST_F(ClipArtTest, AFailedSaveLeavesItsCauseInTheLog) {
    std::filesystem::create_directories(SavePath(1));
    const std::string log = env.Root() + "run.log";
    ASSERT_TRUE(zomel::OpenLog(log));
    Press(114);  // F3
    zomel::CloseLog();
    const std::string text = TestEnvironment::ReadFile(log);
    EXPECT_NE(text.find("Clip Art Save Picture"), std::string::npos) << text;
    EXPECT_NE(text.find(SavePath(1)), std::string::npos) << text;  // the file that failed
}

TEST_F(ClipArtTest, ADamagedPictureIsNamedAsDamagedAndAMissingOneAsNotFound) {
    // The main window is loaded before the program folder moves. The forms, strings and pictures
    // are then copied into the new folder so the clip-art window can load from it.
    Main();  // the main window loads from the program's own folder first
    const std::string app = env.UseProgramFolder();
    const auto replace = std::filesystem::copy_options::recursive |
                         std::filesystem::copy_options::overwrite_existing;
    for (const char* part : {"forms", "strings.tsv", "pictures"})
        std::filesystem::copy(part, app + part, replace);
    // The first picture cut off half-way; the second gone.
    const std::string damaged = app + "pictures/clip0.bmp";
    const std::string whole = TestEnvironment::ReadFile(damaged);
    // The picture is cut to the first half of its bytes.
    env.WriteFile("app/pictures/clip0.bmp", whole.substr(0, whole.size() / 2));
    std::filesystem::remove(app + "pictures/clip1.bmp");
    // Both reloads are needed so that the window descriptions and strings are read from the copied
    // folder.
    forms::ReloadWindowDescriptions();
    forms::ReloadStringTable();
    const std::string log = env.Root() + "run.log";
    ASSERT_TRUE(zomel::OpenLog(log));

    ClipArt().Img(0).Click();
    // The message uses the run-time error format, with the error number in quotes and a \r\r
    // separator.
    EXPECT_EQ(LastPrompt(), "Run-time error '481':\r\rInvalid picture: " + damaged +
                                " is a damaged BMP picture, or one too large to show");
    // A picture that fails to load adds no frame.
    EXPECT_EQ(Frames(), 0);
    ClipArt().Img(1).Click();
    EXPECT_EQ(LastPrompt(),
              "Run-time error '53':\r\rFile not found: " + app + "pictures/clip1.bmp");
    Press(113);  // F2: the damaged picture is not saved, and the log says why
    zomel::CloseLog();
    EXPECT_NE(LastPrompt().find("could not be saved"), std::string::npos);
    const std::string text = TestEnvironment::ReadFile(log);
    // The log records the error number in brackets, followed by the same description.
    EXPECT_NE(text.find("[481], Invalid picture: " + damaged + " is a damaged BMP picture"),
              std::string::npos)
        << text;
}

TEST_F(ClipArtTest, ExitClosesTheWindowAndTheFramesGoWithIt) {
    ClipArt().Img(2).Click();
    ClipArt().cmdCancel->Click();
    EXPECT_FALSE(forms::Instance<frmClipArt>().IsLoaded());
    // Frames() goes through ClipArt(), which loads the window again, so zero shows the earlier
    // frame did not survive the close.
    EXPECT_EQ(Frames(), 0);  // opened again: the frames went with the window
}

}  // namespace
