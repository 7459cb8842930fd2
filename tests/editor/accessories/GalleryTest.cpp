/*
 * Tests the gallery window that the main window's View menu opens. They cover stepping through
 * photos with Prev and Next, fitting each photo to the window, and failing the load when the photo
 * list or the first photo is bad. GalleryTest builds on the accessory fixture. OwnGallery gives a
 * test a program folder of its own, with its own pic.txt and copies of one photo. ExpectFailedLoad
 * checks what every failed load has in common. Tests drive the form either through the menu, with
 * a handler from host.OnModal that runs while the window is shown, or by calling Load directly. A
 * last test, outside the fixture, measures the letters in one shipped photo.
 */
#include <filesystem>
#include <vector>

#include "core/LogChannel.h"
#include "editor/frmGallery.h"
#include "platform/gdi/Picture.h"
#include "tests/editor/accessories/AccessoryFixture.h"

namespace {

using zomel::frmGallery;

class GalleryTest : public AccessoryTest {
protected:
    // The forms registry hands back the same instance on every call, which is why a test can
    // Unload it and open it again through the menu.
    frmGallery& Gallery() { return forms::Instance<frmGallery>(); }

    // A program folder of its own, with the windows and strings and the given gallery files.
    std::string OwnGallery(const std::string& picText, int photos) {
        Main();  // the main window loads from the program's own folder first
        // The returned folder ends with its separator and sits at env.Root() + "app/". That is why
        // files written as "app/..." through env land in the same place.
        std::string app = env.UseProgramFolder();
        // Overwriting lets a test call OwnGallery again in the same run, as the bad-list loop
        // does, without the copy throwing on files already there.
        const auto replace = std::filesystem::copy_options::recursive |
                             std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy("forms", app + "forms", replace);
        std::filesystem::copy("strings.tsv", app + "strings.tsv", replace);
        // An empty text writes no pic.txt. With zero photos as well, no gifs_jpegs folder is made
        // at all, which is the missing-folder case.
        if (!picText.empty()) env.WriteFile("app/gifs_jpegs/pic.txt", picText);
        // Every photo t_1 .. t_N is a copy of the shipped t_1.jpg, so only the list in pic.txt
        // tells the photos apart.
        for (int n = 1; n <= photos; ++n)
            std::filesystem::copy("gifs_jpegs/t_1.jpg",
                                  app + "gifs_jpegs/t_" + std::to_string(n) + ".jpg", replace);
        // The copies only take effect once the descriptions and strings are read again from the
        // new folder.
        forms::ReloadWindowDescriptions();
        forms::ReloadStringTable();
        return app;
    }

    // The caller must clear messages and the journal first, because exactly one message is
    // expected over the whole host record. The journal check shows the window was never shown
    // modally over the main window.
    void ExpectFailedLoad() {
        Main().mnuViewGallery_Click();
        EXPECT_FALSE(Gallery().GalleryLoaded);
        EXPECT_FALSE(Gallery().IsLoaded());
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_NE(LastPrompt().find("under development"), std::string::npos);
        for (const auto& line : host.Journal())
            EXPECT_NE(line, "modal frmGallery owner frmMain");
    }
};

// The shipped gallery has five photos. The handler runs while the window is modal and closes it
// with Exit, so the menu click below returns afterwards.
TEST_F(GalleryTest, StepsThroughTheShippedPhotosWithTheirCaptions) {
    host.OnModal("frmGallery", [](forms::Form& form) {
        auto& gallery = static_cast<frmGallery&>(form);
        EXPECT_EQ(gallery.PhotoCount(), 5);
        EXPECT_EQ(gallery.PhotoIndex(), 1);
        EXPECT_FALSE(gallery.cmdPrev->Enabled());
        EXPECT_NE(gallery.Label1->Caption().find("trailer"), std::string::npos);
        EXPECT_TRUE(gallery.Picture1->Get("Picture").ToString().ends_with("gifs_jpegs/t_1.jpg"));
        // Six clicks on five photos show that Next stops at the last photo and turns itself off,
        // instead of wrapping round or running past the end.
        for (int i = 0; i < 6; ++i)
            gallery.cmdNext->Click();  // one more than there are
        EXPECT_EQ(gallery.PhotoIndex(), 5);
        EXPECT_FALSE(gallery.cmdNext->Enabled());
        EXPECT_TRUE(gallery.cmdPrev->Enabled());
        // Photo 5 is 400 wide by 600 high: it keeps that shape.
        EXPECT_NEAR(gallery.Picture1->Width() / gallery.Picture1->Height(), 400.0 / 600.0, 1e-4);
        gallery.cmdPrev->Click();
        EXPECT_EQ(gallery.PhotoIndex(), 4);
        EXPECT_TRUE(gallery.cmdNext->Enabled());
        // Exit closes the modal window, which lets mnuViewGallery_Click below return.
        gallery.cmdExit->Click();
    });
    Main().mnuViewGallery_Click();
    EXPECT_TRUE(Gallery().GalleryLoaded);
    // After Exit, GalleryLoaded stays true even though the form itself is unloaded.
    EXPECT_FALSE(Gallery().IsLoaded());
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(GalleryTest, FitScaleFillsTheRoomInOneDirection) {
    OwnGallery("2\r\nWide/600/400\r\nSquare/500/500\r\n", 2);
    frmGallery& gallery = Gallery();
    gallery.Load();
    ASSERT_TRUE(gallery.GalleryLoaded);
    EXPECT_EQ(gallery.PhotoCount(), 2);
    // Make the room beside the buttons and above the caption 3000 by 1500 twips.
    vb::Single widthMargin = gallery.ScaleWidth() - gallery.Picture1->Width();
    vb::Single heightMargin = gallery.ScaleHeight() - gallery.Picture1->Height();
    gallery.Move(0, 0, gallery.Width() - gallery.ScaleWidth() + widthMargin + 3000,
                 gallery.Height() - gallery.ScaleHeight() + heightMargin + 1500);
    // Wide is 600 by 400. The scales are 3000/600 = 5 and 1500/400 = 3.75, and the smaller one
    // wins, giving 600 x 3.75 = 2250 by 400 x 3.75 = 1500.
    EXPECT_NEAR(gallery.FitScale(), 3.75, 1e-4);
    EXPECT_NEAR(gallery.Picture1->Width(), 2250, 0.01);
    EXPECT_NEAR(gallery.Picture1->Height(), 1500, 0.01);
    EXPECT_NEAR(gallery.Label1->Width(), 2250, 0.01);
    gallery.cmdNext->Click();
    // Square is 500 by 500. The scales are 3000/500 = 6 and 1500/500 = 3, so at scale 3 it is 1500
    // wide.
    EXPECT_NEAR(gallery.Picture1->Width(), 1500, 0.01);  // square: height-limited
}

TEST_F(GalleryTest, AVerySmallWindowNeitherDividesByZeroNorSizesNegative) {
    frmGallery& gallery = Gallery();
    gallery.Load();
    vb::Single before = gallery.FitScale();
    // At 300 by 300 twips there is no room for the picture. FitScale keeps its previous value
    // rather than dropping to zero or below, and no control moves to a negative place.
    gallery.Move(0, 0, 300, 300);
    EXPECT_EQ(gallery.FitScale(), before);
    EXPECT_GE(gallery.Picture1->Width(), 0);
    EXPECT_GE(gallery.Label1->Top(), 0);
    EXPECT_GE(gallery.cmdNext->Left(), 0);
}

TEST_F(GalleryTest, OnePhotoLeavesBothButtonsWithNothingToDo) {
    OwnGallery("1\r\nOnly/640/480\r\n", 1);
    Gallery().Load();
    EXPECT_FALSE(Gallery().cmdPrev->Enabled());
    // With one photo, Next has nowhere to go and the index stays at 1.
    Gallery().cmdNext->Click();
    EXPECT_EQ(Gallery().PhotoIndex(), 1);
}

TEST_F(GalleryTest, AMissingFolderFailsTheLoadWithOneLogRecord) {
    OwnGallery("", 0);
    std::string log = env.Root() + "run.log";
    ASSERT_TRUE(zomel::OpenLog(log));
    ExpectFailedLoad();
    zomel::CloseLog();
    std::string text = TestEnvironment::ReadFile(log);
    // The log holds exactly one quoted record: the error number and text with the full path of the
    // list, ended by CR LF.
    EXPECT_EQ(text, "\"76 Path not found: " + env.Root() + "app/gifs_jpegs/pic.txt\"\r\n");
}

TEST_F(GalleryTest, ABadPhotoListFailsTheLoadBeforeAnythingIsShown) {
    // The five lists are: a count that is not a number, a count larger than the lines given, a
    // line without sizes, a zero width, and a fractional count.
    for (const char* list : {"two\r\nA/1/1\r\n", "3\r\nA/600/400\r\nB/600/400\r\n",
                             "1\r\nNo sizes\r\n", "1\r\nZero/0/400\r\n", "1.5\r\nA/1/1\r\n"}) {
        SCOPED_TRACE(list);
        // Clearing each round keeps ExpectFailedLoad's single-message count about this list only.
        host.ClearMessages();
        host.ClearJournal();
        OwnGallery(list, 3);
        ExpectFailedLoad();
    }
}

TEST_F(GalleryTest, AMissingPhotoFileShowsItsCaptionOverAnEmptyFrame) {
    // The list names two photos but only t_1.jpg exists, so the second photo is missing.
    std::string app = OwnGallery("2\r\nFirst/600/400\r\nSecond/600/400\r\n", 1);
    Gallery().Load();
    ASSERT_TRUE(Gallery().GalleryLoaded);
    Gallery().cmdNext->Click();
    EXPECT_EQ(Gallery().Label1->Caption(), "Second");
    EXPECT_EQ(Gallery().Picture1->Get("Picture").ToString(), "");
    EXPECT_TRUE(host.Messages().empty());
    // Without the first photo the gallery does not open at all.
    std::filesystem::remove(app + "gifs_jpegs/t_1.jpg");
    // Unload makes the next menu click load afresh and read the folder again, now without t_1.jpg.
    Gallery().Unload();
    ExpectFailedLoad();
}

TEST_F(GalleryTest, ADamagedPhotoIsToldOnceNamingItsFileAndTheGalleryGoesOn) {
    const std::string app =
        OwnGallery("3\r\nFirst/600/400\r\nSecond/600/400\r\nThird/600/400\r\n", 3);
    const std::string damaged = app + "gifs_jpegs/t_2.jpg";
    const std::string whole = TestEnvironment::ReadFile(damaged);
    // The file is cut to half its bytes, at the same path as damaged. Writing through env reaches
    // it by its "app/" path.
    env.WriteFile("app/gifs_jpegs/t_2.jpg", whole.substr(0, whole.size() / 2));
    const std::string log = env.Root() + "run.log";
    ASSERT_TRUE(zomel::OpenLog(log));
    Gallery().Load();
    ASSERT_TRUE(Gallery().GalleryLoaded);
    Gallery().cmdNext->Click();
    EXPECT_EQ(Gallery().Label1->Caption(), "Second");
    EXPECT_EQ(Gallery().Picture1->Get("Picture").ToString(), "");
    EXPECT_TRUE(Gallery().Picture1->Visible());
    const std::string why =
        "Invalid picture: " + damaged + " is a damaged JPEG picture, or one too large to show";
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(LastPrompt(), "This photo cannot be shown:\n" + why);
    // On and back again: the photos around it show, and it is not told again.
    Gallery().cmdNext->Click();
    EXPECT_TRUE(Gallery().Picture1->Get("Picture").ToString().ends_with("t_3.jpg"));
    Gallery().cmdPrev->Click();
    EXPECT_EQ(Gallery().PhotoIndex(), 2);
    EXPECT_TRUE(Gallery().cmdNext->Enabled());
    EXPECT_EQ(host.Messages().size(), 1u);
    zomel::CloseLog();
    // Even after two visits, the log has a single record for the damaged photo, with the same text
    // the message gave.
    EXPECT_EQ(TestEnvironment::ReadFile(log), "\"481 " + why + "\"\r\n");

    // A damaged first photo fails the load, as a missing one does; the log says which and why.
    env.WriteFile("app/gifs_jpegs/t_1.jpg", "not a photo");
    Gallery().Unload();
    // ExpectFailedLoad expects exactly one message, so the earlier report is cleared first.
    host.ClearMessages();
    ASSERT_TRUE(zomel::OpenLog(log));
    ExpectFailedLoad();
    zomel::CloseLog();
    // A file of text, unlike a cut JPEG, is reported as not a picture at all.
    EXPECT_NE(TestEnvironment::ReadFile(log).find("481 Invalid picture: " + app +
                                                  "gifs_jpegs/t_1.jpg is not a picture"),
              std::string::npos);
}

// The character-segmented photo shows its word one letter a module, each letter as tall as
// the others and on the same rows, as the sign shows it.
TEST(GalleryPhotos, TheSegmentedSignsLettersStandEquallyTall) {
    // The photo is read from the working folder directly, with no window or fixture involved.
    const gdi::PictureRef photo = gdi::Picture::Load("gifs_jpegs/t_4.jpg");
    ASSERT_TRUE(photo);
    const gdi::Bitmap& image = photo->Image();
    const auto lit = [&](int x, int y) {  // an amber LED
        const gdi::Color colour = image.At(x, y);
        // The colour keeps red in its low byte, green in the next and blue in the third. Amber is
        // strong red, middling green and little blue.
        const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
        return red > 200 && green > 110 && green < 220 && blue < 100;
    };
    // A letter: columns with lit LEDs, a module's border or more apart from the next letter.
    struct Letter {
        int right = 0, top = 0, bottom = 0;
    };
    constexpr int kBetweenLetters = 12;
    std::vector<Letter> letters;
    // Columns are scanned left to right. A lit column within kBetweenLetters of the last letter's
    // right edge joins that letter; one farther away starts a new letter. With a letter ending at
    // 50, a column at 60 (10 apart) joins it, and one at 63 (13 apart) starts the next.
    for (int x = 0; x < image.Width(); ++x) {
        int top = image.Height(), bottom = -1;
        for (int y = 0; y < image.Height(); ++y)
            if (lit(x, y)) {
                top = std::min(top, y);
                bottom = y;
            }
        if (bottom < 0) continue;
        if (letters.empty() || x - letters.back().right > kBetweenLetters)
            letters.push_back({x, top, bottom});
        Letter& letter = letters.back();
        // A letter just pushed already holds this column's values, so this merge only widens an
        // existing letter.
        letter = {x, std::min(letter.top, top), std::max(letter.bottom, bottom)};
    }
    ASSERT_EQ(letters.size(), 4u);  // S L O W
    constexpr int kHalfAnLed = 4;
    for (const Letter& letter : letters) {
        // Every letter's top and bottom must lie within half an LED of the first letter's.
        EXPECT_NEAR(letter.top, letters[0].top, kHalfAnLed) << letter.right;
        EXPECT_NEAR(letter.bottom, letters[0].bottom, kHalfAnLed) << letter.right;
    }
}

}  // namespace
