/*
 * Tests what the estimate window writes. The Print button sends a page to a fake print queue and
 * saves Estimate.rtf from the CustomEst.hms template. Ctrl+C puts the grid on the clipboard, and
 * Alt+X writes Export.xml starting from Header.inc. EstimateDocumentTest gives each test its own
 * program folder filled with program data. PriceIt runs a callback inside the estimate window and
 * returns the grid it showed, and the tests compare pages, document text, clipboard lines and XML
 * queries against that grid. Failure tests cover a full disk, planted links, device nodes and
 * folders that take no file, and expect a named message with old files kept. LongEstimateTest
 * repeats the page-break checks for each print face and paper size.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "estimate/XMLdetail.h"
#include "platform/forms/Interaction.h"
#include "platform/os/Shell.h"
#include "platform/vb/Strings.h"
#include "tests/estimate/EstimateFixture.h"
#include "tests/support/DiskFull.h"
#include "tests/support/DocumentReaders.h"
#include "tests/support/FakePrintQueue.h"
#include "tests/support/PinnedFace.h"
#include "tests/support/ProgramData.h"
#include "tests/support/ScopedUmask.h"
#include "tests/support/ScopedVariable.h"

using readers::Collapsed;
using zomel::frmOrder;

namespace {

class EstimateDocumentTest : public EstimateTest {
protected:
    // The program folder is chosen and filled before the base SetUp runs, so the setup already
    // finds the template and data files in place.
    void SetUp() override {
        app = env.UseProgramFolder();
        CopyProgramData(app);
        EstimateTest::SetUp();
    }
    // The grid row as a reader of the printout or the document finds it.
    static std::string Shown(const std::vector<std::string>& row, bool withPart) {
        // The totals row passes withPart false because its part-number cell is empty, as FillRows
        // leaves it.
        std::string text = row[0] + " " + row[1] + " " + row[2] + " " + row[3];
        if (withPart) text += " " + row[4];
        return Collapsed(text);
    }
    static bool Holds(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    // A grid of `rows` rows, the header and the totals among them.
    static void FillRows(frmOrder& order, vb::Long rows) {
        forms::FlexGrid& grid = *order.fgPrices;
        grid.SetRows(rows);
        for (vb::Long r = 1; r < rows - 1; ++r) {
            grid.SetTextMatrix(r, 0, "Option number " + std::to_string(r) + ":");
            grid.SetTextMatrix(r, 1, "$1.00");
            grid.SetTextMatrix(r, 2, "1");
            grid.SetTextMatrix(r, 3, "$1.00");
            grid.SetTextMatrix(r, 4, "999-" + std::to_string(1000 + r));
        }
        grid.SetTextMatrix(rows - 1, 0, "Total:");
        grid.SetTextMatrix(rows - 1, 3, "$" + std::to_string(rows - 2) + ".00");
        grid.SetTextMatrix(rows - 1, 4, "");
    }
    std::string Read(const std::string& name) const {
        return TestEnvironment::ReadFile(app + name);
    }
    // The estimate of the sign, with the Print button pressed inside the window.
    Grid PrintIt(std::function<void(frmOrder&)> before = nullptr) {
        return PriceIt([&](frmOrder& order) {
            if (before) before(order);
            order.cmdPrint->Click();
        });
    }

    std::string app;
};

}  // namespace

TEST_F(EstimateDocumentTest, PrintingGivesThePageAndTheDocumentOfTheEstimate) {
    FakePrintQueue queue(env.Root());
    Type(0, "ROAD WORK");
    Type(1, "AHEAD");
    const std::string x = std::to_string(TheSign().XZomelCount());
    const std::string y = std::to_string(TheSign().YZomelCount());
    const Grid grid = PrintIt();
    ASSERT_GE(grid.size(), 4u);
    EXPECT_EQ(host.PrinterDialogs(), std::vector<std::string>{"ZOMELBuilder Estimate"});

    // On paper: the head, the heading, every row, the totals without a part number.
    ASSERT_EQ(queue.keptFiles.size(), 1u);
    std::vector<std::string> pages = queue.LastPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    // An rfind at position 0 that returns 0 means the page starts with the head.
    EXPECT_EQ(page.rfind("Estimated Retail Pricing Information - ", 0), 0u) << page;
    EXPECT_TRUE(Holds(page, "SIGN ESTIMATE The following is the estimated retail price"));
    EXPECT_TRUE(Holds(page, "This estimate is for " + x + " columns and " + y +
                                " rows of horizontal ZOMELS. Description: Selling Price Quantity "
                                "Sub Total Part Number " +
                                Shown(grid[1], true)));
    // Row 0 is the header and the last row is the totals, checked next without a part number, so
    // the loop covers only the option rows.
    for (size_t r = 1; r + 1 < grid.size(); ++r)
        EXPECT_TRUE(Holds(page, Shown(grid[r], true))) << r;
    EXPECT_TRUE(Holds(page, Shown(grid.back(), false)));
    // The page must end with the totals: its tail is compared with the totals row's text.
    EXPECT_EQ(page.substr(page.size() - Shown(grid.back(), false).size()),
              Shown(grid.back(), false));

    // The document: the template with the sign's figures, then the same rows.
    EXPECT_TRUE(readers::RtfGroupsBalance(Read("Estimate.rtf")));
    const std::string document = readers::RtfText(app + "Estimate.rtf");
    EXPECT_TRUE(Holds(document, "price list of " + zomel::PriceListDate));
    EXPECT_TRUE(Holds(document,
                      "for a sign of " + x + " columns and " + y + " rows of horizontal ZOMELs."));
    EXPECT_TRUE(Holds(document, "flashing beacons, arrows and solar power"));
    // Every placeholder of the template must have been replaced.
    for (const char* token : {"$date$", "$xcount$", "$ycount$", "$orientation$"})
        EXPECT_FALSE(Holds(document, token)) << token;
    for (size_t r = 1; r + 1 < grid.size(); ++r)
        EXPECT_TRUE(Holds(document, Shown(grid[r], true))) << r;
    EXPECT_EQ(document.substr(document.size() - Shown(grid.back(), false).size()),
              Shown(grid.back(), false));
    // The hourglass set for printing is back to the default pointer afterwards.
    EXPECT_EQ(forms::Screen().MousePointer(), forms::vbDefault);
}

TEST_F(EstimateDocumentTest, EveryTokenIsReplacedWhereverItStandsAndOnlyWholeWordsChange) {
    env.WriteFile("app/CustomEst.hms",
                  "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}rows, then columns: "
                  "$xcount$ columns by $ycount$ rows ($orientation$, $date$); arrows stay.\\par}");
    // The one-letter text makes the sign one column wide. Then "columns" and "$xcount$ columns"
    // must read in the singular, while "arrows" keeps its s because only whole words change.
    Type(0, "I");
    ASSERT_EQ(TheSign().XZomelCount(), 1);
    const std::string y = std::to_string(TheSign().YZomelCount());
    // Cancelling the printer dialog still writes the document, which is all this test reads.
    host.AnswerPrinterDialog(false);
    PrintIt();
    const std::string document = readers::RtfText(app + "Estimate.rtf");
    // When the sign is one row high, the leading word "rows" also turns singular.
    const std::string rowWord = TheSign().YZomelCount() == 1 ? "row" : "rows";
    EXPECT_EQ(document.rfind(rowWord + ", then column: 1 column by " + y + " " + rowWord +
                                 " (horizontal, " + zomel::PriceListDate + "); arrows stay.",
                             0),
              0u)
        << document;
}

TEST_F(EstimateDocumentTest, ACancelledPrinterDialogStillSavesTheDocument) {
    FakePrintQueue queue(env.Root());
    // The old file must be replaced by the new estimate, even though nothing is sent to the
    // printer.
    env.WriteFile("app/Estimate.rtf", "an old estimate");
    Type(0, "SLOW");
    host.AnswerPrinterDialog(false);
    const Grid grid = PrintIt();
    EXPECT_TRUE(queue.submittedBytes.empty());
    EXPECT_TRUE(Holds(readers::RtfText(app + "Estimate.rtf"), Shown(grid[1], true)));
    EXPECT_EQ(forms::Screen().MousePointer(), forms::vbDefault);
}

namespace {

// The grid's heading as a text reader finds it on a page: the column titles in order, separated by
// single blanks.
constexpr const char* kHeading = "Description: Selling Price Quantity Sub Total Part Number";

// The estimate in each monospace face a desktop may give for the print face, whatever its
// lines measure, on the desktop's paper: letter and A4 (a shorter landscape page).
class LongEstimateTest
    : public EstimateDocumentTest,
      public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    static bool StartsWith(const std::string& text, const std::string& start) {
        return text.rfind(start, 0) == 0;
    }
};

}  // namespace

TEST_P(LongEstimateTest, ALongEstimateBreaksThePageAfterRow33WithTheHeadingAgain) {
    // Each case pins one monospace face and sets PAPERSIZE to letter or A4.
    const auto [family, paperName] = GetParam();
    PinnedFace face(family);
    if (!face.Installed()) GTEST_SKIP() << family << " is not installed here";
    ScopedVariable paper("PAPERSIZE", paperName);
    FakePrintQueue queue(env.Root());
    Type(0, "EXIT");
    PriceIt([](frmOrder& order) {
        // The four grids hold 32, 33, 38 and 118 options. They are printed in that order, so
        // keptFiles[0..3] match them.
        for (vb::Long rows : {34, 35, 40, 120}) {
            FillRows(order, rows);
            order.cmdPrint->Click();
        }
    });
    ASSERT_EQ(queue.keptFiles.size(), 4u);

    // Landscape on the desktop's paper.
    const std::pair<double, double> landscape =
        std::string(paperName) == "a4" ? std::pair(841.89, 595.28) : std::pair(792.0, 612.0);
    for (const std::string& file : queue.keptFiles)
        EXPECT_EQ(readers::PdfPageSize(file), landscape) << file;

    // 33 rows and the head fill one page.
    std::vector<std::string> pages = readers::PdfPages(queue.keptFiles[0]);
    ASSERT_EQ(pages.size(), 1u) << pages.back();
    // 32 options and the totals fit one page, so nothing breaks yet.
    EXPECT_TRUE(Holds(pages[0], "Option number 32: $1.00 1 $1.00 999-1032 Total: $32.00"));

    // Job 1 (33 options) moves only the totals to page 2, and job 2 (38 options) starts page 2
    // with option 34. Each time the second page opens with the heading.
    for (size_t job : {1u, 2u}) {
        pages = readers::PdfPages(queue.keptFiles[job]);
        ASSERT_EQ(pages.size(), 2u) << job;
        EXPECT_TRUE(Holds(pages[0], "Option number 33: $1.00 1 $1.00 999-1033"));
        EXPECT_FALSE(Holds(pages[0], "Option number 34:"));
        EXPECT_TRUE(StartsWith(pages[1],
                               kHeading + std::string(job == 1 ? " Total:" : " Option number 34:")))
            << pages[1];
    }
    // pages still holds job 2, whose 38 options of $1.00 make a total of $38.00.
    EXPECT_TRUE(Holds(pages.back(), "Total: $38.00"));

    // However many pages the rows take, each one goes on under the heading.
    pages = readers::PdfPages(queue.keptFiles[3]);
    // 118 options need at least three pages, and every page after the first must start with the
    // heading.
    ASSERT_GE(pages.size(), 3u);
    for (size_t p = 1; p < pages.size(); ++p)
        EXPECT_TRUE(StartsWith(pages[p], kHeading)) << p << ": " << pages[p];
    EXPECT_TRUE(Holds(pages.back(), "Option number 118: $1.00 1 $1.00 999-1118"));
}

INSTANTIATE_TEST_SUITE_P(PrintFaces, LongEstimateTest,
                         ::testing::Combine(::testing::Values("DejaVu Sans Mono", "Liberation Mono",
                                                              "Nimbus Mono PS", "FreeMono"),
                                            ::testing::Values("letter", "a4")),
                         [](const auto& info) {
                             // The case name joins the face's identifier with the paper name,
                             // giving eight cases: four faces by two papers.
                             return FaceIdentifier(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });

// The saved estimate as LibreOffice Writer lays it out: every row on one line, its part number
// in the column of the others.
TEST_F(EstimateDocumentTest, TheSavedEstimateReadsAsATableInAWordProcessor) {
    // Without the converter the test cannot lay the document out, so it is skipped.
    if (os::FindProgram("soffice").empty())
        GTEST_SKIP() << "LibreOffice Writer is not installed (libreoffice-writer-nogui)";
    Type(0, "EXIT");
    host.AnswerPrinterDialog(false);
    PrintIt([](frmOrder& order) { FillRows(order, 40); });
    const std::string out = env.Root() + "converted/";
    // The converter runs headless with a user profile under the test root, so it neither reads nor
    // changes the person's own settings.
    auto converted = os::RunProgram({"soffice", "-env:UserInstallation=file://" + env.Root() + "lo",
                                     "--headless", "--convert-to", "pdf", "--outdir", out,
                                     app + "Estimate.rtf"});
    ASSERT_TRUE(converted && converted->exitCode == 0) << (converted ? converted->output : "");
    auto laidOut = os::RunProgram({"pdftotext", "-layout", out + "Estimate.pdf", "-"});
    ASSERT_TRUE(laidOut && laidOut->exitCode == 0);
    // pdftotext lays out each page on its own: the columns compare within a page.
    std::istringstream pages(laidOut->output);
    int rows = 0;
    for (std::string page; std::getline(pages, page, '\f');) {
        std::istringstream lines(page);
        std::map<int, size_t> partColumns;  // by row
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find("Option number ");
            if (at == std::string::npos) continue;
            // The number starts after the 14 characters of "Option number ".
            const int row = std::atoi(line.c_str() + at + 14);
            partColumns[row] = line.find("999-" + std::to_string(1000 + row));
            // If the part number is not on its option's line, that row wrapped.
            EXPECT_NE(partColumns[row], std::string::npos) << "row " << row << " wraps: " << line;
            EXPECT_NE(Collapsed(line).find("$1.00 1 $1.00"), std::string::npos) << line;
            ++rows;
        }
        for (const auto& [row, column] : partColumns)
            EXPECT_EQ(column, partColumns.begin()->second) << "row " << row << ":\n" << page;
    }
    // A grid of 40 rows holds 38 option rows, and each must be found once.
    EXPECT_EQ(rows, 38) << laidOut->output;
    EXPECT_NE(Collapsed(laidOut->output).find("Total: $38.00"), std::string::npos);
}

TEST_F(EstimateDocumentTest, PricesPrintAtTheHeadsSizeAndAFullFieldKeepsABlankBeforeIt) {
    FakePrintQueue queue(env.Root());
    Type(0, "EXIT");
    PrintIt([](frmOrder& order) {
        // The price is wider than its field. The page must still show a blank between the
        // description and the price.
        order.fgPrices->SetTextMatrix(1, 0, "Batteries 92 amp hour:");
        order.fgPrices->SetTextMatrix(1, 1, "Call VELDO");  // wider than its field
    });
    ASSERT_EQ(queue.keptFiles.size(), 1u);
    EXPECT_TRUE(Holds(queue.LastPages().at(0), "Batteries 92 amp hour: Call VELDO"));
    double head = 0, line = 0;
    for (const readers::PdfWord& word : readers::PdfWords(queue.keptFiles[0])) {
        // A word's height is its bottom less its top, compared between the head and a price line
        // within half a point.
        if (word.text == "Estimated") head = word.bottom - word.top;
        if (word.text == "Batteries") line = word.bottom - word.top;
    }
    EXPECT_GT(head, 0);
    EXPECT_NEAR(line, head, 0.5);
}

TEST_F(EstimateDocumentTest, TextsThatLookLikeRtfStayText) {
    Type(0, "EXIT");
    host.AnswerPrinterDialog(false);
    PrintIt([](frmOrder& order) {
        // Braces and backslashes in a cell must stay text and leave the RTF groups balanced. The
        // two-byte UTF-8 character reads back from the document as the single byte 0xE9.
        order.fgPrices->SetTextMatrix(1, 0, "Sign {\\b0 bold} \\par caf\xC3\xA9:");
    });
    EXPECT_TRUE(readers::RtfGroupsBalance(Read("Estimate.rtf")));
    EXPECT_TRUE(Holds(readers::RtfText(app + "Estimate.rtf"), "Sign {\\b0 bold} \\par caf\xE9:"));
}

TEST_F(EstimateDocumentTest, AFailedPrintIsReportedAndTheNextOneWorks) {
    FakePrintQueue queue(env.Root());
    // An empty destination means there is no queue, so the printout is saved as a PDF in the save
    // folder.
    queue.destination = "";  // no print queue: the printout is saved instead
    // A file standing where the save folder goes makes the first save fail.
    env.WriteFile("home/Documents/ZomelBuilder", "a file where the save folder goes");
    Type(0, "SLOW");
    PriceIt([&](frmOrder& order) {
        order.cmdPrint->Click();
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].prompt.rfind(
                      "An unexpected error has occurred in Price Estimate Print Error", 0),
                  0u)
            << host.Messages()[0].prompt;
        // Once the file is removed, the second print saves Printout 1.pdf and says where it is.
        std::filesystem::remove(env.Root() + "home/Documents/ZomelBuilder");
        host.ClearMessages();
        order.cmdPrint->Click();
        ASSERT_EQ(host.Messages().size(), 1u);  // the saved printout's place
        EXPECT_TRUE(Holds(host.Messages()[0].prompt, "Printout 1.pdf"));
    });
    EXPECT_EQ(readers::PdfPages(env.Root() + "home/Documents/ZomelBuilder/Printout 1.pdf").size(),
              1u);
}

TEST_F(EstimateDocumentTest, AMissingTemplateIsReportedAndNothingIsPrinted) {
    FakePrintQueue queue(env.Root());
    std::filesystem::remove(app + "CustomEst.hms");
    Type(0, "SLOW");
    PrintIt();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_TRUE(Holds(host.Messages()[0].prompt, "Price Estimate Template Error"));
    EXPECT_TRUE(Holds(host.Messages()[0].prompt, "File not found: " + app + "CustomEst.hms"));
    EXPECT_TRUE(queue.submittedBytes.empty());
    // The template error stops everything: no page is submitted and no Estimate.rtf is left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(app + "Estimate.rtf"));
}

TEST_F(EstimateDocumentTest, CtrlCCopiesEveryRowWithThePartNumberTheGridShows) {
    Type(0, "ROAD WORK");
    Grid grid;
    PriceIt([&](frmOrder& order) {
        grid = TextsOf(*order.fgPrices);
        // With Shift also held the key is ignored, so no message may appear yet.
        order.KeyUp(67, forms::vbCtrlMask | forms::vbShiftMask);  // not the combination
        EXPECT_TRUE(host.Messages().empty());
        order.KeyUp(67, forms::vbCtrlMask);
    });
    EXPECT_EQ(Prompts(), std::vector<std::string>{
                             "Control C key combination detected causing data suitable for "
                             "Excel to be written to the clipboard."});
    const std::string text = host.ClipboardText();
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        // Every line, the last included, must end with CR LF, or the split stops with a failure.
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), grid.size());
    EXPECT_EQ(lines[0], "Description:\tSelling Price\tQuantity\tSub Total\tPart Number");
    for (size_t r = 1; r + 1 < grid.size(); ++r) {
        std::string expected;
        for (size_t c = 0; c < 5; ++c)
            expected += (c ? "\t" : "") + vb::Trim(grid[r][c]);
        EXPECT_EQ(lines[r], expected) << r;
    }
    EXPECT_EQ(lines[1].substr(lines[1].rfind('\t') + 1), TheSign().ModelNumber());
    // Three tabs on the totals line mean it has four fields.
    EXPECT_EQ(std::count(lines.back().begin(), lines.back().end(), '\t'), 3);
}

TEST_F(EstimateDocumentTest, AltXExportsWellFormedUtf16XmlWithEscapedTexts) {
    Type(0, "ROAD WORK");
    // The input box answer becomes DocName and tests escaping of & and angle brackets.
    host.AnswerInputBox(std::string("Main Street & 5th <north>"));
    Grid grid;
    PriceIt([&](frmOrder& order) {
        order.fgPrices->SetTextMatrix(2, 0, "Spare lamp set & \"cover\" <new>");
        grid = TextsOf(*order.fgPrices);
        // With Ctrl also held, Alt+X is ignored, so only the next call exports.
        order.KeyUp(88, forms::vbAltMask | forms::vbCtrlMask);  // not the combination
        order.KeyUp(88, forms::vbAltMask);
    });
    const std::string path = app + "Export.xml";
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Updated file " + path});
    EXPECT_EQ(host.InputPrompts(),
              std::vector<std::string>{"What unique name do you want to use?"});
    const std::string bytes = Read("Export.xml");
    ASSERT_GE(bytes.size(), 4u);
    // The file must begin with the UTF-16 little-endian mark, FF FE, then '<' written as two
    // bytes.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE<\0", 4));  // UTF-16 with its mark
    ASSERT_TRUE(readers::XmlWellFormed(path));
    // There is one DocumentItem for each option row; the header and totals are not exported.
    EXPECT_EQ(readers::XmlQuery(path, "count(//DocumentItem)"), std::to_string(grid.size() - 2));
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocName)"), "Main Street & 5th <north>");
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocumentItem[2]/Description)"),
              "Spare lamp set & \"cover\" <new>");
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocumentItem[1]/@id)"), "1");
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocumentItem[1]/Description)"),
              vb::Trim(grid[1][0]).substr(0, vb::Trim(grid[1][0]).size() - 1));  // its ":" goes
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocumentItem[1]/ManufacturerPartNo)"),
              TheSign().ModelNumber());
    // The unit price loses its leading "$".
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocumentItem[1]/UnitPrice)"), grid[1][1].substr(1));
    EXPECT_EQ(readers::XmlQuery(path, "string(//DocumentItem[2]/ManufacturerPartNo)"),
              vb::Trim(grid[2][4]));
}

TEST_F(EstimateDocumentTest, AFailedExportSaysSoAndKeepsWhatWasThere) {
    // A folder takes the export's place, so the write must fail and leave the folder standing.
    std::filesystem::create_directory(app + "Export.xml");  // its place is taken
    Type(0, "SLOW");
    PriceIt([](frmOrder& order) { order.KeyUp(88, forms::vbAltMask); });
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Make sure the file is not read only " + app +
                                                  "Export.xml"});
    EXPECT_TRUE(std::filesystem::is_directory(app + "Export.xml"));

    host.ClearMessages();
    std::filesystem::remove(app + "Export.xml");
    std::filesystem::remove(app + "Header.inc");
    PriceIt([](frmOrder& order) { order.KeyUp(88, forms::vbAltMask); });
    // Without Header.inc the export stops before writing anything, so no Export.xml appears.
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Could not open file " + app + "Header.inc"});
    EXPECT_FALSE(std::filesystem::exists(app + "Export.xml"));
}

TEST_F(EstimateDocumentTest, AFullDiskKeepsTheOldDocumentsAndSaysWhichFileAndWhy) {
    env.WriteFile("app/Estimate.rtf", "an old estimate");
    env.WriteFile("app/Export.xml", "an old export");
    Type(0, "ROAD WORK");
    host.AnswerPrinterDialog(false);
    host.AnswerInputBox(std::string("Main Street"));
    PriceIt([&](frmOrder& order) {
        // The full disk lasts only while both saves run inside the callback.
        DiskFull disk(512);
        order.cmdPrint->Click();
        order.KeyUp(88, forms::vbAltMask);
    });
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_TRUE(Holds(Prompts()[0], "Price Estimate Save Error")) << Prompts()[0];
    EXPECT_TRUE(Holds(Prompts()[0], "#, 61, Disk full: " + app + "Estimate.rtf")) << Prompts()[0];
    EXPECT_EQ(Prompts()[1], "There is not enough disk space to write " + app + "Export.xml");
    // Both old files keep their contents, so a failed save never leaves a half-written document
    // behind.
    EXPECT_EQ(Read("Estimate.rtf"), "an old estimate");
    EXPECT_EQ(Read("Export.xml"), "an old export");
}

TEST_F(EstimateDocumentTest, AHeadWithoutTheNamePlaceholderAsksNothing) {
    env.WriteFile("app/Header.inc",
                  "<?xml version=\"1.0\" encoding=\"windows-1252\"?><QuoteWerksXML><Documents>"
                  "<Document><DocDate>2004-05-03</DocDate><DocumentItems>");
    Type(0, "SLOW");
    PriceIt([](frmOrder& order) { order.KeyUp(88, forms::vbAltMask); });
    // With no name placeholder in the head, no unique name is asked for.
    EXPECT_TRUE(host.InputPrompts().empty());
    const std::string path = app + "Export.xml";
    // The head declares its own encoding, and the file must parse under it.
    ASSERT_TRUE(readers::XmlWellFormed(path));  // the encoding named is the one written
    EXPECT_NE(readers::XmlQuery(path, "string(//DocDate)"), "2004-05-03");
    // The head's fixed date is replaced by a date of the same ten-character form.
    EXPECT_EQ(readers::XmlQuery(path, "string-length(//DocDate)"), "10");
}

// Saving the documents touches no other file of the person's: the copies beside them stay
// whole, new documents are made as the umask says, and a link another user planted in a
// shared program folder leads the writes nowhere, with the file and the reason said.
TEST_F(EstimateDocumentTest, SavingTheDocumentsTouchesNoOtherFileOfThePerson) {
    // These names begin with the documents' names, and saving must not touch them.
    const std::vector<std::string> copies = {"Estimate.rtf.Backup", "Estimate.rtf.202612",
                                             "Estimate.rtf.COPY01", "Export.xml.Final1"};
    for (const std::string& copy : copies)
        env.WriteFile("app/" + copy, "a copy of mine");
    Type(0, "SLOW");
    const auto printAndExport = [this] {
        host.AnswerPrinterDialog(false);
        host.AnswerInputBox(std::string("Main Street"));
        PriceIt([](frmOrder& order) {
            order.cmdPrint->Click();
            order.KeyUp(88, forms::vbAltMask);
        });
    };
    {
        // Under umask 077 a new file made with mode 0666 comes out as 0600, which both documents
        // must have.
        ScopedUmask mask(077);
        printAndExport();
    }
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Updated file " + app + "Export.xml"});
    for (const std::string& copy : copies)
        EXPECT_EQ(Read(copy), "a copy of mine") << copy;
    EXPECT_EQ(ScopedUmask::ModeOf(app + "Estimate.rtf"), 0600u);
    EXPECT_EQ(ScopedUmask::ModeOf(app + "Export.xml"), 0600u);

    // Giving a link to another user takes root, so the rest runs only as root.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    // The program folder becomes world-writable with the sticky bit, like a shared folder.
    ASSERT_EQ(::chmod(app.c_str(), 01777), 0);
    const std::string notes = env.WriteFile("home/notes.txt", "my notes");
    for (const char* document : {"Estimate.rtf", "Export.xml"}) {
        const std::string planted = app + document;
        std::filesystem::remove(planted);
        // Each document is replaced by a link to the person's notes, owned by another user.
        ASSERT_EQ(::symlink(notes.c_str(), planted.c_str()), 0);
        ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
    }
    host.ClearMessages();
    printAndExport();
    const std::string why = " is a link another user made in the shared folder " +
                            app.substr(0, app.size() - 1) +
                            "; it was not followed and nothing was written";
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_TRUE(Holds(Prompts()[0], "Price Estimate Save Error")) << Prompts()[0];
    EXPECT_TRUE(Holds(Prompts()[0], "Permission denied: " + app + "Estimate.rtf" + why))
        << Prompts()[0];
    EXPECT_EQ(Prompts()[1], "Permission denied: " + app + "Export.xml" + why);
    // The notes are unchanged and both links still stand, so neither save followed a link.
    EXPECT_EQ(TestEnvironment::ReadFile(notes), "my notes");
    EXPECT_TRUE(std::filesystem::is_symlink(app + "Estimate.rtf"));
    EXPECT_TRUE(std::filesystem::is_symlink(app + "Export.xml"));
}

// Print and Alt+X write over a regular file or make a new one, nothing else: documents that
// lead to a device node (a FIFO where this user may make none) stay what they are.  A folder
// that takes no new file is named as the cause, for a save makes its new file there first.
TEST_F(EstimateDocumentTest, ADocumentThatCannotBeWrittenSaysWhyAndStaysAsItWas) {
    const std::string node = app + "node";
    // A character device needs privilege. When mknod fails, a FIFO stands in the same place and
    // the expected wording follows which one was made.
    const bool device = ::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    if (!device) {
        ASSERT_EQ(::mkfifo(node.c_str(), 0600), 0);
    }
    for (const char* document : {"Estimate.rtf", "Export.xml"})
        std::filesystem::create_symlink("node", app + document);
    Type(0, "SLOW");
    const auto printAndExport = [this] {
        host.ClearMessages();
        host.AnswerPrinterDialog(false);
        host.AnswerInputBox(std::string("Main Street"));
        PriceIt([](frmOrder& order) {
            order.cmdPrint->Click();
            order.KeyUp(88, forms::vbAltMask);
        });
    };
    printAndExport();
    const std::string what = device ? "a character device" : "a FIFO (a named pipe)";
    const auto refused = [&](const std::string& document) {
        return "Path/File access error: " + app + document + " leads to " + node + ", which is " +
               what + ", not a file; nothing was written";
    };
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_TRUE(Holds(Prompts()[0], "Price Estimate Save Error")) << Prompts()[0];
    EXPECT_TRUE(Holds(Prompts()[0], refused("Estimate.rtf"))) << Prompts()[0];
    EXPECT_EQ(Prompts()[1], refused("Export.xml"));
    struct stat info {};
    ASSERT_EQ(::stat(node.c_str(), &info), 0);
    // The node keeps its type: nothing replaced or wrote to it.
    EXPECT_EQ(info.st_mode & S_IFMT, device ? S_IFCHR : S_IFIFO);

    // Root may add files to a folder without write permission, so the folder test would prove
    // nothing as root.
    if (::geteuid() == 0) GTEST_SKIP() << "root may add files to any folder";
    // Where the program folder takes no file, the documents go to the save folder.
    const std::string saves = env.Root() + "home/Documents/ZomelBuilder/";
    for (const char* document : {"Estimate.rtf", "Export.xml"})
        env.WriteFile("home/Documents/ZomelBuilder/" + std::string(document), "mine");
    // Neither the program folder nor the save folder takes a new file, so the save falls back to
    // the save folder and fails there.
    ASSERT_EQ(::chmod(app.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(saves.c_str(), 0555), 0);
    printAndExport();
    // Permissions are restored before any ASSERT can end the test, so cleanup can still remove the
    // folders.
    ASSERT_EQ(::chmod(app.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(saves.c_str(), 0755), 0);
    const auto closed = [&](const std::string& document) {
        return "Permission denied: " + saves + document +
               ": this user may not add files to the folder " + saves.substr(0, saves.size() - 1) +
               ", and a save writes the new file there before it takes the old one's place";
    };
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_TRUE(Holds(Prompts()[0], closed("Estimate.rtf"))) << Prompts()[0];
    EXPECT_EQ(Prompts()[1], closed("Export.xml"));
    // The files already in the save folder keep their contents.
    EXPECT_EQ(TestEnvironment::ReadFile(saves + "Estimate.rtf"), "mine");
    EXPECT_EQ(TestEnvironment::ReadFile(saves + "Export.xml"), "mine");
}

TEST(ExportTextTest, DescriptionsLoseOnlyTheirTrailingBlanksAndOneColon) {
    EXPECT_EQ(zomel::ExportDescription("Spare lamp set"), "Spare lamp set");
    EXPECT_EQ(zomel::ExportDescription("AF0-2H2A4-0602V:  "), "AF0-2H2A4-0602V");
    // Only one trailing colon goes, so "Ratio 1::" keeps one.
    EXPECT_EQ(zomel::ExportDescription("Ratio 1::"), "Ratio 1:");
    EXPECT_EQ(zomel::ExportDescription(""), "");
    EXPECT_EQ(zomel::ExportPrice("$12.50"), "12.50");
    // A price without a leading "$" is passed through unchanged.
    EXPECT_EQ(zomel::ExportPrice("Call VELDO"), "Call VELDO");
    EXPECT_EQ(zomel::XmlEscape("a<b>&'\""), "a&lt;b&gt;&amp;&apos;&quot;");
}
