#include "platform/printer/PrintQueue.h"

#include <vector>

#include "platform/os/Shell.h"
#include "platform/printer/Paper.h"

namespace forms {
namespace {

// CUPS's command-line clients; a machine without them has no queue.
class CupsQueue : public PrintQueue {
public:
    std::string DefaultDestination() override {
        auto result = os::RunProgram({"lpstat", "-d"});
        if (!result || result->exitCode != 0) return {};
        // "system default destination: NAME"; other wording means there is none.
        const std::string marker = "destination: ";
        size_t at = result->output.find(marker);
        if (at == std::string::npos) return {};
        std::string name = result->output.substr(at + marker.size());
        size_t end = name.find_first_of(" \t\r\n");
        return end == std::string::npos ? name : name.substr(0, end);
    }

    // "-p" only names the queue; "-d" would make it the person's default as well.  A driver's
    // page size comes first, unless it is a custom one, which the listing does not size; a
    // queue without a driver has its media option.
    std::string DefaultPaper(const std::string& destination) override {
        auto listing = os::RunProgram({"lpoptions", "-p", destination, "-l"});
        const std::string size =
            listing && listing->exitCode == 0 ? DefaultPageSize(listing->output) : "";
        if (PaperNamed(size)) return size;
        auto options = os::RunProgram({"lpoptions", "-p", destination});
        return QueuePaper(size, options && options->exitCode == 0 ? options->output : "");
    }

    bool Submit(const std::string& pdfPath, const std::string& destination,
                const std::string& title, int copies, const std::string& media) override {
        std::vector<std::string> command{"lp", "-d", destination, "-n", std::to_string(copies),
                                         "-t", title};
        if (!media.empty()) command.insert(command.end(), {"-o", "media=" + media});
        command.insert(command.end(), {"--", pdfPath});
        auto result = os::RunProgram(command);
        return result && result->exitCode == 0;
    }
};

PrintQueue* installed = nullptr;

// The value of the option `name` in a line of options "a=1 b='two words' ..."; "" without it.
std::string_view OptionValue(std::string_view options, std::string_view name) {
    for (size_t at = 0; (at = options.find(name, at)) != std::string_view::npos;
         at += name.size()) {
        const size_t end = at + name.size();
        if ((at > 0 && options[at - 1] != ' ' && options[at - 1] != '\t') ||
            end >= options.size() || options[end] != '=')
            continue;
        std::string_view value = options.substr(end + 1);
        // A value with blanks is quoted.
        if (value.starts_with('\'') || value.starts_with('"')) {
            const char quote = value.front();
            value.remove_prefix(1);
            return value.substr(0, value.find(quote));
        }
        return value.substr(0, value.find_first_of(" \t\r\n"));
    }
    return {};
}

}  // namespace

std::string DefaultPageSize(std::string_view listing) {
    while (!listing.empty()) {
        const size_t end = listing.find('\n');
        std::string_view line = listing.substr(0, end);
        listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
        if (!line.starts_with("PageSize/") && !line.starts_with("PageSize:")) continue;
        const size_t colon = line.find(':');
        const size_t star = line.find('*', colon);
        if (star == std::string_view::npos) return {};
        std::string_view rest = line.substr(star + 1);
        return std::string(rest.substr(0, rest.find_first_of(" \t\r")));
    }
    return {};
}

std::string PaperOption(std::string_view options) {
    std::string_view value = OptionValue(options, "PageSize");
    if (value.empty()) value = OptionValue(options, "media");
    for (std::string_view rest = value; !rest.empty();) {
        const size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        if (PaperNamed(part)) return std::string(part);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return std::string(value.substr(0, value.find(',')));
}

std::string QueuePaper(const std::string& pageSize, std::string_view options) {
    if (PaperNamed(pageSize)) return pageSize;
    std::string option = PaperOption(options);
    return option.empty() ? pageSize : option;
}

PrintQueue& CurrentPrintQueue() {
    static CupsQueue system;
    return installed ? *installed : system;
}

void SetPrintQueue(PrintQueue* queue) {
    installed = queue;
}

}  // namespace forms
