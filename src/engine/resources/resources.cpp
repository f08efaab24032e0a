/*
 * Finds asset files, first among those in memory and then in the folders in order, and keeps each
 * parsed document. Load reads through ReadFile and caches the result, so the Value that it returns
 * can point into the cache. Exists and List look in the same places without parsing.
 */
#include "engine/resources/resources.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace qb {
namespace {

namespace fs = std::filesystem;

struct Document {
    std::string file;
    Json json;
};

// Joining a folder with an absolute path would drop the folder. Parts are compared whole, so
// "a..b" passes, while "a/../b" does not, although it would end up inside.
bool StaysInside(const fs::path& relative) {
    return relative.is_relative() && std::ranges::find(relative, "..") == relative.end() &&
           relative.native().find('\0') == std::string::npos;
}

Json Parse(const std::string& file, const std::string& text) {
    // Copying and reading both recurse, so a file must not nest without end.
    constexpr int kDeepestNesting = 100;
    // Runs while the text is being parsed, so the parse ends as soon as the file goes too deep.
    const auto checkDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw AssetError(file + ": nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, checkDepth);
    } catch (const Json::exception& error) {
        // The library's message begins with an identifier in brackets. The cut keeps the blank
        // after it, hence none after the colon below.
        const std::string_view message = error.what();
        throw AssetError(fmt::format("{}: not JSON:{}", file, message.substr(message.find(']') + 1)));
    }
}

}  // namespace

Resources::Resources(std::vector<fs::path> folders) : folders(std::move(folders)) {}

Resources::~Resources() = default;

std::optional<fs::path> Resources::Locate(std::string_view relative) const {
    if (!StaysInside(relative)) return std::nullopt;
    for (const fs::path& folder : folders) {
        // With an error code, a folder that is absent or unreadable is passed over instead of
        // throwing.
        std::error_code unreadable;
        if (fs::is_regular_file(folder / relative, unreadable)) return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view relative) const {
    if (const auto inMemory = memoryFiles.find(relative); inMemory != memoryFiles.end())
        return inMemory->second;
    const std::optional<fs::path> file = Locate(relative);
    std::ifstream stream;
    if (file) stream.open(*file, std::ios::binary);
    // A file that opens but is empty gives an empty string, not nullopt.
    if (!stream.is_open()) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void Resources::AddFile(std::string relative, std::string contents) {
    memoryFiles[std::move(relative)] = std::move(contents);
}

bool Resources::Exists(std::string_view path) const {
    const std::string file = fmt::format("{}.json", path);
    return memoryFiles.contains(file) || Locate(file);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    if (!StaysInside(folder)) return {};
    // A set lists a path once, even when several folders have it, and keeps the paths sorted.
    std::set<std::string> paths;
    const auto add = [&](const fs::path& file) {
        if (file.extension() == extension) paths.insert(folder / file.stem());
    };
    for (const fs::path& root : folders) {
        std::error_code absent;
        for (const auto& entry : fs::directory_iterator(root / folder, absent)) add(entry.path());
    }
    for (const auto& entry : memoryFiles) {
        if (fs::path(entry.first).parent_path() == folder) add(entry.first);
    }
    return {paths.begin(), paths.end()};
}

Value Resources::Load(std::string_view path) {
    // A throw leaves no document in the cache, so the next call tries the file again.
    const Document& document = Cached<Document>(path, [&] {
        const std::string file = fmt::format("{}.json", path);
        const std::optional<std::string> text = ReadFile(file);
        if (!text) throw AssetError(file + ": no such file in the asset folders");
        return Document{file, Parse(file, *text)};
    });
    return {document.json, document.file};
}

}  // namespace qb
