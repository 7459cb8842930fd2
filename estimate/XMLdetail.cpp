/*
 * Builds a quote export as one XML text and writes it as UTF-16. ExportStart reads the head file
 * and refuses it unless it is an XML declaration followed by the four elements kClosing closes; it
 * then fills in the date and name placeholders and sets ready_. Each row then goes through Item,
 * the element appenders and Part, which open and close one DocumentItem. ExportClose appends
 * kClosing, writes the whole text over Export.xml and empties document_. All the appenders share
 * document_, so only the order start, rows, close gives a well-formed file.
 */
#include "estimate/XMLdetail.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <string_view>
#include <vector>

#include "platform/forms/Interaction.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "platform/vb/Now.h"
#include "platform/vb/Strings.h"

namespace zomel {
namespace {

// Only the first occurrence of each placeholder in the head is replaced; the name placeholder also
// decides whether the user is asked for a name.
constexpr const char* kDatePlaceholder = "2004-05-03";
constexpr const char* kNamePlaceholder = "ZomelBuilder XML";
// The head we ship takes a few hundred bytes; a file larger than this is no head.
constexpr size_t kMostHeaderBytes = 64u << 10;
// Closes, innermost first, exactly the four elements that OpensTheItems requires the head to leave
// open, so the head, the rows and this text nest.
constexpr const char* kClosing = "</DocumentItems></Document></Documents></QuoteWerksXML>";

// Replaces the first match only; text without `find` is left as it was.
void ReplaceFirst(std::string& text, const std::string& find, const std::string& with) {
    size_t at = text.find(find);
    if (at != std::string::npos) text.replace(at, find.size(), with);
}

// The four characters XML counts as white space.
bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the name starting at `at` ends (`at` itself when none starts there).
size_t NameEnd(const std::string& text, size_t at) {
    // A name starts with a letter or '_' and goes on with letters, digits, '_', '.' or '-': in
    // "a-1 x", starting from 0, it ends at 3.
    auto start = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    auto inside = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == '-';
    };
    if (at >= text.size() || !start(static_cast<unsigned char>(text[at]))) return at;
    while (++at < text.size() && inside(static_cast<unsigned char>(text[at]))) {
    }
    return at;
}

size_t SkipBlanks(const std::string& text, size_t at) {
    while (at < text.size() && Blank(text[at]))
        ++at;
    return at;
}

// An element's tag between its brackets: "name", "name a='v' b=\"w\"", "name/" or "/name".
struct Tag {
    std::string name;
    bool closing = false;
    bool empty = false;
};

// Reads a tag's inside with the brackets removed: "item id='3'/" gives the name item, marked
// empty. Nothing comes back for a missing name, text after a closing tag's name, attributes not
// set off by a blank, a repeated attribute, a missing '=', an unquoted value, or a value holding
// '<' or '&'.
std::optional<Tag> ReadTag(const std::string& text) {
    Tag tag;
    size_t at = 0;
    if (!text.empty() && text.front() == '/') tag.closing = true, at = 1;
    size_t end = NameEnd(text, at);
    if (end == at) return {};
    tag.name = text.substr(at, end - at);
    if (tag.closing)
        return SkipBlanks(text, end) == text.size() ? std::optional(tag) : std::nullopt;
    std::vector<std::string> attributes;
    for (at = end;;) {
        // Where the blanks began, so that an attribute written right after a value, as in "a
        // x='1'y='2'", is refused below.
        const size_t blanks = at;
        at = SkipBlanks(text, at);
        if (at == text.size()) return tag;
        // A '/' marks an empty element only as the last character.
        if (text[at] == '/' && at + 1 == text.size()) return tag.empty = true, tag;
        end = NameEnd(text, at);
        if (blanks == at || end == at) return {};
        const std::string name = text.substr(at, end - at);
        if (std::find(attributes.begin(), attributes.end(), name) != attributes.end()) return {};
        attributes.push_back(name);
        at = SkipBlanks(text, end);
        if (at == text.size() || text[at] != '=') return {};
        at = SkipBlanks(text, at + 1);
        if (at == text.size() || (text[at] != '"' && text[at] != '\'')) return {};
        // The value ends at the next quote of the kind that opened it, so a='say "hi"' holds both
        // double quotes.
        const size_t close = text.find(text[at], at + 1);
        // Even an '&' that starts a reference is refused inside a value.
        if (close == std::string::npos || text.find_first_of("<&", at + 1) < close) return {};
        at = close + 1;
    }
}

// Text between tags: characters XML allows, "&" only in the five named references.
bool TextIsWellFormed(std::string_view text) {
    static const std::string_view kReferences[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // Control characters other than tab, CR and LF are refused; bytes from 0x80 up are not
        // looked at.
        if (c < 0x20 && !Blank(static_cast<char>(c))) return false;
        if (c != '&') continue;
        // An '&' must start one of the five names: "&amp;" passes, while "&#65;" and a bare "&"
        // fail.
        const auto named =
            std::find_if(std::begin(kReferences), std::end(kReferences),
                         [&](std::string_view r) { return text.substr(at, r.size()) == r; });
        if (named == std::end(kReferences)) return false;
    }
    return true;
}

// Whether the head is an XML declaration and the elements the closing text closes, opened in
// that nesting and left open, all well-formed: otherwise the file written would not be.
bool OpensTheItems(const std::string& head) {
    static const std::vector<std::string> kOpen = {"QuoteWerksXML", "Documents", "Document",
                                                   "DocumentItems"};
    // Version 1.x, then an optional encoding and an optional standalone in that order, each value
    // closed by the same quote that opened it.
    static const std::regex kDeclaration(
        R"(<\?xml[ \t\r\n]+version[ ]*=[ ]*(["'])1\.[0-9]\1([ \t\r\n]+encoding[ ]*=[ ]*(["'])[A-Za-z][A-Za-z0-9._-]*\3)?([ \t\r\n]+standalone[ ]*=[ ]*(["'])(yes|no)\5)?[ \t\r\n]*\?>)");
    // Nothing may come before the declaration, not even a blank; it is short.
    const size_t declared = head.find("?>");
    // The first "?>" ends the declaration; it must start at byte 200 or earlier, and everything up
    // to it must match the declaration pattern.
    if (!head.starts_with("<?xml") || declared == std::string::npos || declared > 200 ||
        !std::regex_match(head.begin(), head.begin() + static_cast<long>(declared + 2),
                          kDeclaration))
        return false;
    std::vector<std::string> open;
    // Alternates between the text before the next '<' and the comment or tag that '<' opens,
    // keeping the names of the elements not yet closed.
    for (size_t at = declared + 2; at < head.size();) {
        const size_t next = std::min(head.find('<', at), head.size());
        const std::string_view text = std::string_view(head).substr(at, next - at);
        // Outside the elements only blanks.
        if (open.empty() ? SkipBlanks(head, at) < next : !TextIsWellFormed(text)) return false;
        if (next == head.size()) break;
        // A comment ends at its first "--", which must be the start of "-->"; "<!-- a -- b -->" is
        // refused.
        if (head.compare(next, 4, "<!--") == 0) {
            const size_t end = head.find("--", next + 4);
            if (end == std::string::npos || head.compare(end, 3, "-->") != 0) return false;
            at = end + 3;
            continue;
        }
        // The tag runs to the first '>' after its '<'.
        const size_t end = head.find('>', next);
        if (end == std::string::npos) return false;
        const std::optional<Tag> tag = ReadTag(head.substr(next + 1, end - next - 1));
        at = end + 1;
        // The first element must be the root. A closing tag with nothing open passes this check
        // and is refused below.
        if (!tag || (open.empty() && !tag->closing && tag->name != kOpen.front())) return false;
        if (tag->empty) {
            if (open.empty()) return false;  // a second root element would follow
            continue;
        }
        // An opening tag pushes its name; a closing tag must match the innermost open name, so
        // "</Document>" while DocumentItems is open fails.
        if (!tag->closing) {
            open.push_back(tag->name);
        } else if (open.empty() || open.back() != tag->name) {
            return false;
        } else {
            open.pop_back();
        }
        // The root element is never closed in the head.
        if (open.empty()) return false;
    }
    // What is left open must be exactly the four names in order: closed siblings inside are fine,
    // but one more open element fails.
    return open == kOpen;
}

// The head names the encoding the file is written in, whatever it said.
std::string DeclaredUtf16(const std::string& header) {
    // Only the first encoding value in a declaration changes, and its quote kind is kept:
    // encoding='windows-1252' becomes encoding='UTF-16'. A head without an encoding comes back
    // unchanged.
    static const std::regex declaration(R"((<\?xml[^>]*encoding\s*=\s*)(["'])[^"']*\2)");
    return std::regex_replace(header, declaration, "$1$2UTF-16$2",
                              std::regex_constants::format_first_only);
}

// The two-byte mark, then each UTF-16 unit low byte first, so "A" gives 0x41 0x00 after the mark.
std::string Utf16WithMark(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : vb::ToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The message of an export that could not be written.  A failure whose cause is not the file
// itself (a link not followed, a device in its place, the folder) says that cause.
std::string WhyNotWritten(const std::string& path, const os::WriteFailure& failure) {
    // Two causes get a hint that names the path; any other cause passes on the failure's own
    // description.
    switch (failure.Cause()) {
        case os::WriteCause::DiskFull:
            return "There is not enough disk space to write " + path;
        case os::WriteCause::File:
            return "Make sure the file is not read only " + path;
        default:
            return failure.Description();
    }
}

}  // namespace

// The head is read from the program folder; the export is written to the documents folder.
std::string XMLdetail::HeaderPath() {
    return os::JoinPath(os::ProgramFolder(), "Header.inc");
}

std::string XMLdetail::ExportPath() {
    return os::JoinPath(os::DocumentFolder(), "Export.xml");
}

// Escapes all five markup characters: "a<b & 'c'" becomes "a&lt;b &amp; &apos;c&apos;"; every
// other byte passes as it is.
std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

// Trims the right end with vb::RTrim, then drops one colon: "Labour: " gives "Labour", and "a::"
// gives "a:".
std::string ExportDescription(const std::string& description) {
    std::string text = vb::RTrim(description);
    if (!text.empty() && text.back() == ':') text.pop_back();
    return text;
}

// Drops a single leading '$' only: "$12.50" gives "12.50", while "-$5" is kept whole.
std::string ExportPrice(const std::string& price) {
    return !price.empty() && price.front() == '$' ? price.substr(1) : price;
}

void XMLdetail::ExportStart() {
    // Cleared first, so every early return below leaves the export not ready.
    ready_ = false;
    os::ReadRefusal refusal;
    std::optional<std::string> header = os::ReadIfPresent(HeaderPath(), kMostHeaderBytes, &refusal);
    // The reason is added only when the file is there but its read was refused.
    if (!header) {
        forms::MsgBox("Could not open file " + HeaderPath() +
                      (refusal.Missing() ? "" : ": it " + refusal.reason));
        return;
    }
    // The head is checked on the bytes as read, before any conversion.
    if (!OpensTheItems(*header)) {
        forms::MsgBox("The file " + HeaderPath() +
                      " does not hold the XML head the export needs (the XML declaration and "
                      "the opening tags of QuoteWerksXML, Documents, Document and "
                      "DocumentItems): nothing was exported.");
        return;
    }
    // The head is converted from Windows-1252 and its declaration renamed to UTF-16, since
    // ExportClose writes UTF-16.
    document_ = DeclaredUtf16(vb::FromWindows1252(*header));
    ReplaceFirst(document_, kDatePlaceholder, vb::NowText("%Y-%m-%d"));
    // The user is asked only when the head holds the name placeholder. An empty answer takes
    // "Quote " plus the current time, and the name is escaped because it lands in XML text.
    if (document_.find(kNamePlaceholder) != std::string::npos) {
        const std::string fallback = "Quote " + vb::NowText();
        std::string name = forms::InputBox("What unique name do you want to use?",
                                           "XML Export Description", fallback);
        ReplaceFirst(document_, kNamePlaceholder, XmlEscape(name.empty() ? fallback : name));
    }
    ready_ = true;
}

// The text is escaped; the element name is put in as given.
void XMLdetail::Element(const char* name, const std::string& text) {
    document_ += std::string("<") + name + ">" + XmlEscape(text) + "</" + name + ">";
}

// Opens a DocumentItem whose id is the row number; Part closes it, so each row needs Item first
// and Part last.
void XMLdetail::Item(vb::Integer row) {
    document_ += "<DocumentItem id =\"" + std::to_string(row) + "\"><LineType>1</LineType>";
}

// The same value fills both quantity elements.
void XMLdetail::Quantity(const std::string& text) {
    Element("QtyTotal", text);
    Element("QtyBase", text);
}

void XMLdetail::Desc(const std::string& text) {
    Element("Description", ExportDescription(text));
}

// Both price elements get the price without its '$'.
void XMLdetail::UnitPrice(const std::string& text) {
    Element("UnitPrice", ExportPrice(text));
    Element("UnitList", ExportPrice(text));
}

void XMLdetail::LinePrice(const std::string& text) {
    Element("ExtendedPrice", ExportPrice(text));
    Element("ExtendedList", ExportPrice(text));
}

void XMLdetail::Part(const std::string& text) {
    Element("ManufacturerPartNo", text);
    document_ += "</DocumentItem>";
}

// Success is reported only once the whole file is in place.
void XMLdetail::ExportClose() {
    document_ += kClosing;
    // Declared outside the try so that the write failure's message can name it.
    std::string path;
    try {
        path = ExportPath();
        os::ReplaceAllBytes(path, Utf16WithMark(document_));
    } catch (const os::WriteFailure& failure) {
        forms::MsgBox(WhyNotWritten(path, failure));
        // Emptied on every outcome, so a later export starts from nothing.
        document_.clear();
        return;
    } catch (const vb::VbError& failure) {
        // There is no documents folder: its message names the folder and why.
        forms::MsgBox(failure.Description());
        document_.clear();
        return;
    }
    document_.clear();
    forms::MsgBox("Updated file " + path);
}

}  // namespace zomel
