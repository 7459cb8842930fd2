/*
 * Loads the sign catalogue from config2.bin into the option table, the base-part table, and the
 * counters and indexes that the options tree and estimate read. LoadSignOptions clears the base
 * table and those indexes, then one Loader reads the file line by line. Each row of at least nine
 * fields becomes either an option (a package, a kit, or a set that is not a layout), filled into
 * gOptions, or a base part handed to LoadBaseRow. Every field assignment goes through Loader::Set,
 * so a bad field is reported and marks the price load failed, while the member keeps its value and
 * the rest of the row still loads. After the rows, the option count is published, then the parts
 * map and font table are built.
 */
#include "core/Catalogue.h"

#include "core/CatalogueFields.h"
#include "core/ConvertItPrice.h"
#include "core/Diagnostics.h"
#include "core/FileLoadReport.h"
#include "core/FontTable.h"
#include "core/PartNumbers.h"
#include "core/PresetRows.h"
#include "core/PriceLoad.h"
#include "core/mapParts.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace zomel {

namespace {

using namespace catalogue;

constexpr const char* kCatalogueFile = "config2.bin";
// PresetPackage holds this until a row with the preset part number replaces it; CountSetRow
// compares each set row's package against it.
constexpr vb::Integer kPresetPackageUnknown = 50;
// Rows with fewer fields than this are rejected, because fields 0 to 8 are then read by index
// without a range check.
constexpr size_t kRowFields = 9;
constexpr int kMaxLines = 32767;  // line numbers are 16-bit
// The catalogue we ship takes 12 KB; a file larger than this is no catalogue.
constexpr size_t kMostCatalogueBytes = 4u << 20;

// The numbered steps of the option mappings that a loading error names.
enum Step : vb::Integer {
    kPkgPackage = 1,
    kPkgTreeSet = 2,
    kPkgGroup = 3,
    kPkgVersion = 4,
    kSetVersion = 5,
    kSetPackage = 6,
    kSetTreeSet = 7,
    kKitPackage = 9,
    kKitTreeSet = 10,
};

std::string ReadCatalogue() {
    const std::string path = CataloguePath();
    DebugTrace("Options Load", -40, path, "is path for config2.bin");
    const std::string bytes = os::ReadAllBytes(path, kMostCatalogueBytes);
    DebugTrace("Options Load", static_cast<vb::Long>(bytes.size()), "File size in bytes",
               "of Config2.bin");
    // The file is taken as Windows-1252, so the second trace counts converted characters, which
    // can differ from the byte count above.
    std::string text = vb::FromWindows1252(bytes);
    DebugTrace("Options Load", vb::Len(text), "Contents size in bytes", "of Config2.bin");
    return text;
}

// One run of the loader: the step and text a loading error names, and the counters.
class Loader {
public:
    void Run();

private:
    void ReadRow(const std::string& text);
    void LoadOption(const std::string& kind);
    void FillPackageRow(OptionRecord& option);
    void FillSetRow(OptionRecord& option);
    void FillKitRow(OptionRecord& option);
    void FillCommon(OptionRecord& option, const std::string& kind);
    void CountSetRow(const OptionRecord& option);
    void Reject(const std::string& text, vb::Long error);

    // Runs one member's assignment; a failure is reported with the step and the field text,
    // and the member keeps its value.
    template <class Statement>
    bool Set(const std::string& problem, Statement&& statement) {
        // The problem text stays set after the call, so a later Report names it until another Set
        // replaces it; the result tells whether the statement ran without error, which ReadRow
        // uses to abandon a row.
        problem_ = problem;
        return vb::OnError([this] { Report(); })(std::forward<Statement>(statement));
    }
    template <class Statement>
    bool Set(Step step, const std::string& problem, Statement&& statement) {
        // step_ is only ever assigned here, so a Set without a step reports the step of the last
        // stepped Set, possibly from an earlier row.
        step_ = step;
        return Set(problem, std::forward<Statement>(statement));
    }
    const std::string& F(size_t index) const { return fields_[index]; }
    void Report();

    std::vector<std::string> fields_;
    // Whether this row's part number (field 3) is a placeholder; FillCommon then shows "N/A" while
    // keeping the catalogue's number.
    bool placeholder_ = false;
    vb::Integer step_ = 0;
    std::string problem_;
    // 1-based number of the current line, counting rejected lines too.
    int line_ = 0;
    // Options loaded so far, which is also the 1-based index of the last one in gOptions.
    vb::Integer n_ = 0;
    // The tree set or package that opened the current group; CountSetRow starts a new group when a
    // row names another.
    vb::Integer lastSet_ = 0;
};

void Loader::Report() {
    ReportError("Sign Options Load Step: " + std::to_string(step_) +
                " Problem string: " + problem_);
    // This code only ever sets the flag, so one bad field marks the whole load failed.
    gPriceLoad.LoadError = vb::True;
}

// A line the format excludes, or one beyond the tables, is reported and skipped whole.
void Loader::Reject(const std::string& text, vb::Long error) {
    // Raising inside Set routes the rejection through Report, which names the rejected line's text
    // as the problem string.
    Set(text, [error] { vb::Raise(error); });
}

void Loader::Run() {
    {
        // The block bounds the report, and its Show runs before the parts map and font table are
        // built.
        FileLoadReport report(CataloguePath());
        std::string text;
        // A failed read is reported and leaves text empty, so the loop sees no lines and the
        // counters keep their reset values.
        Set("", [&] { text = ReadCatalogue(); });
        PresetPackage = kPresetPackageUnknown;
        GroupCount = 0;
        for (const auto& row : EndedLines(text)) {
            report.Row(++line_);
            if (line_ > kMaxLines) {
                Reject(row, vb::err::kOverflow);
                break;
            }
            ReadRow(row);
        }
        report.Show();
    }
    // gOptionCount is set only here, once every row has been read.
    gOptionCount = n_;
    Set("", [] { gMapParts = std::make_unique<mapParts>(); });
    Set("", [] { FillFontTable(); });
}

void Loader::ReadRow(const std::string& text) {
    fields_ = SplitFields(text);
    // An empty line has no fields at all, so no last one to take the date from.
    if (line_ == 1 && !fields_.empty()) {
        Set(fields_.back(), [&] {
            if (vb::Len(fields_.back()) >= 4) PriceListDate = Unquote(fields_.back());
        });
    }
    if (fields_.size() < kRowFields) return Reject(text, vb::err::kSubscriptOutOfRange);
    placeholder_ = IsPlaceholder(F(3));

    std::string kind, info;
    // A failed kind read abandons the row, since the kind decides which table the row goes to.
    if (!Set(F(2), [&] { kind = Unquote(F(2)); })) return;
    if (kind == "OPTION-SET" && !Set(F(5), [&] { info = Unquote(F(5)); })) return;

    // An OPTION-SET whose info names a layout is no option, so like every other kind it goes to
    // the base parts.
    const bool option = kind == "OPTION-PKG" || kind == "OPTION-KIT" ||
                        (kind == "OPTION-SET" && !IsLayoutName(info));
    if (option) {
        if (n_ >= kMaxOptions) return Reject(text, vb::err::kSubscriptOutOfRange);
        return LoadOption(kind);
    }
    if (gBaseCount >= kMaxBaseParts) return Reject(text, vb::err::kSubscriptOutOfRange);
    LoadBaseRow(text, static_cast<vb::Integer>(line_));
    // The ZOMEL row's name decides CEOption: a name ending "Euro" sets it, and any other name
    // clears it.
    if (kind == "ZOMEL") {
        Set(F(0), [&] { CEOption = vb::Flag(Unquote(F(0)).ends_with("Euro")); });
    }
}

void Loader::LoadOption(const std::string& kind) {
    // gOptions is 1-based, so after the increment n_ is both the count and the new record's index.
    OptionRecord& option = gOptions(++n_);
    FillCommon(option, kind);
    if (kind == "OPTION-PKG") FillPackageRow(option);
    if (kind == "OPTION-SET") FillSetRow(option);
    if (kind == "OPTION-KIT") FillKitRow(option);
}

void Loader::FillCommon(OptionRecord& option, const std::string& kind) {
    Set(F(0), [&] { option.Name = Unquote(F(0)); });
    Set(F(3), [&] { option.CataloguePartNo = Unquote(F(3)); });
    // This runs after CataloguePartNo is set, so a placeholder row shows "N/A" while keeping the
    // catalogue number.
    Set(F(3), [&] { option.PartNo = placeholder_ ? "N/A" : option.CataloguePartNo; });
    option.Type = kind;
    Set(F(5), [&] { option.Info = Unquote(F(5)); });
}

void Loader::FillPackageRow(OptionRecord& option) {
    // Package and kit rows record their file line; set rows leave Row as it was.
    option.Row = static_cast<vb::Integer>(line_);
    Set(kPkgPackage, F(4), [&] { option.Package = Num(Unquote(F(4))); });
    Set(kPkgTreeSet, F(6), [&] { option.TreeSet = Num(Unquote(F(6))); });
    Set(kPkgGroup, F(7), [&] { option.Group = Num(Unquote(F(7))); });
    Set(F(1), [&] { option.Price = ConvertItPrice(Unquote(F(1)), option.Row); });
    // Cost is derived from the price just set; if that read failed, it comes from the price the
    // record already held.
    Set(F(1), [&] { option.Cost = CostOf(option.Price); });
    option.Empty = vb::False;
    Set(kPkgVersion, F(8), [&] { option.ZomelVersion = Num(Unquote(F(8))); });
}

void Loader::FillSetRow(OptionRecord& option) {
    const auto line = static_cast<vb::Integer>(line_);
    Set(F(1), [&] { option.Price = ConvertItPrice(Unquote(F(1)), line); });
    Set(F(1), [&] { option.Cost = CostOf(option.Price); });
    option.Empty = vb::False;
    Set(kSetVersion, F(8), [&] {
        const std::string version = Unquote(F(8));
        // A version longer than four characters becomes 0 instead of being parsed: "12345" gives
        // 0, while "2" gives 2.
        option.ZomelVersion = vb::Len(version) > 4 ? vb::Integer{0} : Num(version);
    });
    Set(kSetPackage, F(4), [&] { option.Package = Num(Unquote(F(4))); });
    Set(kSetTreeSet, F(6), [&] { option.TreeSet = Num(Unquote(F(6))); });
    CountSetRow(option);
    // CountSetRow has already run for this row with the earlier PresetPackage. From here on, the
    // preset package is also the current group, so later set rows of that package add no group.
    if (option.PartNo == kPresetPartNo) {
        PresetOptionIndex = PresetFirstIndex = n_;
        PresetNextIndex = PresetTwinOf(n_);
        PresetPackage = lastSet_ = option.Package;
    }
    // Row 2 of another generation is no twin: the first row stands for both.
    if (n_ == kPresetTwinRow && option.ZomelVersion != 2) PresetNextIndex = kPresetFirstRow;
}

// Sets of alternatives and groups of options, as the options tree will make nodes of them;
// the solar rows of a group are the estimate's.
void Loader::CountSetRow(const OptionRecord& option) {
    // Rows with a tree set count by tree set alone: tree sets 3, 3, 4 in a row add two groups. A
    // tree set and a package with the same number share lastSet_, so one right after the other
    // adds no group.
    if (option.TreeSet > 0) {
        if (option.TreeSet != lastSet_) {
            ++GroupCount;
            lastSet_ = option.TreeSet;
        }
        return;
    }
    // Outside tree sets, only GROUP rows outside the preset package count: packages 7, 7, 8 add
    // two groups, and only these rows can become the battery or panel option.
    if (option.Package == PresetPackage || option.Info != "GROUP") return;
    if (option.Package != lastSet_) {
        ++GroupCount;
        lastSet_ = option.Package;
    }
    if (option.PartNo == kSolarBatteryPartNo) gPriceLoad.BatteryOption = n_;
    if (option.PartNo == kSolarPanelPartNo) gPriceLoad.PanelOption = n_;
}

void Loader::FillKitRow(OptionRecord& option) {
    option.Row = static_cast<vb::Integer>(line_);
    Set(F(1), [&] { option.Price = ConvertItPrice(Unquote(F(1)), option.Row); });
    Set(F(1), [&] { option.Cost = CostOf(option.Price); });
    option.Empty = vb::False;
    Set(kKitPackage, F(4), [&] { option.Package = Num(Unquote(F(4))); });
    Set(kKitTreeSet, F(6), [&] { option.TreeSet = Num(Unquote(F(6))); });
    // KitOptionIndex keeps the last kit row with this part number, because each match overwrites
    // it.
    if (option.PartNo == kHighLoadKitPartNo) KitOptionIndex = n_;
}

}  // namespace

void ResetOptions() {
    // Every record, filled or not, is reset and marked empty, so only rows loaded afterwards clear
    // Empty.
    for (OptionRecord& option : gOptions) {
        option = OptionRecord();
        option.Empty = vb::True;
    }
}

std::string CataloguePath() {
    return os::JoinPath(os::ProgramFolder(), kCatalogueFile);
}

void LoadSignOptions() {
    // The tables start afresh, and so do the indexes a catalogue may lack.
    gBaseParts = {};
    gBaseCount = 0;
    CEOption = vb::False;
    PresetOptionIndex = PresetFirstIndex = PresetNextIndex = KitOptionIndex = 0;
    // A fresh Loader starts its line, option, step and group counters at zero on each call.
    Loader().Run();
}

void LoadBaseRow(const std::string& rowText, vb::Integer lineNumber) {
    // Base rows use LogError instead of Loader's ReportError path and leave gPriceLoad.LoadError
    // as it was.
    vb::OnError log([&] {
        LogError("LoadBaseRow: " + std::to_string(lineNumber) + " Problem string: " + rowText);
    });
    // With a full table, the failure is logged and the row is dropped.
    if (gBaseCount >= kMaxBaseParts) {
        log([] { vb::Raise(vb::err::kSubscriptOutOfRange); });
        return;
    }
    const auto fields = SplitFields(rowText);
    const auto field = [&](size_t index) { return Unquote(Field(fields, index)); };
    // The count rises before any field is read, so a row whose fields all fail still takes a slot
    // and is marked not empty.
    OptionRecord& base = gBaseParts(++gBaseCount);
    log([&] { base.Name = field(0); });
    log([&] { base.PartNo = base.CataloguePartNo = field(3); });
    log([&] { base.Type = field(2); });
    log([&] { base.Info = field(5); });
    log([&] { base.Price = ConvertItPrice(field(1), lineNumber); });
    log([&] { base.Cost = CostOf(base.Price); });
    base.Empty = vb::False;
    // Row is the base part's own index in gBaseParts, not its file line as for options.
    base.Row = gBaseCount;
    log([&] {
        const std::string package = field(4);
        // "NA" means no package and becomes 0; any other text goes through Int.
        base.Package = package == "NA" ? vb::Integer{0} : Int(package);
    });
    base.TreeSet = 0;
    base.Group = 0;
    log([&] { base.ZomelVersion = Int(field(8)); });
}

}  // namespace zomel
