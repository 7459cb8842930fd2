/*
 * Turns BMP, GIF or JPEG bytes into shared Picture objects, and writes a Picture back out as a
 * 24-bit BMP. Load reads the file with a size bound and hands the bytes to Decode. Decode picks a
 * decoder by the first bytes and refuses any image whose declared size DeclaredSizeIsSane rejects.
 * Every failure is reported through optional error and refusal pointers, and LoadPicture turns
 * those into a raised runtime error. Each non-empty picture gets a process-wide handle from one
 * atomic counter.
 */
#include "platform/gdi/Picture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi/PictureFormats.h"
#include "platform/gdi/Screen.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"

namespace gdi {
namespace {

// The counter is pre-incremented from 0, so handles start at 1 and 0 is left to mean no image;
// being atomic, it never gives two pictures the same number across threads.
std::uint32_t NextHandle() {
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}

// Bytes are compared as unsigned char, so a magic byte such as 0xFF matches whether or not char is
// signed; data shorter than the magic never matches.
bool StartsWith(std::string_view data, std::initializer_list<unsigned char> magic) {
    return data.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), data.begin(),
                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

// A decoder's picture, kept only when of a size that may be shown; why not in `refusal`.
std::optional<Bitmap> Sane(std::optional<Bitmap> image, const char* format, std::string& refusal) {
    // A decoder's empty result and an image of an unshowable declared size get the same refusal
    // text, and the text is written only on refusal.
    if (image && DeclaredSizeIsSane(image->Width(), image->Height())) return image;
    refusal = std::string("is a damaged ") + format + " picture, or one too large to show";
    return {};
}

// The formats picture loading accepts, told by their first bytes.
std::optional<Bitmap> DecodeAnyFormat(std::string_view data, std::vector<bool>& clear,
                                      std::string& refusal) {
    if (StartsWith(data, {'B', 'M'})) return Sane(DecodeBmp(data), "BMP", refusal);
    if (StartsWith(data, {'G', 'I', 'F', '8'}))
        return Sane(DecodeGif(data, &clear), "GIF", refusal);
    if (StartsWith(data, {0xFF, 0xD8, 0xFF})) return Sane(DecodeJpeg(data), "JPEG", refusal);
    // The empty case is worded apart, so the caller's message reads as the path followed by "is
    // empty".
    refusal = data.empty() ? "is empty"
                           : "is not a picture of a kind the program reads (BMP, GIF or JPEG)";
    return {};
}

// Writes the low byte first: 54 in 4 bytes gives 0x36, 0, 0, 0.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Callers pass null for an error they do not want.
void Report(PictureError* error, PictureError value) {
    if (error != nullptr) *error = value;
}

}  // namespace

// The sides are capped first, so the product fits in long long: at most 16384 × 16384 =
// 268,435,456, which kMaxPixels still refuses, while 5000 × 5000 = 25,000,000 passes.
bool DeclaredSizeIsSane(long long width, long long height) {
    return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide &&
           width * height <= Picture::kMaxPixels;
}

Picture::Picture(Bitmap image, std::vector<bool> clear)
    : image_(std::move(image)), clear_(std::move(clear)) {
    if (!image_.Empty()) handle_ = NextHandle();
    // A mask that does not cover the image, or clears nothing, is no mask.
    if (clear_.size() !=
            static_cast<std::size_t>(image_.Width()) * static_cast<std::size_t>(image_.Height()) ||
        std::find(clear_.begin(), clear_.end(), true) == clear_.end())
        clear_.clear();
}

void Picture::Renumber() {
    // An existing handle is kept, so a picture made again keeps the number others already hold.
    if (image_.Empty())
        handle_ = 0;
    else if (handle_ == 0)
        handle_ = NextHandle();
}

std::shared_ptr<Picture> Picture::Load(const std::string& path, PictureError* error,
                                       std::string* refusal) {
    // Set first, so a caller's error reads None on success.
    Report(error, PictureError::None);
    os::ReadRefusal why;
    std::optional<std::string> bytes = os::ReadIfPresent(path, kMaxFileBytes, &why);
    if (!bytes) {
        // A missing file leaves refusal untouched; any other read failure passes on the reader's
        // reason, worded to follow the path.
        Report(error, why.Missing() ? PictureError::FileNotFound : PictureError::InvalidPicture);
        if (refusal && !why.Missing()) *refusal = why.reason;
        return nullptr;
    }
    return Decode(*bytes, error, refusal);
}

std::shared_ptr<Picture> Picture::Decode(const std::string& bytes, PictureError* error,
                                         std::string* refusal) {
    Report(error, PictureError::None);
    // Only input within kMaxFileBytes is decoded; larger input leaves image empty and this default
    // reason stands, otherwise DecodeAnyFormat overwrites it when it refuses.
    std::string why = "is larger than any picture the program shows";
    std::vector<bool> clear;
    std::optional<Bitmap> image;
    if (bytes.size() <= kMaxFileBytes) image = DecodeAnyFormat(bytes, clear, why);
    if (!image) {
        Report(error, PictureError::InvalidPicture);
        if (refusal) *refusal = std::move(why);
        return nullptr;
    }
    // Only the GIF decoder fills clear; the constructor drops it when it does not match the image.
    return std::make_shared<Picture>(std::move(*image), std::move(clear));
}

PictureRef LoadPicture(const std::string& path) {
    PictureError error = PictureError::None;
    std::string refusal;
    PictureRef picture = Picture::Load(path, &error, &refusal);
    if (picture) return picture;
    // A missing file takes the file-not-found number and every other failure the invalid-picture
    // one, with any refusal after a space, e.g. "<error text>: a.gif is empty".
    const vb::Long number =
        error == PictureError::FileNotFound ? vb::err::kFileNotFound : vb::err::kInvalidPicture;
    vb::Raise(number, vb::ErrorText(number) + ": " + path + (refusal.empty() ? "" : " " + refusal));
}

std::shared_ptr<Picture> Picture::FromImage(const Bitmap& image) {
    // Bitmap(image) makes the picture its own copy of the pixels.
    return std::make_shared<Picture>(Bitmap(image));
}

std::string Picture::BmpBytes() const {
    // Each row of 3-byte pixels is rounded up to a multiple of 4: width 5 gives 15 bytes, (15 + 3)
    // & ~3 = 16, one byte of padding.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(PixelWidth()) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(PixelHeight());
    std::string out;
    // 54 is the 14-byte file header plus the 40-byte information header.
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    // File size, two reserved zero fields, then the offset of the pixel data.
    PutLittleEndian(out, 54 + imageBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 54, 4);
    PutLittleEndian(out, 40, 4);  // the 40-byte information header
    PutLittleEndian(out, static_cast<std::uint32_t>(PixelWidth()), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(PixelHeight()), 4);
    // One plane, 24 bits per pixel, no compression.
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, imageBytes, 4);
    // Dots per inch to pixels per metre, rounded to nearest by adding half of 254: 96 dpi gives
    // (960000 + 127) / 254 = 3780.
    const std::uint32_t pixelsPerMetre = (kScreenDpi * 10000 + 127) / 254;
    PutLittleEndian(out, pixelsPerMetre, 4);
    PutLittleEndian(out, pixelsPerMetre, 4);
    // No palette colours used or important, as a 24-bit file has no palette.
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    // Rows are written from the last to the first, each pixel as blue, green, red.
    for (int y = PixelHeight() - 1; y >= 0; --y) {
        for (Color pixel : image_.Row(y)) {
            out.push_back(static_cast<char>(Blue(pixel)));
            out.push_back(static_cast<char>(Green(pixel)));
            out.push_back(static_cast<char>(Red(pixel)));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(PixelWidth()) * 3; pad < rowBytes;
             ++pad)
            out.push_back(0);
    }
    return out;
}

void Picture::SaveBmp(const std::string& path) const {
    // ReplaceAllBytes writes a temporary file beside the target that then takes its name.
    os::ReplaceAllBytes(path, BmpBytes());
}

vb::Long Picture::Width() const {
    return static_cast<vb::Long>(PixelsToHimetric(PixelWidth()));
}
vb::Long Picture::Height() const {
    return static_cast<vb::Long>(PixelsToHimetric(PixelHeight()));
}

}  // namespace gdi
