/*
 * Expands $token$ markers in a template by handing each marker, dollars included, to the caller's
 * function and copying the text between markers as it stands; ReadTemplate reads a template file
 * under a 1 MiB cap.
 */
#include "modelspec/engine/TemplateStream.h"

#include "platform/os/Files.h"
#include "platform/vb/Error.h"

namespace zomel {
namespace {

// The templates we ship take 6 KB at most; a file larger than this is no template.
constexpr size_t kMostTemplateBytes = 1u << 20;

}  // namespace

std::string StreamTemplate(std::string_view templateText,
                           const std::function<std::string(std::string_view token)>& valueOf) {
    std::string out;
    out.reserve(templateText.size());
    size_t at = 0;
    while (at < templateText.size()) {
        const size_t open = templateText.find('$', at);
        if (open == std::string_view::npos) break;
        const size_t close = templateText.find('$', open + 1);
        // An unpaired '$', or a pair further apart than kTokenReach, stops the expansion, and the
        // rest is copied unchanged.
        if (close == std::string_view::npos || close - open > kTokenReach) break;
        out.append(templateText.substr(at, open - at));
        const std::string_view token = templateText.substr(open, close - open + 1);
        out += valueOf(token);
        at = close + 1;
        // After "$last$" the remainder is copied without expansion.
        if (token == "$last$") break;
    }
    out.append(templateText.substr(std::min(at, templateText.size())));
    return out;
}

std::string ReadTemplate(const std::string& path) {
    return os::ReadAllBytes(path, kMostTemplateBytes);
}

}  // namespace zomel
