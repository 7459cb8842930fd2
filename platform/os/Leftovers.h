#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// The files the program makes under names of its own (a temporary file beside a document, the
// run's files in the temporary folder) and clears when a killed run left them behind.
namespace os {

// The six letters or digits, as mkstemp's, that tell one such name from another.
inline constexpr std::string_view kUniqueLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr size_t kUniqueLength = 6;

// Whether `name` is `prefix` followed by six of the unique letters (whatever the locale).
bool IsUniqueName(std::string_view name, std::string_view prefix);

// Removes from the open folder `folder` each entry `isLeftover` takes for one that is a
// regular file of this user which no running write or copy holds locked.  What is removed is
// the very file that was checked: a name that has passed to another file meanwhile stays.
void RemoveLeftovers(int folder, const std::function<bool(std::string_view name)>& isLeftover);

}  // namespace os
