#pragma once

#include <string>
#include <string_view>

namespace forms {

// Where finished printouts go: the system's print spooler.  Tests install their own.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    // The name of the default destination; "" when the system has none.
    virtual std::string DefaultDestination() = 0;
    // The name of the paper `destination` prints on unless told otherwise; "" when it names
    // none.
    virtual std::string DefaultPaper(const std::string& destination) = 0;
    // Hands a PDF file to `destination`, to be printed `copies` times on the paper `media`
    // names ("" for the queue's own); false when the spooler refused it.
    virtual bool Submit(const std::string& pdfPath, const std::string& destination,
                        const std::string& title, int copies, const std::string& media) = 0;
};

// The default page size in a listing of a queue's options (`lpoptions -l`), whose lines read
// "PageSize/Media Size: Letter *A4 Legal" with a star on the setting in force; "" without one.
std::string DefaultPageSize(std::string_view listing);

// The paper in a queue's options (`lpoptions -p NAME`), "... media=iso_a0_841x1189mm ...": the
// PageSize option a person set, else of the media option's parts ("A4,tray1") the first that
// names a known paper, else its first; "" without either.
std::string PaperOption(std::string_view options);

// The paper a queue prints on: its default page size where that is a known paper, else the
// paper of its options, else the page size as named.  A custom size the listing gives as
// "Custom.WIDTHxHEIGHT" is sized only in the options.
std::string QueuePaper(const std::string& pageSize, std::string_view options);

// The installed queue, else the system's (CUPS, through lpstat and lp).
PrintQueue& CurrentPrintQueue();
// Installs a queue (not owned); nullptr returns to the system's.
void SetPrintQueue(PrintQueue* queue);

}  // namespace forms
