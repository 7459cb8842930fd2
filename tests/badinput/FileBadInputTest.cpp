// Damaged window descriptions, data files, documents and desktop entries go through the readers
// the program uses for them: each is refused with a message that names its file, or read
// safely; nothing crashes, hangs or runs away.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/LogChannel.h"
#include "editor/frmClipList.h"
#include "editor/frmGallery.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Components.h"
#include "platform/com/Creation.h"
#include "platform/forms/Description.h"
#include "platform/forms/Form.h"
#include "platform/forms/RtfDocument.h"
#include "platform/forms/StringTable.h"
#include "platform/os/Association.h"
#include "platform/os/Ini.h"
#include "platform/os/Settings.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tests/badinput/DamagedFiles.h"
#include "tests/core/startup/StartupFixture.h"
#include "tests/support/HostPrompts.h"
#include "tests/support/NotAFile.h"

namespace {

namespace fs = std::filesystem;

// Gives only the last part of a path, so a damaged file is labelled by its own name in each trace
// and found by that name in the tables of expected results; for example, ".../rtf/huge-bin.rtf"
// gives "huge-bin.rtf".
std::string NameOf(const std::string& file) {
    return fs::path(file).filename().string();
}

// A run with a program folder of its own, into which a test puts damaged files.
class FileBadInputTest : public StartupTest {
protected:
    // The base set-up runs first, then `app_` takes the program folder. Every path in these tests
    // is `app_` followed by a relative name with nothing put between them, so `app_` carries its
    // own closing separator.
    void SetUp() override {
        StartupTest::SetUp();
        app_ = env.UseProgramFolder();
    }

    // Puts a copy of the damaged `file` at `name` in the program folder; gives its path.
    std::string Install(const std::string& file, const std::string& name) {
        // Makes the parent folders first, because names such as "forms/frmDamaged.json" or
        // "gifs_jpegs/pic.txt" may point into folders that a fresh program folder lacks.
        fs::create_directories(fs::path(app_ + name).parent_path());
        // Overwriting lets a loop install one damaged file after another under the same name, each
        // replacing the one before it.
        fs::copy_file(file, app_ + name, fs::copy_options::overwrite_existing);
        // Both caches are reloaded after every copy, whatever kind of file it was. Without this,
        // the next read could see a file read earlier instead of the one just put in place.
        forms::ReloadWindowDescriptions();
        forms::ReloadStringTable();
        return app_ + name;
    }

    // The program's own windows and strings, so that its windows load from this folder.
    void InstallWindows() {
        // A recursive copy brings the whole forms folder. Overwriting keeps a second call, or a
        // file already installed, from making the copy fail.
        const auto replace = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy("forms", app_ + "forms", replace);
        fs::copy("strings.tsv", app_ + "strings.tsv", replace);
        forms::ReloadWindowDescriptions();
        forms::ReloadStringTable();
    }

    // Raises the error `number` with a message that holds `text`.
    template <class Act>
    void ExpectRefusal(Act&& act, vb::Long number, const std::string& text) {
        // The action must throw `vb::VbError`. If it returns, the test fails with "not refused".
        // The error number must match exactly, but `text` need only appear somewhere in the
        // description. Exceptions of any other type are not caught and leave the test.
        try {
            act();
            ADD_FAILURE() << "not refused";
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.Number(), number) << error.Description();
            EXPECT_NE(error.Description().find(text), std::string::npos) << error.Description();
        }
    }

    std::string app_;
};

// --- window descriptions

TEST_F(FileBadInputTest, AWindowWithADamagedDescriptionStaysUnloadedNamingItsFile) {
    // Each damaged description is installed as frmDamaged.json, so each one takes the place of the
    // last, and a fresh `Form` is made for it.
    for (const std::string& file : FilesIn("forms")) {
        SCOPED_TRACE(NameOf(file));
        const std::string path = Install(file, "forms/frmDamaged.json");
        forms::Form window("frmDamaged");
        // The next use tries again, and is refused again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                window.Show();
                ADD_FAILURE() << "shown";
            } catch (const vb::VbError& error) {
                // The message must hold the full path that `Install` gave, not just the file's
                // name.
                EXPECT_NE(error.Description().find(path), std::string::npos) << error.Description();
            }
            // After each refused attempt, the window must be neither loaded nor visible.
            EXPECT_FALSE(window.IsLoaded());
            EXPECT_FALSE(window.Visible());
        }
    }
}

TEST_F(FileBadInputTest, NumbersADescriptionCannotHoldAreRefusedOrKeptWhole) {
    // The path is asked for before any description is given. Even though the description below
    // comes as text and not from a file, the refusal still names this path.
    const std::string path = forms::WindowDescriptionPath("frmDamaged");
    forms::Form window("frmDamaged");
    // Index 40000 is above 32767, the top of the allowed range from -1 to 32767, so loading is
    // refused and the window stays unloaded.
    forms::ParseWindowDescription(
        "frmDamaged", R"({"Controls": [{"Type": "Label", "Name": "lbl", "Index": 40000}]})");
    ExpectRefusal([&] { window.Load(); }, vb::err::kInvalidFileFormat,
                  "The window frmDamaged cannot be loaded from " + path +
                      ": The control index 40000 is not a whole number from -1 to 32767");
    EXPECT_FALSE(window.IsLoaded());
    // A column width of 1e300 is far past 2147483647. The message writes the number back as
    // 1e+300.
    forms::ParseWindowDescription(
        "frmDamaged",
        R"({"Controls": [{"Type": "MSFlexGrid", "Name": "grd", "ColWidth": [1e300]}]})");
    ExpectRefusal([&] { window.Load(); }, vb::err::kInvalidFileFormat,
                  "The column width 1e+300 is not a whole number from -1 to 2147483647");
    EXPECT_FALSE(window.IsLoaded());
    // A whole number beyond 32 bits is not cut to 32.
    forms::ParseWindowDescription("frmDamaged", R"({"Tag": 4000000000})");
    window.Load();
    EXPECT_EQ(window.Tag(), "4000000000");
}

// --- documents

TEST(RtfBadInputs, EveryDamagedDocumentIsReadQuicklyAndShowsTheTextOfItsBody) {
    // Expected text is given for only some files. Every other file is checked only for speed,
    // length, range and editing.
    const std::map<std::string, std::string> shown = {
        {"unbalanced-groups.rtf", "bold both\nafter"},  // the first close of the body ends it
        {"huge-bin.rtf", "A"},                          // the binary data runs to the end
        {"deep-nesting.rtf", "deep\nend"},
    };
    for (const std::string& file : FilesIn("rtf")) {
        SCOPED_TRACE(NameOf(file));
        const std::string source = TestEnvironment::ReadFile(file);
        forms::RtfDocument document;
        // `SetRtf` must finish within the helper's time limit, so a file built to keep the reader
        // busy fails the test instead of hanging the run.
        ExpectQuickly(file, [&] { document.SetRtf(source); });
        // The shown text may be no longer than the RTF source, which catches text made from
        // nothing, such as from an oversized binary length.
        EXPECT_LE(static_cast<size_t>(document.Length()), source.size());
        EXPECT_EQ(document.TextRange(0, document.Length()), document.Text());
        if (auto expected = shown.find(NameOf(file)); expected != shown.end()) {
            EXPECT_EQ(document.Text(), expected->second);
        }
        // Edits stay within the document.
        document.ReplaceText(document.Length() / 2, document.Length(), "end");
        EXPECT_TRUE(document.Text().ends_with("end"));
    }
}

// --- the string table

TEST_F(FileBadInputTest, ADamagedStringTableIsNamedWhenItLacksAText) {
    for (const std::string& file : FilesIn("strings")) {
        SCOPED_TRACE(NameOf(file));
        // Each damaged table replaces strings.tsv. Asking for id 10510 must be refused with a
        // message that names the table's full path.
        const std::string path = Install(file, "strings.tsv");
        ExpectRefusal([] { forms::LoadResString(10510); }, vb::err::kResourceNotFound,
                      "the string table " + path);
    }
}

TEST_F(FileBadInputTest, AStringTableKeepsWhatItCannotUnescapeAndSkipsWhatIsNoEntry) {
    const std::string path =
        Install(std::string(ZOMEL_BAD_INPUTS) + "/strings/bad-escapes.tsv", "strings.tsv");
    // An escape the table does not know, such as "\q", is kept as written, and so is a backslash
    // at the very end of a text.
    EXPECT_EQ(forms::LoadResString(10508), "Unable to find \\q the file \\");
    EXPECT_EQ(forms::LoadResString(10509), "ends in a backslash \\");
    // A negative id is still an entry.
    EXPECT_EQ(forms::LoadResString(-7), "negative");
    // An id with blanks about it is no id.
    ExpectRefusal([] { forms::LoadResString(15); }, vb::err::kResourceNotFound,
                  "Resource with identifier '15' not found in the string table " + path);
    // For id 16, only the table's path is required in the message.
    ExpectRefusal([] { forms::LoadResString(16); }, vb::err::kResourceNotFound, path);
}

TEST_F(FileBadInputTest, AStringTableWithoutEntriesSaysSo) {
    const std::string path =
        Install(std::string(ZOMEL_BAD_INPUTS) + "/strings/binary.tsv", "strings.tsv");
    // This message differs from the one for an id that is merely missing: it says the table holds
    // no entries at all.
    ExpectRefusal([] { forms::LoadResString(10508); }, vb::err::kResourceNotFound,
                  "Resource with identifier '10508' not found: the string table " + path +
                      " holds no entries");
}

// --- the components manifest and the class registry

TEST_F(FileBadInputTest, ADamagedManifestLeavesTheControlToTheClassRegistry) {
    for (const std::string& file : FilesIn("manifest")) {
        SCOPED_TRACE(NameOf(file));
        Install(file, "components.manifest");
        // A damaged manifest must not stop creation, because the class registry still gives the
        // control.
        EXPECT_NE(com::CreateObject("VELDOSign.SignOcx"), nullptr);
    }
}

TEST_F(FileBadInputTest, ADamagedManifestIsNamedWhenTheControlCannotBeCreated) {
    // With the class registry removed, the manifest is the only source, so each refusal must name
    // the manifest's path.
    fs::remove(com::ClassRegistryPath());
    for (const std::string& file : FilesIn("manifest")) {
        SCOPED_TRACE(NameOf(file));
        const std::string path = Install(file, "components.manifest");
        ExpectRefusal([] { com::CreateObject("VELDOSign.SignOcx"); }, vb::err::kCannotCreateObject,
                      "the program's " + path);
    }
    // This manifest is well formed but names a library that is not there. The refusal names that
    // library's full path under the program folder.
    Install(std::string(ZOMEL_BAD_INPUTS) + "/manifest/library-missing.manifest",
            "components.manifest");
    ExpectRefusal([] { com::CreateObject("VELDOSign.SignOcx"); }, vb::err::kCannotCreateObject,
                  "names " + app_ + "gone/libveldosign.so, which cannot be used");
}

TEST_F(FileBadInputTest, ADamagedClassRegistryIsNamedWhenTheControlCannotBeCreated) {
    for (const std::string& file : FilesIn("registry")) {
        SCOPED_TRACE(NameOf(file));
        // Each damaged registry overwrites the registry file in place, and the refusal names that
        // file.
        fs::copy_file(file, com::ClassRegistryPath(), fs::copy_options::overwrite_existing);
        ExpectRefusal([] { com::CreateObject("VELDOSign.SignOcx"); }, vb::err::kCannotCreateObject,
                      "the class registry " + com::ClassRegistryPath());
    }
}

// --- INI files and the settings file

TEST_F(FileBadInputTest, DamagedIniFilesGiveWhatTheirSectionSaysOrTheDefault) {
    // The INI file goes in the folder that `UseWindowsFolder` gives, and the calls below read it
    // by its bare name.
    const std::string windows = env.UseWindowsFolder();
    fs::copy_file(std::string(ZOMEL_BAD_INPUTS) + "/ini/garbled.ini", windows + "Veldo.ini");
    // Far below the 32-bit range: the least number there is; an unmatched quote stays.
    EXPECT_EQ(os::GetPrivateProfileInt("ZomelBuilder", "DebugLevel", 4, "Veldo.ini"), INT32_MIN);
    EXPECT_EQ(os::GetPrivateProfileString("ZomelBuilder", "LogFile", "", "Veldo.ini"),
              "\"unclosed");
    // A key the section lacks gives the default, 4.
    EXPECT_EQ(os::GetPrivateProfileInt("ZomelBuilder", "Missing", 4, "Veldo.ini"), 4);
    fs::copy_file(std::string(ZOMEL_BAD_INPUTS) + "/ini/binary.ini", windows + "Veldo.ini",
                  fs::copy_options::overwrite_existing);
    // The binary file gives 0 for the key, not the default 4.
    EXPECT_EQ(os::GetPrivateProfileInt("ZomelBuilder", "DebugLevel", 4, "Veldo.ini"), 0);
}

TEST_F(FileBadInputTest, ADamagedSettingsFileKeepsWhatItHoldsWhenASettingIsSaved) {
    // The config folder is made first, because `copy_file` creates no folders.
    fs::create_directories(env.ConfigFolder());
    fs::copy_file(std::string(ZOMEL_BAD_INPUTS) + "/settings/garbled.ini",
                  env.ConfigFolder() + "settings.ini");
    // These values are checked both before and after a save. This shows that writing the file back
    // keeps its odd values as they were read.
    auto expectHeld = [] {
        // A "%" without two hex digits stays as it is; a line before any section belongs to
        // none; only the first of two sections of one name is read.
        EXPECT_EQ(os::GetSetting("ZomelBuilder", "Window", "Left", "-"), "%ZZ%4");
        EXPECT_EQ(os::GetSetting("ZomelBuilder", "Window", "Top", "-"), "=%0");
        EXPECT_EQ(os::GetSetting("ZomelBuilder", "Window", "Orphan", "-"), "-");
    };
    expectHeld();
    os::SaveSetting("ZomelBuilder", "Window", "Width", "9000");
    expectHeld();
    // The newly saved value reads back as well.
    EXPECT_EQ(os::GetSetting("ZomelBuilder", "Window", "Width", "-"), "9000");
}

// --- the stock messages and the gallery's list

TEST_F(FileBadInputTest, StockMessagesOfOddBytesAreListedAsText) {
    // The program's own window descriptions and string table are needed so that frmClipList can
    // load from this folder.
    InstallWindows();
    Install(std::string(ZOMEL_BAD_INPUTS) + "/cliptext/odd-bytes.txt", "ClipText.txt");
    auto& clipList = forms::Instance<zomel::frmClipList>();
    clipList.Load();
    forms::ListBox& list = *clipList.LstClipText;
    // Lines from the file start at index 5, after five other entries, so the file's four lines are
    // at 5 to 8.
    ASSERT_EQ(list.ListCount(), 5 + 4);
    // The expected string is built with an explicit length of 9, because a plain literal would end
    // at the NUL byte, which the list keeps.
    EXPECT_EQ(list.List(5), std::string("FOG\0AHEAD", 9));
    EXPECT_EQ(list.List(8), "LAST LINE WITHOUT AN END");
    // Converting to UTF-32 and back must give the same bytes, which holds only for text that is
    // valid UTF-8.
    for (vb::Integer i = 5; i < list.ListCount(); ++i)
        EXPECT_EQ(vb::FromUtf32(vb::ToUtf32(list.List(i))), list.List(i)) << "not UTF-8: " << i;
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(FileBadInputTest, AStockFileLongerThanTheListFillsItAndSaysSo) {
    InstallWindows();
    std::string text;
    // 40000 lines is more than the list can hold.
    for (int line = 0; line < 40000; ++line)
        text += "MESSAGE " + std::to_string(line) + "\r\n";
    const std::string path = env.WriteFile("app/ClipText.txt", text);
    auto& clipList = forms::Instance<zomel::frmClipList>();
    clipList.Load();
    EXPECT_EQ(clipList.LstClipText->ListCount(), 32767);
    EXPECT_EQ(clipList.LstClipText->List(32766), "MESSAGE 32761");
    // Exactly one prompt is shown, and it names the file by its full path.
    EXPECT_EQ(PromptsOf(host),
              (std::vector<std::string>{"Unable to locate " + path +
                                        ".  You may need to reinstall ZOMELBuilder."}));
}

TEST_F(FileBadInputTest, EveryDamagedPhotoListFailsTheGalleryLoadNamingTheFile) {
    InstallWindows();
    // The two photos are copied from the working folder, so that only the list file is damaged.
    for (const char* photo : {"t_1.jpg", "t_2.jpg"})
        Install(std::string("gifs_jpegs/") + photo, std::string("gifs_jpegs/") + photo);
    const std::string log = env.Root() + "run.log";
    // A log is opened so that the gallery's failure can be read from its last line; it is closed
    // after the loop.
    ASSERT_TRUE(zomel::OpenLog(log));
    for (const std::string& file : FilesIn("gallery")) {
        SCOPED_TRACE(NameOf(file));
        // Messages are cleared for each file, so exactly one box is expected from each load.
        host.ClearMessages();
        Install(file, "gifs_jpegs/pic.txt");
        auto& gallery = forms::Instance<zomel::frmGallery>();
        gallery.Load();
        EXPECT_FALSE(gallery.GalleryLoaded);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_NE(host.Messages().back().prompt.find("under development"), std::string::npos);
        // The last log line must name the list file by its path relative to the program folder.
        EXPECT_NE(LogLines(log).back().find("5 gifs_jpegs/pic.txt: "), std::string::npos)
            << LogLines(log).back();
        // Unloading lets the next file's load start afresh.
        gallery.Unload();
    }
    zomel::CloseLog();
}

// --- what is no file at all

// A FIFO, a link to a device, a folder or a socket in place of a window description, the stock
// messages, the gallery's list or the string table: none is waited for or read, and what is
// said names the file and what is there.
TEST_F(FileBadInputTest, WhatIsNoFileInPlaceOfAProgramFileIsNamedWithWhatItIs) {
    InstallWindows();
    for (const char* photo : {"t_1.jpg", "t_2.jpg"})
        Install(std::string("gifs_jpegs/") + photo, std::string("gifs_jpegs/") + photo);
    const std::string log = env.Root() + "run.log";
    ASSERT_TRUE(zomel::OpenLog(log));
    const std::string description = app_ + "forms/frmDamaged.json";
    const std::string clipText = app_ + "ClipText.txt";
    const std::string photoList = app_ + "gifs_jpegs/pic.txt";
    const std::string strings = app_ + "strings.tsv";
    // The shipped table is read before the loop, so it can be written back after each thing has
    // taken its place.
    const std::string shippedStrings = TestEnvironment::ReadFile(strings);
    for (const NotAFile& thing : NotAFile::All()) {
        SCOPED_TRACE(thing.name);
        // The same thing is put at the description, the stock messages and the photo list, all
        // three.
        for (const std::string& path : {description, clipText, photoList})
            PutInPlace(thing, path);
        // Only the descriptions are reloaded here. The string table keeps its shipped file until
        // it too is replaced further below.
        forms::ReloadWindowDescriptions();
        const FifoWatchdog watchdog({description, clipText, photoList, strings});
        // Clearing messages leaves `PromptsOf` with this thing's prompts alone.
        host.ClearMessages();

        forms::Form window("frmDamaged");
        // The refusal names the description's path followed by what is there.
        ExpectRefusal([&] { window.Show(); }, vb::err::kPathFileAccess,
                      "The window description " + description + " " + thing.reason);

        auto& clipList = forms::Instance<zomel::frmClipList>();
        clipList.Load();
        EXPECT_EQ(
            PromptsOf(host),
            (std::vector<std::string>{"Unable to locate " + clipText + ": it " + thing.reason +
                                      ".  You may need to reinstall ZOMELBuilder."}));
        // Unloading makes the next thing go through a fresh load.
        clipList.Unload();

        auto& gallery = forms::Instance<zomel::frmGallery>();
        gallery.Load();
        EXPECT_FALSE(gallery.GalleryLoaded);
        EXPECT_NE(LogLines(log).back().find(photoList + " " + thing.reason), std::string::npos)
            << LogLines(log).back();
        gallery.Unload();

        // The string table is replaced last, after the windows above have loaded with the shipped
        // table.
        PutInPlace(thing, strings);
        forms::ReloadStringTable();
        ExpectRefusal([] { forms::LoadResString(10510); }, vb::err::kResourceNotFound,
                      "the string table " + strings + " " + thing.reason);
        // `remove_all` is used because the thing may be a folder. The shipped text is then written
        // back and reloaded for the next thing.
        fs::remove_all(strings);
        env.WriteFile("app/strings.tsv", shippedStrings);
        forms::ReloadStringTable();
    }
    zomel::CloseLog();
}

// --- desktop entries

TEST(DesktopEntryBadInputs, EveryDamagedEntryGivesNoCommandOrItsLiteralArguments) {
    // An empty list means the entry gives no command.
    const std::map<std::string, std::vector<std::string>> commands = {
        {"document-as-program.desktop", {}},
        {"empty-exec.desktop", {}},
        {"empty-program.desktop", {}},
        {"unclosed-quote.desktop", {}},
        {"lone-percent.desktop", {"viewer", "%"}},  // not a field code: taken as it stands
    };
    for (const std::string& file : FilesIn("desktop")) {
        SCOPED_TRACE(NameOf(file));
        // Every damaged entry must have an expected result, so a file added to the folder cannot
        // pass unchecked.
        ASSERT_TRUE(commands.contains(NameOf(file)));
        EXPECT_EQ(os::DesktopEntryCommand(TestEnvironment::ReadFile(file)),
                  commands.at(NameOf(file)));
    }
}

}  // namespace
