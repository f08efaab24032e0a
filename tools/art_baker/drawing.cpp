/*
 * Finds the SVG files of the art folder, reads their size and sprite settings from the root
 * element, and fingerprints their content. ReadDrawings collects the paths, and ReadDrawing checks
 * one file at a time, so that packing can rely on positive, bounded sizes and borders that fit.
 * Attributes are found by plain text search, not by an XML parser, which is why RootElement first
 * brings the text into one form. Fingerprint follows references to other SVG files, so a change in
 * a shared one is noticed as well.
 */
#include "drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>

namespace qb::art {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestSide = 4096;

std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

std::string RootElement(const fs::path& file) {
    std::string text = ReadFile(file);
    const size_t start = text.find("<svg");
    if (start == std::string::npos) Refuse(file, "no <svg> element");
    // Cut before the first ">", so that attributes of inner elements cannot be mistaken for the
    // root's.
    text = text.substr(start, text.find('>', start) - start);
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    // ReadAttribute looks for a space before the name and a double quote after the equals sign.
    std::ranges::replace(text, '\'', '"');
    return text;
}

// Leaves `values` alone when the attribute is absent.
template <class T>
void ReadAttribute(const fs::path& file, const std::string& root, const char* name, std::span<T> values) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = root.find(opening);
    if (start == std::string::npos) return;
    std::istringstream numbers(root.substr(start + opening.size()));
    // Numbers are separated by spaces. Reading stops at other text, so width="24px" gives 24,
    // while data-border="4 4" fails at the closing quote because two numbers are lacking.
    for (T& value : values) numbers >> value;
    if (!numbers) Refuse(file, fmt::format("{} needs {} number(s)", name, values.size()));
}

Drawing ReadDrawing(const fs::path& file, const fs::path& folder) {
    // The group is the first part of the relative path: "fruit/red/cherry.svg" is in "fruit". A
    // file directly in the folder forms a group under its own file name.
    Drawing drawing{file, file.stem(), *file.lexically_relative(folder).begin()};
    const std::string root = RootElement(file);
    ReadAttribute<int>(file, root, "width", {&drawing.width, 1});
    ReadAttribute<int>(file, root, "height", {&drawing.height, 1});
    ReadAttribute<float>(file, root, "data-ppu", {&drawing.pixelsPerUnit, 1});
    ReadAttribute<float>(file, root, "data-pivot", drawing.pivot);
    ReadAttribute<float>(file, root, "data-border", drawing.border);

    const auto [shorter, longer] = std::minmax(drawing.width, drawing.height);
    // A missing width or height stays 0 and is refused here.
    if (shorter < 1 || longer > kLongestSide) {
        Refuse(file, fmt::format("width and height must be 1 to {} pixels", kLongestSide));
    }
    if (drawing.pixelsPerUnit <= 0) Refuse(file, "data-ppu must be above 0");
    const auto [left, top, right, bottom] = drawing.border;
    if (left + right > drawing.width || top + bottom > drawing.height) {
        Refuse(file, "data-border is larger than the picture");
    }
    return drawing;
}

void AppendWithReferences(const fs::path& file, std::set<fs::path>& seen, std::string& result) {
    constexpr std::string_view kExtension = ".svg";
    // Adds a file once, which also ends circles of references.
    if (!seen.insert(file.lexically_normal()).second) return;
    const std::string text = ReadFile(file);
    result += text;
    for (size_t end = text.find(kExtension); end != std::string::npos; end = text.find(kExtension, end + 1)) {
        // Walks back from ".svg" to the nearest quote, bracket or space: url('defs/leaf.svg#stem')
        // gives defs/leaf.svg, taken relative to the referring file.
        const size_t start = text.find_last_of("\"'( ", end) + 1;
        const fs::path other = file.parent_path() / text.substr(start, end + kExtension.size() - start);
        if (fs::is_regular_file(other)) AppendWithReferences(other, seen, result);
    }
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& folder) {
    // A directory is walked in no fixed order; the set sorts the paths, so that pages come out
    // alike on each run.
    std::set<fs::path> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename() == "defs") entry.disable_recursion_pending();
        if (entry->path().extension() == ".svg") files.insert(entry->path());
    }

    std::vector<Drawing> drawings;
    std::map<std::string, fs::path> names;
    for (const fs::path& file : files) {
        // Names must be unique across folders, because they become sprite keys and names of cached
        // pictures. On a clash emplace returns the earlier entry, which the message quotes.
        const auto [first, isNew] = names.emplace(file.stem(), file);
        if (!isNew) Refuse(file, fmt::format("has the same name as {}", first->second.string()));
        drawings.push_back(ReadDrawing(file, folder));
    }
    return drawings;
}

size_t Fingerprint(const Drawing& drawing) {
    std::set<fs::path> seen;
    std::string content;
    AppendWithReferences(drawing.file, seen, content);
    // Made from content alone, so a new file date does not change it.
    return std::hash<std::string>{}(content);
}

}  // namespace qb::art
