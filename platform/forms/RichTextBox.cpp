/*
 * Keeps a rich-text document with a selection, given as a start and a length, and exposes both
 * through the property table. Each change to the content goes through DocumentChanged, which puts
 * the caret inside the document, empties the selection, signals TextRTF and raises Change.
 */
#include "platform/forms/RichTextBox.h"

#include <algorithm>

#include "platform/gdi/SystemColors.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace forms {

const PropertyTable& RichTextBox::Table() {
    static const PropertyTable table = [] {
        PropertyTable t(&Control::Table());
        t.Typed("Text", &RichTextBox::Text, &RichTextBox::SetText)
            .Typed("TextRTF", &RichTextBox::TextRTF, &RichTextBox::SetTextRTF)
            .Typed("SelStart", &RichTextBox::SelStart, &RichTextBox::SetSelStart)
            .Typed("SelLength", &RichTextBox::SelLength, &RichTextBox::SetSelLength)
            .Typed("SelText", &RichTextBox::SelText, &RichTextBox::SetSelText)
            .Typed("SelRTF", &RichTextBox::SelRTF, &RichTextBox::SetSelRTF)
            .Stored("Locked", false)
            .Stored("MultiLine", true)
            .Stored("ScrollBars", vb::Integer{2})
            .Stored("BorderStyle", vb::Integer{1})
            .Stored("BackColor", gdi::SystemColorValue(gdi::SystemColor::Window));
        return t;
    }();
    return table;
}

// Clamping keeps the caret within 0 to Length whatever position the caller computed.
void RichTextBox::DocumentChanged(vb::Long caret) {
    selStart_ = std::clamp<vb::Long>(caret, 0, document_.Length());
    selLength_ = 0;
    PropertyChanged("TextRTF");
    RaiseEvent("Change");
}

void RichTextBox::SetText(const std::string& text) {
    document_.SetText(text);
    DocumentChanged(0);
}

void RichTextBox::SetTextRTF(const std::string& rtf) {
    document_.SetRtf(rtf);
    DocumentChanged(0);
}

void RichTextBox::SetSelStart(vb::Long start) {
    if (start < 0) vb::Raise(vb::err::kInvalidPropertyValue);
    // A start past the end is taken as the end, and the selection collapses at the new start.
    selStart_ = std::min(start, document_.Length());
    selLength_ = 0;
    PropertyChanged("SelStart");
}

void RichTextBox::SetSelLength(vb::Long length) {
    if (length < 0) vb::Raise(vb::err::kInvalidPropertyValue);
    // Clamped to what follows the start: with 10 characters and SelStart 7, asking for 5 gives 3.
    selLength_ = std::min(length, document_.Length() - selStart_);
    PropertyChanged("SelLength");
}

void RichTextBox::SetSelText(const std::string& text) {
    // This is the length without the selection, so the amount by which the new length exceeds it
    // is the inserted length. With 2 characters selected at 3 in a 10-character document, typing
    // "abcd" leaves the caret at 7.
    const vb::Long before = document_.Length() - selLength_;
    document_.ReplaceText(selStart_, selLength_, text);
    DocumentChanged(selStart_ + (document_.Length() - before));
}

void RichTextBox::SetSelRTF(const std::string& fragment) {
    vb::Long shown = document_.ReplaceWithRtf(selStart_, selLength_, fragment);
    DocumentChanged(selStart_ + shown);
}

void RichTextBox::LoadFile(const std::string& path, vb::Integer fileType) {
    std::string bytes = os::ReadAllBytes(path, kMostFileBytes);
    // Plain text files are in the system's 8-bit code page.
    if (fileType == rtfText || !bytes.starts_with("{\\rtf"))
        document_.SetText(vb::FromWindows1252(bytes));
    else
        document_.SetRtf(std::move(bytes));
    DocumentChanged(0);
}

void RichTextBox::SaveFile(const std::string& path, vb::Integer fileType) const {
    os::ReplaceAllBytes(path, fileType == rtfText ? document_.Text() : document_.Rtf());
}

vb::Long RichTextBox::Find(const std::string& text, vb::Long start, vb::Long end,
                           vb::Long options) {
    // A negative start searches from the selection start; a match becomes the selection, and no
    // match leaves the selection as it was.
    vb::Long found = document_.Find(text, start < 0 ? selStart_ : start, end, options);
    if (found >= 0) {
        selStart_ = found;
        selLength_ = vb::Len(text);
        PropertyChanged("SelStart");
    }
    return found;
}

}  // namespace forms
